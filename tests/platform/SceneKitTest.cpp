// What the scene kit builds: names, components, where each widget lands on a 720x1280
// screen (one reference unit per pixel), and the list's copies.
#include <gtest/gtest.h>

#include <map>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PointerArea.h"
#include "platform/RawImage.h"
#include "platform/SceneKit.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/UiLayout.h"

namespace {

using namespace platform;

// The colours differ from one another, and so do the box sizes, so a widget that takes the wrong
// entry of the style fails its check. The row spacing of 10 puts rows of 100 at a distance of 110.
SceneStyle testStyle() {
  SceneStyle style;
  style.background = {0.1f, 0.2f, 0.3f, 1};
  style.text = {0.9f, 0.8f, 0.7f, 1};
  style.fontSize = 30;
  style.textBox = {600, 80};
  style.button = {0.2f, 0.4f, 0.6f, 1};
  style.buttonLabel = {1, 1, 0, 1};
  style.buttonSize = {400, 100};
  style.cornerRadius = 20;
  style.panel = {0.5f, 0.5f, 0.5f, 1};
  style.sliderSize = {500, 40};
  style.sliderFill = {0, 1, 0, 1};
  style.rowSpacing = 10;
  return style;
}

// Holds an engine and a kit that builds into it with the test style. The engine is declared first
// because the kit is constructed from it.
class SceneKitTest : public ::testing::Test {
 protected:
  // Every laid-out widget by its path.
  std::map<std::string, ScreenRect> layout() {
    std::map<std::string, ScreenRect> rects;
    // The path serves as the key, so of two widgets with the same path only the later one would be
    // kept; the tests give siblings different names.
    for (const auto& w : layOutWidgets(engine, {720, 1280})) rects[w.object->path()] = w.rect;
    return rects;
  }

  Engine engine;
  SceneKit kit{engine, testStyle()};
};

// Compares with a small tolerance, as positions come from float arithmetic on anchors and sizes.
// The text names the widget, since a failure is reported at these lines and not at the caller's.
void expectRect(const ScreenRect& r, float x, float y, float w, float h, const std::string& what) {
  EXPECT_NEAR(r.x, x, 1e-3f) << what;
  EXPECT_NEAR(r.y, y, 1e-3f) << what;
  EXPECT_NEAR(r.width, w, 1e-3f) << what;
  EXPECT_NEAR(r.height, h, 1e-3f) << what;
}

TEST_F(SceneKitTest, EachWidgetTakesItsLookAndSizeFromTheStyle) {
  auto& canvas = kit.canvas();
  auto& title = kit.text(canvas, "Title", "Hello", {0.5f, 0.5f});
  // The last argument replaces the style's font size for this text alone; the title above keeps
  // the 30.
  auto& big = kit.text(canvas, "Big", "Hi", {0.5f, 0.5f}, 72);
  auto& button = kit.button(canvas, "Go", "Go on", {0.5f, 0.25f});
  auto& picture = kit.image(canvas, "Face", Picture{"face"}, {0.25f, 0.75f}, {100, 200});
  auto& texture = kit.rawImage(canvas, "Badge", Picture{"badge"}, {0.75f, 0.75f}, {120, 80});
  auto& panel = kit.panel(canvas, "Panel", {0.5f, 0.5f}, {300, 300});
  // Placed inside the panel and not on the canvas, so its anchor refers to the panel's rectangle.
  auto& page = kit.group(panel.gameObject(), "Page", {0.5f, 1}, {200, 100});
  auto& slider = kit.slider(canvas, "Bar", {0.5f, 0.1f});
  auto& area = kit.pressArea(canvas, "Press");

  ASSERT_NE(canvas.getComponent<Canvas>(), nullptr);
  // The backdrop is asserted before its image is read, because the next steps go through the
  // pointer.
  auto* back = canvas.findChild("Background");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getComponent<Image>()->color, testStyle().background);
  EXPECT_EQ(title.text, "Hello");
  EXPECT_EQ(title.color, testStyle().text);
  EXPECT_EQ(title.fontSize, 30);
  EXPECT_EQ(big.fontSize, 72);
  auto& plate = *button.gameObject().getComponent<Image>();
  EXPECT_EQ(plate.color, testStyle().button);
  EXPECT_EQ(plate.cornerRadius, 20);
  auto* label = button.gameObject().findChild("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getComponent<Text>()->text, "Go on");
  EXPECT_EQ(label->getComponent<Text>()->color, testStyle().buttonLabel);
  EXPECT_EQ(picture.picture.id, "face");
  EXPECT_EQ(texture.texture.id, "badge");
  EXPECT_EQ(panel.color, testStyle().panel);
  EXPECT_EQ(page.componentCount(), 1u) << "a group is a rectangle and nothing else";
  EXPECT_EQ(slider.fillColor, testStyle().sliderFill);
  EXPECT_EQ(area.gameObject().name(), "Press");

  // Anchors count upwards from the bottom, while rectangles count down from the top and name the
  // upper left corner. The button at (0.5, 0.25) has its centre at 360 across and 1280 - 320 = 960
  // down; less half of 400 by 100, that gives 160 and 910.
  auto rects = layout();
  expectRect(rects["Canvas/Background"], 0, 0, 720, 1280, "background");
  expectRect(rects["Canvas/Title"], 60, 600, 600, 80, "text");
  expectRect(rects["Canvas/Go"], 160, 910, 400, 100, "button");
  // The label fills its button, so both have the same rectangle.
  expectRect(rects["Canvas/Go/Label"], 160, 910, 400, 100, "button label");
  expectRect(rects["Canvas/Face"], 130, 220, 100, 200, "image");
  expectRect(rects["Canvas/Badge"], 480, 280, 120, 80, "raw image");
  // The panel spans 210 to 510 across and 490 to 790 down. The anchor (0.5, 1) is the middle of
  // its top edge, and the group is centred there, so it starts at 490 - 50 = 440, half of it above
  // the panel.
  expectRect(rects["Canvas/Panel/Page"], 260, 440, 200, 100, "group");
  expectRect(rects["Canvas/Bar"], 110, 1132, 500, 40, "slider");
  expectRect(rects["Canvas/Press"], 0, 0, 720, 1280, "press area");
}

TEST_F(SceneKitTest, ACanvasWithoutABackdropHoldsNothing) {
  // A default style brings no backdrop, so the canvas has no "Background" child as it has with the
  // test style.
  SceneKit plain(engine, SceneStyle{});
  EXPECT_EQ(plain.canvas("HUD").childCount(), 0u);
}

TEST_F(SceneKitTest, AListStacksShownCopiesOfItsRowNamedByIndexFromTheTop) {
  auto& canvas = kit.canvas();
  auto& row = kit.rowTemplate(canvas, "Row", {400, 100});
  // The button is added to the template before the list is made, because the copies are taken when
  // the list is built.
  kit.button(row, "Choice", "?", {0.5f, 0.5f});
  auto& list = kit.list(canvas, "Options", row, 3, {0.5f, 0.5f});

  EXPECT_FALSE(row.activeSelf()) << "the template stays hidden";
  ASSERT_EQ(list.childCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    auto& copy = list.child(i);
    EXPECT_EQ(copy.name(), "Row" + std::to_string(i));
    EXPECT_TRUE(copy.activeInHierarchy());
    ASSERT_NE(copy.findChild("Choice"), nullptr);
    // Different addresses show that a copy has a button of its own and does not share the
    // template's.
    EXPECT_NE(copy.findChild("Choice")->getComponent<Button>(),
              row.findChild("Choice")->getComponent<Button>());
  }
  // Three rows of 100 and two gaps of 10: 320 tall, centred, so the top is at 480.
  auto rects = layout();
  // A hidden object is not laid out, so the template has no entry, while its copies are shown and
  // do.
  EXPECT_EQ(rects.count("Canvas/Row"), 0u);
  expectRect(rects["Canvas/Options"], 160, 480, 400, 320, "list");
  // The tops are 480, 590 and 700: each row adds its height of 100 and a gap of 10. The button is
  // as large as the row, so its rectangle is also the row's.
  for (int i = 0; i < 3; ++i)
    expectRect(rects["Canvas/Options/Row" + std::to_string(i) + "/Choice"], 160,
               480 + 110 * static_cast<float>(i), 400, 100, "row " + std::to_string(i));
}

TEST_F(SceneKitTest, AListRefusesARowItCannotPlaceOrANegativeCount) {
  auto& canvas = kit.canvas();
  // Created through the engine and not through the kit, so it has no RectTransform and the list
  // has no size to stack it by.
  auto& bare = engine.create("Bare", &canvas);
  try {
    kit.list(canvas, "Options", bare, 2, {0.5f, 0.5f});
    FAIL() << "a row without a RectTransform was accepted";
  } catch (const std::logic_error& e) {
    // The message must give the path of the offending row, so that it can be found in the tree.
    EXPECT_NE(std::string(e.what()).find("Canvas/Bare"), std::string::npos) << e.what();
  }
  auto& row = kit.rowTemplate(canvas, "Row", {400, 100});
  EXPECT_THROW(kit.list(canvas, "Options", row, -1, {0.5f, 0.5f}), std::invalid_argument);
  // Zero is a valid count and gives an empty list; only a negative one is refused.
  EXPECT_EQ(kit.list(canvas, "Empty", row, 0, {0.5f, 0.5f}).childCount(), 0u);
}

}  // namespace
