// Templates use the level run's components by type name, with the fields an author sets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ContentTemplates.h"
#include "data/TemplateComponents.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "run/AttachLineRenderer.h"
#include "run/Character.h"
#include "run/GangCharacter.h"
#include "run/RagDoll.h"
#include "run/Rotator.h"
#include "run/RunTemplateComponents.h"
#include "run/poses.h"

namespace {

// Builds a template from JSON, copies it and checks the copy. The container fields name children
// by path, and after the copy they must point at the copy's own children; pointers left on the
// template would make the copies share its objects.
TEST(RunTemplateComponents, ATemplateSetsTheFieldsOfEachTypeAndACopyPointsIntoItself) {
  data::TemplateComponents components;
  run::registerTemplateComponents(components);
  platform::Engine engine;
  data::ContentFaults faults;
  // Gear/Pack reaches a grandchild, and Crown starts inactive, so the paths are tried on nested
  // and hidden children alike.
  const auto json = data::ContentJson::parse(R"({
    "components": [
      { "type": "Character", "GangActive": true, "BackPackContainer": "Gear/Pack",
        "GuitarContainer": "Gear", "CrownContainer": "Crown" },
      { "type": "Rotator", "Speed": 18, "Reverse": true },
      { "type": "poses", "pose": 12 },
      { "type": "GangCharacter" }, { "type": "RagDoll" }, { "type": "AttachLineRenderer" } ],
    "children": { "Gear": { "children": { "Pack": {} } }, "Crown": { "active": false } } })");
  data::ContentNode node(json, "templates/t.json", "/student", faults);
  platform::GameObject& student = engine.createTemplate("student");
  data::buildTemplateNode(engine, student, node, components);
  // The message is only built when the check fails, so front() is not called on an empty list.
  ASSERT_TRUE(faults.empty()) << faults.messages().front();

  platform::GameObject& copy = engine.instantiate(student);
  auto* character = copy.getComponent<Vantorel::Managers::Character>();
  ASSERT_NE(character, nullptr);
  EXPECT_TRUE(character->GangActive);
  // The expected pointers are looked up from copy, not from student; a container still set to the
  // template's child would fail here.
  EXPECT_EQ(character->BackPackContainer, copy.findChild("Gear")->findChild("Pack"));
  EXPECT_EQ(character->GuitarContainer, copy.findChild("Gear"));
  EXPECT_EQ(character->CrownContainer, copy.findChild("Crown"));
  EXPECT_EQ(character->WingsContainer, nullptr) << "a container left out is none";
  auto* rotator = copy.getComponent<Vantorel::Helpers::Rotator>();
  EXPECT_EQ(rotator->Speed, 18);
  EXPECT_TRUE(rotator->Reverse);
  EXPECT_EQ(copy.getComponent<Vantorel::Managers::poses>()->pose, 12);
  // These types are given no fields in the JSON, so their presence is all there is to check.
  EXPECT_NE(copy.getComponent<Vantorel::Managers::GangCharacter>(), nullptr);
  EXPECT_NE(copy.getComponent<Vantorel::Managers::RagDoll>(), nullptr);
  EXPECT_NE(copy.getComponent<Vantorel::Managers::AttachLineRenderer>(), nullptr);
}

}  // namespace
