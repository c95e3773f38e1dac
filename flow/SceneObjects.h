#pragma once
// What the scenes around the corridor (the outdoor approach, the escape run, the endings)
// build their worlds and overlays from.
#include <string>

#include "platform/Math.h"

namespace data {
class ContentPack;
}
namespace platform {
class Engine;
class GameObject;
class SceneKit;
class VirtualCamera;
}  // namespace platform
namespace Vantorel::IO {
class PressHandler;
}

namespace flow {

// A copy of the pack's template in the scene, named after it; a pack without it is a fault
// the content check reports, so here it is a mistake that says which template is missing.
platform::GameObject& copyTemplate(platform::Engine& engine, const data::ContentPack& pack,
                                   const char* name, platform::GameObject* parent = nullptr);

// The part of a copied template the scene wires by name (a door, a track's end); a copy
// without it is a mistake that names the part and the template.
platform::GameObject& partOf(platform::GameObject& copy, const char* name);

// A camera on an object of its own standing at position; the builder gives it what to follow
// or look at.
platform::VirtualCamera& camera(platform::Engine& engine, const std::string& name,
                                platform::Vec3 position, int priority, float fieldOfView);

// The press area under every other widget of the canvas, with the press handler a run reads.
Vantorel::IO::PressHandler& pressArea(platform::SceneKit& kit, platform::GameObject& canvas);

}  // namespace flow
