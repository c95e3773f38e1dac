#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/Math.h"

namespace app {

// An SDL2 window with its OpenGL context, high-DPI aware. Asks for OpenGL 3.3 core first,
// then OpenGL ES 3.0. On screen, swaps wait for vsync where the driver offers it, unless
// told not to.
class Window {
 public:
  struct Settings {
    int width = 720;
    int height = 1280;
    bool resizable = true;
    // Off screen: SDL's offscreen video driver (EGL, no display server), unless
    // SDL_VIDEODRIVER already names one.
    bool offscreen = false;
    bool vsync = true;
  };

  // The window, or nullptr with a message in error that says what was missing.
  static std::unique_ptr<Window> open(const Settings& settings, std::string& error);
  Window(const Window&) = delete;
  ~Window();

  // True when the context is OpenGL ES (shaders take the ES #version line).
  bool isEs() const { return es_; }
  // Size in pixels of what GL draws into; window events and mouse positions are in points.
  platform::Vec2 drawableSize() const;
  platform::Vec2 pixelsPerPoint() const;
  void swap();
  // A description of the context ("4.5 (Core Profile) Mesa ... llvmpipe"), for the log.
  std::string describeContext() const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool es_ = false;
};

}  // namespace app
