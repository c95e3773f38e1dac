#include "app/desktop/Desktop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/core/ContentFolder.h"
#include "app/core/GameSession.h"
#include "app/desktop/DebugOverlay.h"
#include "app/desktop/DesktopKits.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/HapticFlash.h"
#include "app/desktop/PictureCache.h"
#include "app/desktop/PointerInput.h"
#include "app/desktop/PreviewPass.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/UiRenderer.h"
#include "app/desktop/WidgetOccluders.h"
#include "app/desktop/Window.h"
#include "platform/AdsKit.h"
#include "platform/Engine.h"
#include "platform/FrameDemand.h"
#include "platform/Input.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Read as the program starts, for the time to the first frame.
const Clock::time_point kProgramStart = Clock::now();

double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Everything that draws, made once the GL context exists.
struct FrontEnd {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> scene;
  std::unique_ptr<UiRenderer> ui;
  std::unique_ptr<PreviewPass> previews;
  std::unique_ptr<TextRenderer> texts;
  std::unique_ptr<PictureCache> pictures;
  DebugOverlay debug;
  HapticFlash haptics;

  // The widgets are laid out once, by the engine's input: what is drawn is what presses hit.
  void drawFrame(platform::Engine& engine, float frameTime) {
    const platform::Vec2 screen = window->drawableSize();
    engine.input().setScreenSize(screen);
    const auto& widgets = engine.input().layOut();
    const auto backdrop = UiRenderer::lastBackdrop(widgets, screen);
    scene->draw(engine, screen, frameTime, *pictures, backdrop.has_value(),
                backdrop ? std::vector<PixelRect>{} : opaqueWidgetRects(widgets, screen));
    previews->draw(engine, widgets, screen, backdrop.value_or(0), *scene, *pictures);
    ui->draw(widgets, screen, *pictures, *texts, backdrop.value_or(0), previews.get());
    haptics.draw(*ui, screen, frameTime);
    if (engine.developmentBuild() && engine.ads().debugPanel().isOpen())
      debug.draw(engine.ads().debugPanel(), screen, *ui, *texts);
    texts->endFrame();
  }
  // Whether the front end itself has more to show: a camera blend or a haptic flash under way.
  bool isMoving() const { return scene->isBlending() || haptics.isFlashing(); }
};

// The front end but its pictures, which the caller gives it.
std::unique_ptr<FrontEnd> openFrontEnd(const Options& options, bool offscreen, std::string& error) {
  auto fe = std::make_unique<FrontEnd>();
  Window::Settings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.offscreen = offscreen;
  settings.resizable = !offscreen;
  // Frame times are measured without waiting for vsync; the loop keeps the pace.
  settings.vsync = !options.frameStats;
  fe->window = Window::open(settings, error);
  if (!fe->window) return nullptr;
  const bool es = fe->window->isEs();
  fe->scene = Renderer::create(es, error);
  if (fe->scene) fe->ui = UiRenderer::create(es, error);
  if (fe->ui) fe->previews = PreviewPass::create(es, error);
  if (fe->previews) fe->texts = TextRenderer::open(error);
  if (!fe->texts) return nullptr;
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

// The game starts on a second thread while the window and its GL context open (tens of
// milliseconds of loading the driver): neither needs the other. The pictures the first
// scene names are decoded meanwhile too.
int startRun(const Options& options, bool offscreen, Run& run) {
  auto pictures = std::make_unique<PictureCache>(contentDirFor(options));
  std::string sessionError;
  auto game = std::async(std::launch::async, [&] {
    auto session = startGameSession(options, sessionError);
    if (session) pictures->decodeAhead(picturesShownBy(*session->engine));
    return session;
  });
  std::string error;
  run.fe = openFrontEnd(options, offscreen, error);
  run.session = game.get();
  if (!run.fe) {
    std::cerr << "hallpass: " << (offscreen ? "cannot render off screen: " : "") << error << "\n";
    return 1;
  }
  if (!run.session) {
    std::cerr << "hallpass: " << sessionError << "\n";
    return 2;
  }
  run.fe->pictures = std::move(pictures);
  // Every log line, those of the start-up first, to standard error and the save folder.
  platform::Engine& engine = *run.session->engine;
  engine.log().echoTo(std::cerr, engine.persistentDataPath() + "/hallpass.log");
  return 0;
}

// The first frames drawn with multisampling are timed to the end of their drawing (the GPU's
// part too); when their median misses the frame budget, the scene takes the edge pass.
class MultisampleBudget {
 public:
  static constexpr std::size_t kFrames = 60;

  bool isWatching(const SceneTarget& target) const {
    return !decided_ && target.smoothing() == SceneTarget::Smoothing::Multisample;
  }
  void recordFrame(double work, SceneTarget& target) {
    times_.push_back(work);
    if (times_.size() < kFrames) return;
    decided_ = true;
    std::nth_element(times_.begin(), times_.begin() + kFrames / 2, times_.end());
    const double median = times_[kFrames / 2];
    if (median <= kFrameBudget) return;
    char reason[120];
    std::snprintf(reason, sizeof reason,
                  "frames took a median %.1f ms with multisampling, over the budget of %.0f ms",
                  median * 1000, kFrameBudget * 1000);
    target.useEdgePass(reason);
    std::cerr << "hallpass: anti-aliasing: " << target.choice() << "\n";
  }

 private:
  std::vector<double> times_;
  bool decided_ = false;
};

// Sleeps until an event comes or the deadline passes (with none, until an event).
void waitForEvent(std::optional<Clock::time_point> deadline) {
  if (!deadline) {
    SDL_WaitEvent(nullptr);
    return;
  }
  // Whole milliseconds, rounded up: a wake before a due time would make a frame for nothing.
  const double left = std::ceil(secondsBetween(Clock::now(), *deadline) * 1000);
  if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(left, 1e9)));
}

}  // namespace

int runDesktop(const Options& options) {
  Run run;
  if (const int status = startRun(options, false, run)) return status;
  auto& fe = run.fe;
  auto& engine = run.session->engine;
  setUpDesktopKits(*engine, options, fe->haptics);
  // Events nothing reads would wake a resting screen for nothing.
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_FINGERMOTION, SDL_TEXTINPUT, SDL_TEXTEDITING, SDL_KEYUP})
    SDL_EventState(type, SDL_IGNORE);
  const auto frameDuration = [&] {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / std::max(1, engine->targetFrameRate())));
  };
  SceneTarget& sceneTarget = fe->scene->target();
  std::cerr << "hallpass: anti-aliasing: " << sceneTarget.choice() << "\n";
  MultisampleBudget budget;
  FrameStats stats;
  bool firstFrame = true;
  // The wall time the game clock stands at; the first frame steps one frame.
  Clock::time_point clockAt = Clock::now() - frameDuration();
  // When the next frame is due while frames follow one another: a frame late by less than
  // a frame is made up by the next ones, so the rate holds on average.
  Clock::time_point nextFrame = clockAt;
  for (;;) {
    const bool rest = !firstFrame && !options.drawEveryFrame && !fe->isMoving();
    if (const double due = rest ? platform::secondsUntilNextFrame(*engine) : 0; due > 0) {
      waitForEvent(due == platform::kNoFrameDue
                       ? std::nullopt
                       : std::optional(clockAt + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(due))));
      nextFrame = Clock::now();
    }
    const Clock::time_point start = Clock::now();
    const double elapsed = secondsBetween(clockAt, start);
    clockAt = start;
    // What is beyond one capped frame passes first, so the input that woke the window comes
    // in the frame that is drawn.
    const float frameTime = std::min(kMaxFrameTime, static_cast<float>(elapsed));
    platform::stepThrough(*engine, elapsed - frameTime, kMaxFrameTime);
    if (!handleEvents(*fe, *engine)) break;
    engine->step(frameTime);
    const Clock::time_point stepped = Clock::now();
    // What the first frame shows is decoded while its meshes are merged.
    if (firstFrame) fe->pictures->decodeAhead(picturesShownBy(*engine));
    fe->drawFrame(*engine, frameTime);
    if (budget.isWatching(sceneTarget)) {
      glFinish();
      budget.recordFrame(secondsBetween(start, Clock::now()), sceneTarget);
    }
    fe->window->swap();
    const Clock::time_point made = Clock::now();
    if (options.frameStats) {
      if (firstFrame)
        std::cerr << "hallpass: first frame shown "
                  << static_cast<long>(secondsBetween(kProgramStart, made) * 1000)
                  << " ms after the program started (" << fe->window->describeContext() << ")\n";
      if (const auto report =
              stats.recordFrame(secondsBetween(start, stepped), secondsBetween(stepped, made),
                                secondsBetween(kProgramStart, made)))
        std::cerr << "hallpass: " << *report << "\n";
    }
    firstFrame = false;
    // Vsync may be missing or may not wait (some drivers): sleep out the rest of the frame.
    nextFrame = std::max(nextFrame + frameDuration(), made - frameDuration());
    std::this_thread::sleep_until(nextFrame);
  }
  if (options.frameStats)
    if (const std::string total = stats.wholeRun(secondsBetween(kProgramStart, Clock::now()));
        !total.empty())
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
    if (!*fe && (*fe = openFrontEnd(options, true, error)))
      (*fe)->pictures = std::make_unique<PictureCache>(contentDirFor(options));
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
