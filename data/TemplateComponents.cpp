/*
 * Builds components on template objects from content entries, choosing the builder by the entry's
 * "type" field. The constructor registers the built-in builders, and further types must be
 * registered before an entry that uses them is built. buildComponent finds the builder, lets it
 * add the component and read its fields, and then has the entry reject fields it does not know.
 * Mistakes in the content are recorded as faults on the ContentNode, while a wrong registration
 * throws std::logic_error.
 */
#include "data/TemplateComponents.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/GameObject.h"
#include "platform/ParticleEffect.h"
#include "platform/RigidBody.h"
#include "platform/VirtualCamera.h"

namespace data {

namespace {

using platform::GameObject;

// Like the builders below, it adds the component first and passes each field's present value as
// the fallback, so a field the entry omits keeps the component's own default.
void buildBoxCollider(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<platform::BoxCollider>();
  c.isTrigger = fields.boolean("isTrigger", c.isTrigger);
  c.size = fields.vec3("size", c.size);
  c.center = fields.vec3("center", c.center);
}

void buildCapsuleCollider(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<platform::CapsuleCollider>();
  c.isTrigger = fields.boolean("isTrigger", c.isTrigger);
  c.radius = fields.number("radius", c.radius);
  c.height = fields.number("height", c.height);
  c.center = fields.vec3("center", c.center);
}

void buildRigidBody(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<platform::RigidBody>();
  c.useGravity = fields.boolean("useGravity", c.useGravity);
  c.isKinematic = fields.boolean("isKinematic", c.isKinematic);
}

void buildParticleEffect(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<platform::ParticleEffect>();
  c.looping = fields.boolean("looping", c.looping);
  c.duration = fields.number("duration", c.duration);
  c.color = fields.color("color", c.color);
}

void buildVirtualCamera(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<platform::VirtualCamera>();
  c.setPriority(fields.integer("priority", c.priority()));
  c.followOffset = fields.vec3("followOffset", c.followOffset);
  c.lookOffset = fields.vec3("lookOffset", c.lookOffset);
  c.fieldOfView = fields.number("fieldOfView", c.fieldOfView);
}

void buildAnimator(GameObject& object, ContentNode& fields) {
  auto& c = object.addComponent<platform::Animator>();
  c.controller = fields.text("controller", c.controller);
  // No fallback is given here, so whatever the entry yields replaces the component's list.
  c.states = fields.texts("states");
}

}  // namespace

// Walks a path of child names separated by "/", one level at a time: "Body/Head" looks for Body
// under the object, then Head under Body. An empty path returns null without a fault, while a name
// that is not found records one and returns null.
GameObject* childReference(GameObject& object, ContentNode& fields, FieldName key) {
  const std::string path = fields.text(key);
  if (path.empty()) return nullptr;
  GameObject* at = &object;
  for (std::size_t start = 0; start <= path.size();) {
    // For the last name find gives npos, which min turns into the path's end. In "Body/Head" the
    // slash is at 4, so start becomes 5; then slash is 9 and start 10, past the size of 9, which
    // ends the loop. A trailing "/" leads to one more search, for an empty name.
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, slash - start);
    GameObject* next = at->findChild(name);
    if (!next) {
      std::string children;
      // The suggestion and the list of choices come from the children of the object where the walk
      // stopped, not from the starting object.
      NearestWord nearest(name, fields.faults());
      for (const GameObject* c : at->children()) {
        children += (children.empty() ? "" : ", ") + c->name();
        nearest.consider(c->name());
      }
      fields.fieldFault(
          key.text(),
          "no child \"" + name + "\" under \"" + at->name() + "\" (path \"" + path + "\")" +
              (children.empty() ? "; it has no children"
                                : withChoices(nearest.phrase(), "children are: " + children)));
      return nullptr;
    }
    at = next;
    start = slash + 1;
  }
  return at;
}

TemplateComponents::TemplateComponents() {
  registerComponentBuilder("BoxCollider", buildBoxCollider);
  registerComponentBuilder("CapsuleCollider", buildCapsuleCollider);
  registerComponentBuilder("RigidBody", buildRigidBody);
  registerComponentBuilder("ParticleEffect", buildParticleEffect);
  registerComponentBuilder("VirtualCamera", buildVirtualCamera);
  registerComponentBuilder("Animator", buildAnimator);
}

void TemplateComponents::registerComponentBuilder(std::string type, ComponentBuilder build) {
  // Caught at registration, rather than when some entry first asks for the type.
  if (!build) throw std::logic_error("the builder of component type \"" + type + "\" is empty");
  // emplace keeps the existing builder when the name is already there. The type is copied, not
  // moved, because the message still needs it.
  if (!builders_.emplace(type, std::move(build)).second)
    throw std::logic_error("the component type \"" + type +
                           "\" is registered twice; each type has one builder");
}

std::vector<std::string> TemplateComponents::typeNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

void TemplateComponents::buildComponent(platform::GameObject& object, ContentNode& entry) const {
  if (!entry.expectObject("a component")) return;
  const std::string type = entry.text("type");
  auto it = builders_.find(type);
  // A missing type arrives here as an empty text and gets its own wording; in both cases the
  // object gains no component.
  if (it == builders_.end()) {
    std::string known;
    for (const auto& name : typeNames()) known += (known.empty() ? "" : ", ") + name;
    const std::string suggestion = didYouMean(type, typeNames(), entry.faults());
    entry.fieldFault("type", (type.empty() ? std::string("missing component type")
                                           : "unknown component type \"" + type + "\"") +
                                 withChoices(suggestion, "types are: " + known));
    return;
  }
  it->second(object, entry);
  // Has to come after the builder: the call is given no list of valid fields, and it is the
  // builder that asks the entry for the ones its type has.
  entry.rejectUnknownFields("a " + type + " component");
}

}  // namespace data
