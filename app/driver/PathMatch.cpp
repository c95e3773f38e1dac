/*
 * Turns a driver path into names and finds the objects it refers to. findShownByPath walks the
 * engine's objects and keeps those that pass both isShown and matchesPath; it takes names already
 * split by splitPath, so a caller can split once and search every frame.
 */
#include "app/driver/PathMatch.h"

#include "app/driver/Commands.h"
#include "platform/Engine.h"

namespace app {

bool isShown(const platform::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  // The object itself and each ancestor are checked, because a child still exists while a parent's
  // destruction is pending.
  for (const platform::GameObject* o = &object; o; o = o->parent())
    if (o->isPendingDestroy()) return false;
  return true;
}

std::vector<std::string> splitPath(std::string_view path) {
  if (path.empty()) throw CommandError("the path is empty; give object names separated by '/'");
  std::vector<std::string> names;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    // For the last name slash is npos, and substr clamps the huge length to the end. "a/" then
    // yields an empty second name and is refused.
    const std::string_view name = path.substr(start, slash - start);
    if (name.empty())
      throw CommandError("the path \"" + std::string(path) +
                         "\" has an empty name; names are separated by a single '/'");
    names.emplace_back(name);
    if (slash == std::string_view::npos) return names;
    start = slash + 1;
  }
}

bool matchesPath(const platform::GameObject& object, const std::vector<std::string>& names) {
  if (names.empty() || object.name() != names.back()) return false;
  // Matching each earlier name to the nearest ancestor that has it is enough: a farther
  // choice never leaves more ancestors for the names before it.
  std::size_t left = names.size() - 1;
  // For {HUD, PressMe} on HUD/Panel/PressMe, left starts at 1, Panel is passed over, and HUD
  // brings it to 0.
  for (const platform::GameObject* o = object.parent(); o && left > 0; o = o->parent())
    if (o->name() == names[left - 1]) --left;
  return left == 0;
}

std::vector<platform::GameObject*> findShownByPath(platform::Engine& engine,
                                                   const std::vector<std::string>& names) {
  std::vector<platform::GameObject*> found;
  engine.visitObjects(false, [&](platform::GameObject& o) {
    if (isShown(o) && matchesPath(o, names)) found.push_back(&o);
    return true;
  });
  return found;
}

}  // namespace app
