/*
 * Opens an SDL window with an OpenGL context and answers questions about its size and driver. open
 * tries desktop GL and then ES, keeping the first that yields a context, and the destructor
 * releases whatever was obtained, even when open gives up halfway.
 */
#include "app/desktop/Window.h"

#include <cstdlib>

#include "app/desktop/Gl.h"

namespace app {

namespace {

// The screen's own buffers have depth but no samples: the renderer picks its anti-aliasing once
// it knows the GPU, and draws the scene onto the screen for its edge pass, or into
// multisampled buffers of its own (SceneTarget.h).
void setContextAttributes(bool es) {
  // Attributes last from one attempt to the next, so each starts from SDL's defaults.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

}  // namespace

std::unique_ptr<Window> Window::open(const Settings& settings, std::string& error) {
  // The hint has to be set before SDL_Init, which picks the video driver.
  if (settings.offscreen && !std::getenv("SDL_VIDEODRIVER"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL could not start its video (") + SDL_GetError() +
            "); without a display, run with SDL_VIDEODRIVER=offscreen";
    return nullptr;
  }
  // Created only once SDL_Init has succeeded, so the SDL_Quit in its destructor has something to
  // undo on every later return.
  std::unique_ptr<Window> w(new Window);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
  std::string tried;
  for (const bool es : {false, true}) {
    // SDL reads these attributes when it creates the window, so each attempt needs a new window as
    // well as a new context.
    setContextAttributes(es);
    w->window_ = SDL_CreateWindow("Hall Pass", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) {
      w->es_ = es;
      break;
    }
    // The error is read before SDL_DestroyWindow, which could replace it.
    tried += std::string("\n  ") + (es ? "OpenGL ES 3.0: " : "OpenGL 3.3 core: ") + SDL_GetError();
    if (w->window_) SDL_DestroyWindow(w->window_);
    // Otherwise the destructor would destroy the window again after the last attempt fails.
    w->window_ = nullptr;
  }
  if (!w->context_) {
    error = "no OpenGL context the renderer can use (video driver " +
            std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") +
            "):" + tried;
    return nullptr;
  }
  SDL_GL_SetSwapInterval(settings.offscreen || !settings.vsync ? 0 : 1);
  return w;
}

Window::~Window() {
  // The context goes before its window, and both before SDL shuts down.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

platform::Vec2 Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

platform::Vec2 Window::pixelsPerPoint() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const platform::Vec2 pixels = drawableSize();
  // 1440 pixels across 720 points give 2; a size of zero points gives 1 instead of a division by
  // zero.
  return {w > 0 ? pixels.x / static_cast<float>(w) : 1.0f,
          h > 0 ? pixels.y / static_cast<float>(h) : 1.0f};
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

std::string Window::describeContext() const {
  auto text = [](GLenum name) {
    // glGetString returns null on an error, and a std::string cannot be built from null.
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return std::string(s ? s : "?");
  };
  return text(GL_VERSION) + ", " + text(GL_RENDERER);
}

}  // namespace app
