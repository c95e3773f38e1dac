#pragma once
// The driver's view of the screen. The driver never draws: the executable hands it a
// function built on its renderer (app/desktop), and a driver without one says so.
#include <functional>
#include <string>

namespace platform {
class Engine;
}

namespace app {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// Draws the engine's current frame as a player sees it and writes it to file as a PNG.
// Throws std::runtime_error saying why when it cannot.
using TakeScreenshot =
    std::function<PictureSize(platform::Engine& engine, const std::string& file)>;

}  // namespace app
