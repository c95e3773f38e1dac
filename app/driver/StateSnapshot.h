#pragma once
// The `state` answer, built by contributors that each add their fields. Later parts of the
// game add theirs (in DriverCommands.cpp) without touching the driver core.
#include <functional>
#include <vector>

#include "app/driver/Json.h"

namespace platform {
class Engine;
}

namespace app {

// Adds fields to the snapshot object; may add none when its part of the game is absent.
using SnapshotContributor = std::function<void(platform::Engine&, Json& state)>;

class SnapshotRegistry {
 public:
  void add(SnapshotContributor contributor) { contributors_.push_back(std::move(contributor)); }
  // A JSON object with every contributor's fields, in the order they were added.
  Json take(platform::Engine& engine) const;

 private:
  std::vector<SnapshotContributor> contributors_;
};

// The fields every scene has:
// - "scene": its name; "time": game seconds; "frame": frames run;
// - "shown": every shown object of the live scenes, depth first, kept objects first, each
//   {"path"} plus, where the object has them enabled, "text" (Text), "interactable"
//   (Button: whether a tap would press it), "value" (Slider), "image" (Image picture or
//   RawImage texture id, when not empty);
// - "liveCamera": the path of the live VirtualCamera's object, or null.
void addSceneState(platform::Engine& engine, Json& state);

}  // namespace app
