/*
 * Helpers the scene builders share for copying templates, finding their parts and adding cameras
 * and press areas. A missing template or part throws with its name, so a content mistake stops the
 * build instead of leaving a null pointer to be wired. A builder calls copyTemplate first and
 * hands the copy to partOf.
 */
#include "flow/SceneObjects.h"

#include <stdexcept>

#include "data/ContentPack.h"
#include "platform/Engine.h"
#include "platform/PointerArea.h"
#include "platform/SceneKit.h"
#include "platform/VirtualCamera.h"
#include "run/PressHandler.h"

namespace flow {

platform::GameObject& copyTemplate(platform::Engine& engine, const data::ContentPack& pack,
                                   const char* name, platform::GameObject* parent) {
  const platform::GameObject* original = pack.templateNamed(name);
  if (!original)
    throw std::logic_error(std::string("the scene copies the template \"") + name +
                           "\", which the content pack lacks; add it to a file in templates/");
  platform::GameObject& copy = engine.instantiate(*original, parent);
  // Gives the copy the template's own name, which partOf quotes in its message when a part is
  // missing.
  copy.setName(name);
  return copy;
}

platform::GameObject& partOf(platform::GameObject& copy, const char* name) {
  if (platform::GameObject* part = copy.findInSubtree(name)) return *part;
  throw std::logic_error(std::string("the scene wires the part \"") + name +
                         "\" of the template \"" + copy.name() +
                         "\", which has none; add it to the template");
}

// The returned reference belongs to a component of the new object, so it is valid only as long as
// that object lives.
platform::VirtualCamera& camera(platform::Engine& engine, const std::string& name,
                                platform::Vec3 position, int priority, float fieldOfView) {
  platform::GameObject& object = engine.create(name);
  object.transform().setPosition(position);
  auto& camera = object.addComponent<platform::VirtualCamera>();
  camera.setPriority(priority);
  camera.fieldOfView = fieldOfView;
  return camera;
}

// The handler sits on the same object as the area, so both live and go together.
Vantorel::IO::PressHandler& pressArea(platform::SceneKit& kit, platform::GameObject& canvas) {
  auto& area = kit.pressArea(canvas, "PressArea");
  return area.gameObject().addComponent<Vantorel::IO::PressHandler>();
}

}  // namespace flow
