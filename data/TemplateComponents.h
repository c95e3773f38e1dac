#pragma once
// The component types a template file may use, by type name, each with the builder that
// adds the component to an object from its entry's fields.
//
// The platform's types are registered by the constructor:
//   BoxCollider      isTrigger (false), size ([1,1,1]), center ([0,0,0])
//   CapsuleCollider  isTrigger (false), radius (0.5), height (2), center ([0,0,0])
//   RigidBody        useGravity (true), isKinematic (false)
//   ParticleEffect   looping (false), duration (1), color ([1,1,1,1])
//   VirtualCamera    priority (10), followOffset ([0,2,-5]), lookOffset ([0,1,0]),
//                    fieldOfView (50)
//   Animator         controller (""), states ([])
// A later layer adds its own before the pack is loaded, documenting its fields there:
//   components.registerComponentBuilder("Character", [](platform::GameObject& object,
//                                                       data::ContentNode& fields) {
//     auto& c = object.addComponent<Character>();
//     c.speed = fields.number("speed", c.speed);
//   });
// A builder reads its fields through the node (which records any fault with its place);
// fields it does not read are reported as unknown after it returns. It runs once the
// object's children are built, so a field may name one of them (childReference).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/ContentReader.h"

namespace platform {
class GameObject;
}

namespace data {

using ComponentBuilder = std::function<void(platform::GameObject& object, ContentNode& fields)>;

// The descendant of object that the text field key names by path: child names from object
// down, separated by '/' ("Body/Pocket"). Null when the field is absent or empty; a path that
// leads to no object is a fault naming the children there are, with a "did you mean".
platform::GameObject* childReference(platform::GameObject& object, ContentNode& fields,
                                     FieldName key);

class TemplateComponents {
 public:
  TemplateComponents();

  // Adds a type. Type names are unique: registering one twice is a mistake and throws
  // std::logic_error.
  void registerComponentBuilder(std::string type, ComponentBuilder build);
  bool has(const std::string& type) const { return builders_.count(type) != 0; }
  // The registered type names, sorted.
  std::vector<std::string> typeNames() const;

  // Adds the component an entry ({"type": ..., fields}) describes to object. An entry
  // without a known type is a fault that lists the known types.
  void buildComponent(platform::GameObject& object, ContentNode& entry) const;

 private:
  std::map<std::string, ComponentBuilder> builders_;
};

}  // namespace data
