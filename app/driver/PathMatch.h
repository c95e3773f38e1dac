#pragma once
// How a driver PATH names objects.
//
// Rules:
// - A PATH is object names separated by '/'; no name may be empty.
// - An object matches when its own name is the last name and the names before it are
//   names of its ancestors in the same order, each a descendant (not necessarily a child)
//   of the one before: "HUD/PressMe" matches HUD/Panel/PressMe, "PressMe" matches every
//   PressMe, "PressMe/HUD" matches nothing under HUD.
// - Only shown objects of the live scenes count (objects kept across loads and the current
//   scene's): shown in the hierarchy and not destroyed in this frame.
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace app {

// Whether the object is shown in a live scene and not about to go.
bool isShown(const platform::GameObject& object);

// The path's names. Throws CommandError for an empty path or an empty name in it.
std::vector<std::string> splitPath(std::string_view path);

bool matchesPath(const platform::GameObject& object, const std::vector<std::string>& names);

// The shown objects that match, kept objects first, then depth first in creation order.
std::vector<platform::GameObject*> findShownByPath(platform::Engine& engine,
                                                   const std::vector<std::string>& names);

}  // namespace app
