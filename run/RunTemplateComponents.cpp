#include "run/RunTemplateComponents.h"

#include "data/TemplateComponents.h"
#include "platform/GameObject.h"
#include "run/AttachLineRenderer.h"
#include "run/Blinker.h"
#include "run/Character.h"
#include "run/DoorSwing.h"
#include "run/GangCharacter.h"
#include "run/RagDoll.h"
#include "run/Rotator.h"
#include "run/Walker.h"
#include "run/poses.h"

namespace run {

namespace {

using data::ContentNode;
using platform::GameObject;

void buildCharacter(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<Vantorel::Managers::Character>();
  c.GangActive = fields.boolean("GangActive", c.GangActive);
  c.BackPackContainer = data::childReference(object, fields, "BackPackContainer");
  c.GuitarContainer = data::childReference(object, fields, "GuitarContainer");
  c.CharacterContainer = data::childReference(object, fields, "CharacterContainer");
  c.HeadphoneContainer = data::childReference(object, fields, "HeadphoneContainer");
  c.WingsContainer = data::childReference(object, fields, "WingsContainer");
  c.CrownContainer = data::childReference(object, fields, "CrownContainer");
  c.GangMaleContainer = data::childReference(object, fields, "GangMaleContainer");
  c.GangFemaleContainer = data::childReference(object, fields, "GangFemaleContainer");
}

void buildPoses(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<Vantorel::Managers::poses>();
  c.pose = fields.integer("pose", c.pose);
}

void buildRotator(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<Vantorel::Helpers::Rotator>();
  c.Speed = fields.integer("Speed", c.Speed);
  c.Reverse = fields.boolean("Reverse", c.Reverse);
}

void buildWalker(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<Vantorel::Helpers::Walker>();
  c.Speed = fields.number("Speed", c.Speed);
  c.Distance = fields.number("Distance", c.Distance);
}

void buildDoorSwing(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<Vantorel::Helpers::DoorSwing>();
  c.LeftHinge = data::childReference(object, fields, "LeftHinge");
  c.RightHinge = data::childReference(object, fields, "RightHinge");
  c.OpenAngle = fields.number("OpenAngle", c.OpenAngle);
  c.SwingTime = fields.number("SwingTime", c.SwingTime);
}

void buildBlinker(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<Vantorel::Helpers::Blinker>();
  c.Target = data::childReference(object, fields, "Target");
  if (!c.Target) fields.fieldFault("Target", "a blinker needs the path of the part it switches");
  c.OnTime = fields.number("OnTime", c.OnTime);
  c.OffTime = fields.number("OffTime", c.OffTime);
  c.Offset = fields.number("Offset", c.Offset);
}

template <class T>
void buildPlain(GameObject& object, ContentNode&) {
  object.addComponent<T>();
}

}  // namespace

void registerTemplateComponents(data::TemplateComponents& components) {
  components.registerComponentBuilder("Character", buildCharacter);
  components.registerComponentBuilder("GangCharacter",
                                      buildPlain<Vantorel::Managers::GangCharacter>);
  components.registerComponentBuilder("RagDoll", buildPlain<Vantorel::Managers::RagDoll>);
  components.registerComponentBuilder("poses", buildPoses);
  components.registerComponentBuilder("Rotator", buildRotator);
  components.registerComponentBuilder("Walker", buildWalker);
  components.registerComponentBuilder("DoorSwing", buildDoorSwing);
  components.registerComponentBuilder("Blinker", buildBlinker);
  components.registerComponentBuilder("AttachLineRenderer",
                                      buildPlain<Vantorel::Managers::AttachLineRenderer>);
}

}  // namespace run
