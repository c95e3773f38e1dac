#include "app/desktop/Desktop.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/core/ContentFolder.h"
#include "app/core/GameSession.h"
#include "app/desktop/DebugOverlay.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/PictureCache.h"
#include "app/desktop/PointerInput.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/UiRenderer.h"
#include "app/desktop/Window.h"
#include "platform/AdsKit.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace app {

namespace {

// Read as the program starts, for the time to the first frame.
const Uint64 kProgramStart = SDL_GetPerformanceCounter();

// Everything that draws, made once the GL context exists.
struct FrontEnd {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> scene;
  std::unique_ptr<UiRenderer> ui;
  std::unique_ptr<TextRenderer> texts;
  std::unique_ptr<PictureCache> pictures;
  DebugOverlay debug;

  // The widgets are laid out once, by the engine's input: what is drawn is what presses hit.
  void drawFrame(platform::Engine& engine, float frameTime) {
    const platform::Vec2 screen = window->drawableSize();
    scene->draw(engine, screen, frameTime, *pictures);
    engine.input().setScreenSize(screen);
    ui->draw(engine.input().layOut(), screen, *pictures, *texts);
    if (engine.developmentBuild() && engine.ads().debugPanel().isOpen())
      debug.draw(engine.ads().debugPanel(), screen, *ui, *texts);
    texts->endFrame();
  }
};

std::unique_ptr<FrontEnd> openFrontEnd(const Options& options, bool offscreen, std::string& error) {
  auto fe = std::make_unique<FrontEnd>();
  Window::Settings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.offscreen = offscreen;
  settings.resizable = !offscreen;
  fe->window = Window::open(settings, error);
  if (!fe->window) return nullptr;
  const bool es = fe->window->isEs();
  fe->scene = Renderer::create(es, error);
  if (fe->scene) fe->ui = UiRenderer::create(es, error);
  if (fe->ui) fe->texts = TextRenderer::open(error);
  if (!fe->texts) return nullptr;
  fe->pictures = std::make_unique<PictureCache>(contentDirFor(options));
  return fe;
}

// Draws the engine's frame and writes it to file as a PNG, read back before any swap.
bool shootFrame(FrontEnd& fe, platform::Engine& engine, float frameTime, const std::string& file,
                std::string& error) {
  fe.drawFrame(engine, frameTime);
  return writeScreenshot(file, fe.window->drawableSize(), error);
}

// Handles the window's events; false once the player asked to quit. Pointers go to the
// engine's input, except presses the open debug panel takes.
bool handleEvents(FrontEnd& fe, platform::Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
      if (event.key.keysym.sym == SDLK_ESCAPE) return false;
      if (event.key.keysym.sym == SDLK_F1 && engine.developmentBuild()) {
        auto& panel = engine.ads().debugPanel();
        panel.setOpen(!panel.isOpen());
      }
      if (engine.ads().debugPanel().isOpen()) {
        const auto key = event.key.keysym.sym;
        if (key == SDLK_DOWN || key == SDLK_UP) fe.debug.scrollBy(key == SDLK_DOWN ? 80 : -80);
        if (key == SDLK_PAGEDOWN || key == SDLK_PAGEUP)
          fe.debug.scrollBy(key == SDLK_PAGEDOWN ? 800 : -800);
      }
    }
    if (event.type == SDL_MOUSEWHEEL && engine.ads().debugPanel().isOpen())
      fe.debug.scrollBy(-80.0f * static_cast<float>(event.wheel.y));
    const auto pointer =
        translatePointer(event, fe.window->drawableSize(), fe.window->pixelsPerPoint());
    if (!pointer) continue;
    auto& panel = engine.ads().debugPanel();
    const bool freeDown = pointer->down && !engine.input().isPointerDown();
    if (freeDown && panel.isOpen() && fe.debug.press(panel, engine, pointer->pixel)) continue;
    if (pointer->down)
      engine.input().pointerDown(pointer->pixel, pointer->pointer);
    else
      engine.input().pointerUp(pointer->pixel, pointer->pointer);
  }
  return true;
}

// The front end and the game of one run, or the exit status when either cannot start (its
// reason printed). The session ends before the front end closes.
struct Run {
  std::unique_ptr<FrontEnd> fe;
  std::unique_ptr<GameSession> session;
};

int startRun(const Options& options, bool offscreen, Run& run) {
  std::string error;
  run.fe = openFrontEnd(options, offscreen, error);
  if (!run.fe) {
    std::cerr << "hallpass: " << (offscreen ? "cannot render off screen: " : "") << error << "\n";
    return 1;
  }
  run.session = startGameSession(options, error);
  if (!run.session) {
    std::cerr << "hallpass: " << error << "\n";
    return 2;
  }
  return 0;
}

}  // namespace

int runDesktop(const Options& options) {
  Run run;
  if (const int status = startRun(options, false, run)) return status;
  auto& fe = run.fe;
  auto& engine = run.session->engine;
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [&](Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / ticksPerSecond;
  };
  FrameStats stats;
  bool firstFrame = true;
  Uint64 last = SDL_GetPerformanceCounter();
  float frameTime = 1.0f / static_cast<float>(std::max(1, engine->targetFrameRate()));
  while (handleEvents(*fe, *engine)) {
    engine->step(frameTime);
    fe->drawFrame(*engine, frameTime);
    fe->window->swap();
    const Uint64 made = SDL_GetPerformanceCounter();
    if (options.frameStats) {
      if (firstFrame)
        std::cerr << "hallpass: first frame shown "
                  << static_cast<long>(seconds(kProgramStart, made) * 1000)
                  << " ms after the program started (" << fe->window->describeContext() << ")\n";
      if (const auto report = stats.recordFrame(seconds(last, made), seconds(kProgramStart, made)))
        std::cerr << "hallpass: " << *report << "\n";
    }
    firstFrame = false;
    // Vsync may be missing or may not wait (some drivers): sleep out what is left.
    const double target = 1.0 / std::max(1, engine->targetFrameRate());
    const double spent = seconds(last, made);
    if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000));
    const Uint64 now = SDL_GetPerformanceCounter();
    frameTime = std::min(kMaxFrameTime, static_cast<float>(seconds(last, now)));
    last = now;
  }
  if (options.frameStats)
    if (const std::string total = stats.wholeRun(seconds(kProgramStart, last)); !total.empty())
      std::cerr << "hallpass: " << total << "\n";
  return 0;
}

int runScreenshot(const Options& options) {
  Run run;
  if (const int status = startRun(options, true, run)) return status;
  auto& fe = run.fe;
  auto& engine = run.session->engine;
  std::string error;
  engine->ads().debugPanel().setOpen(options.debugPanel);
  for (int frame = 1; frame < options.frames; ++frame) {
    engine->step(kScreenshotFrameTime);
    fe->drawFrame(*engine, kScreenshotFrameTime);
    fe->window->swap();
  }
  engine->step(kScreenshotFrameTime);
  if (!shootFrame(*fe, *engine, kScreenshotFrameTime, options.screenshot, error)) {
    std::cerr << "hallpass: " << error << "\n";
    return 1;
  }
  return 0;
}

TakeScreenshot offscreenScreenshots(const Options& options) {
  auto fe = std::make_shared<std::unique_ptr<FrontEnd>>();
  return [options, fe](platform::Engine& engine, const std::string& file) {
    std::string error;
    if (!*fe) *fe = openFrontEnd(options, true, error);
    // A new scene renderer starts with no camera blend, as a run's first frame does.
    if (*fe) (*fe)->scene = Renderer::create((*fe)->window->isEs(), error);
    if (!*fe || !(*fe)->scene) throw std::runtime_error("cannot render off screen: " + error);
    if (!shootFrame(**fe, engine, kScreenshotFrameTime, file, error))
      throw std::runtime_error(error);
    const platform::Vec2 size = (*fe)->window->drawableSize();
    return PictureSize{static_cast<int>(size.x), static_cast<int>(size.y)};
  };
}

}  // namespace app
