/*
 * Draws a small screen of widgets with UiRenderer in an offscreen window and compares the pixels
 * read back. Gl holds the window, the text renderer and the pictures, which the renderers made
 * from it share; each renderer keeps its own layer, so its first frame of a look is drawn directly
 * and its second goes through the layer. The tests rely on that order to get a direct, a whole and
 * a partly redrawn picture of the same screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/Gl.h"
#include "app/desktop/PictureCache.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/UiRenderer.h"
#include "app/desktop/WidgetOccluders.h"
#include "app/desktop/Window.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"

// The widget renderer in a window of its own off screen, read back after each frame.
namespace {

using platform::Vec2;

constexpr int kWidth = 450, kHeight = 800;
constexpr Vec2 kScreen{kWidth, kHeight};

using Pixels = std::vector<unsigned char>;

// The window and what draws into it; the renderer can be made anew, as the front end's first.
struct Gl {
  // Declared first and so destroyed last, after the objects that draw with its GL context.
  std::unique_ptr<app::Window> window;
  std::unique_ptr<app::TextRenderer> texts;
  app::PictureCache pictures{""};

  Gl() {
    std::string error;
    app::Window::Settings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.offscreen = true;
    window = app::Window::open(settings, error);
    // Text is opened once a window exists. A failure leaves a null pointer and EXPECT_TRUE does
    // not stop the test, so each test asserts both before drawing.
    if (window) texts = app::TextRenderer::open(error);
    EXPECT_TRUE(window && texts) << error;
  }
  std::unique_ptr<app::UiRenderer> renderer() {
    std::string error;
    auto ui = app::UiRenderer::create(window->isEs(), error);
    EXPECT_TRUE(ui) << error;
    return ui;
  }
  // One frame: a scene of stripes of colour, the widgets over it.
  Pixels frame(app::UiRenderer& ui, platform::Engine& engine) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_SCISSOR_TEST);
    for (int stripe = 0; stripe < kHeight; stripe += 40) {
      glScissor(0, stripe, kWidth, 40);
      // The scissor confines each clear to its stripe. Red climbs from 0.2 to 0.32 over five
      // stripes and then starts again.
      glClearColor(0.2f + 0.03f * static_cast<float>(stripe % 200) / 40, 0.5f, 0.7f, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    // Left on, the scissor would cut the widgets to the last stripe.
    glDisable(GL_SCISSOR_TEST);
    ui.draw(platform::layOutWidgets(engine, kScreen), kScreen, pictures, *texts);
    texts->endFrame();
    Pixels pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    // Rows come bottom first and a row of four-byte pixels needs no padding, so pixel x, y begins
    // at byte (y * kWidth + x) * 4.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
};

// A question's card with its title, a see-through bar and a counter, over the scene.
struct Screen {
  platform::Engine engine;
  platform::GameObject& canvas = engine.create("Canvas");
  platform::Text* title = nullptr;
  platform::Text* counter = nullptr;

  Screen() {
    canvas.addComponent<platform::Canvas>();
    auto& card = widget(canvas, "Card", {0.5f, 0.6f}, {600, 500}).addComponent<platform::Image>();
    card.cornerRadius = 30;
    title =
        &widget(card.gameObject(), "Title", {0.5f, 0.8f}, {500, 90}).addComponent<platform::Text>();
    title->text = "Which way to the gym?";
    title->color = {0.1f, 0.1f, 0.3f, 1};
    auto& bar = widget(canvas, "Bar", {0.5f, 0.15f}, {500, 40}).addComponent<platform::Slider>();
    bar.setValue(0.4f);
    counter = &widget(canvas, "Counter", {0.5f, 0.25f}, {300, 60}).addComponent<platform::Text>();
    counter->text = "233 steps to go";
  }
  platform::GameObject& widget(platform::GameObject& parent, const char* name, Vec2 anchor,
                               Vec2 size) {
    platform::GameObject& o = engine.create(name, &parent);
    o.addComponent<platform::RectTransform>().setCentered(anchor, size);
    return o;
  }
};

int largestDifference(const Pixels& a, const Pixels& b) {
  int largest = 0;
  // The bytes are promoted to int before the subtraction, so a negative difference does not wrap;
  // b must be at least as long as a.
  for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

TEST(UiRenderer, ALayerDrawnAgainWhereSomeWidgetsChangedIsTheLayerDrawnWhole) {
  const std::vector<std::pair<const char*, std::function<void(Screen&)>>> changes = {
      {"a counter's text", [](Screen& s) { s.counter->text = "232 steps to go"; }},
      {"a text over the card", [](Screen& s) { s.title->text = "Which way to the hall?"; }},
      {"a counter moved",
       [](Screen& s) {
         s.counter->gameObject().transform().setLocalPosition({12.5f, -37.5f, 0});
       }},
  };
  Gl gl;
  ASSERT_TRUE(gl.window && gl.texts);
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Screen screen;
    // A renderer made for an earlier change would still hold that change's layer.
    auto ui = gl.renderer();
    gl.frame(*ui, screen.engine);  // drawn directly
    gl.frame(*ui, screen.engine);  // into the layer
    change(screen);
    // The third frame meets a layer of the old look, so just the changed widgets' places are drawn
    // again in it.
    const Pixels updated = gl.frame(*ui, screen.engine);

    // This renderer has never seen the old look: its second frame draws the whole changed screen
    // into a new layer, which the partly redrawn one must match to the bit.
    auto fresh = gl.renderer();
    const Pixels direct = gl.frame(*fresh, screen.engine);
    const Pixels whole = gl.frame(*fresh, screen.engine);
    ASSERT_NE(direct, whole) << "the layer's rounding should show somewhere, or the picture "
                                "cannot tell the layer from widgets drawn directly";
    EXPECT_TRUE(updated == whole) << (updated == direct
                                          ? "the widgets were drawn directly"
                                          : "the layer drawn again in part differs from it whole");
  }
}

// Inside opaque panels the layer is copied, not blended: there the picture is the one drawn
// directly to the bit, and elsewhere within the layer's rounding.
TEST(UiRenderer, TheLayerLaidWithoutBlendingInsideOpaquePanelsLooksAsIfDrawnDirectly) {
  Gl gl;
  ASSERT_TRUE(gl.window && gl.texts);
  Screen screen;
  auto ui = gl.renderer();
  const Pixels direct = gl.frame(*ui, screen.engine);
  const Pixels layer = gl.frame(*ui, screen.engine);
  EXPECT_LE(largestDifference(direct, layer), 3);
  const auto opaque =
      app::opaqueWidgetRects(platform::layOutWidgets(screen.engine, kScreen), kScreen);
  // Without a rectangle the loop below would compare nothing and pass.
  ASSERT_FALSE(opaque.empty());
  for (const app::PixelRect& r : opaque)
    for (int y = r.y; y < r.y + r.height; ++y) {
      // Both sides count rows from the bottom, so y needs no flip. With y 2 and x 10 the row
      // starts at (2 * 450 + 10) * 4 = 3640.
      const std::size_t from = (static_cast<std::size_t>(y) * kWidth + r.x) * 4;
      const std::size_t to = from + static_cast<std::size_t>(r.width) * 4;
      ASSERT_TRUE(std::equal(direct.begin() + from, direct.begin() + to, layer.begin() + from))
          << "row " << y << " of the card differs";
    }
}

}  // namespace
