/*
 * Lays out widget trees under a canvas for a screen of a given size and checks the resulting pixel
 * rectangles, the drawing order and which object receives a press. A test builds objects under the
 * fixture's canvas, layOutWidgets turns the engine's state into a flat list, and pressTargetAt
 * searches that list. The list is a snapshot, so the tests lay out again after changing an object.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PointerArea.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/UiLayout.h"

namespace {

using namespace platform;

// A 720x1280 reference canvas on a screen of the given size.
class UiLayoutTest : public ::testing::Test {
 protected:
  // Creates the canvas on first use and returns the same one later, so widgets share it unless
  // they name another parent.
  GameObject& canvasObject() {
    if (!canvas_) {
      canvas_ = &engine.create("Canvas");
      canvas_->addComponent<Canvas>();
    }
    return *canvas_;
  }
  GameObject& widget(const char* name, Vec2 anchor, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = engine.create(name, parent ? parent : &canvasObject());
    o.addComponent<RectTransform>().setCentered(anchor, size);
    return o;
  }
  // Expects a list with at least one entry, as a missing widget is reported and the first entry
  // returned. The reference points into the list, so from a temporary list it has to be used
  // within the same expression.
  const LaidOutWidget& find(const std::vector<LaidOutWidget>& all, const GameObject& o) {
    for (const auto& w : all)
      if (w.object == &o) return w;
    ADD_FAILURE() << o.name() << " was not laid out";
    return all.front();
  }
  ScreenRect rectOf(const GameObject& o, Vec2 screen = {720, 1280}) {
    return find(layOutWidgets(engine, screen), o).rect;
  }

  Engine engine;

 private:
  GameObject* canvas_ = nullptr;
};

void expectRect(const ScreenRect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(UiLayoutTest, AnchorsPlaceRectanglesFromTheLowerLeftWithTheScreenYPointingDown) {
  // Anchor (0.5, 0.1) of 1280 is 128 up from the bottom: y = 1280 - 128 - 60 at the top.
  expectRect(rectOf(widget("Button", {0.5f, 0.1f}, {360, 120})), 180, 1092, 360, 120);
  auto& corner = widget("Corner", {0, 1}, {0, 0});
  // The offsets run from the anchor with y pointing up: 100 to the right and 50 down from the
  // upper left corner.
  corner.getComponent<RectTransform>()->offsetMax = {100, 0};
  corner.getComponent<RectTransform>()->offsetMin = {0, -50};
  expectRect(rectOf(corner), 0, 0, 100, 50);
}

TEST_F(UiLayoutTest, StretchedWidgetsFillTheirParentInsideTheInsets) {
  auto& panel = widget("Panel", {0.5f, 0.5f}, {400, 200});
  auto& inner = engine.create("Inner", &panel);
  inner.addComponent<RectTransform>().setStretched(10);
  // The panel is 400 x 200 at (160, 540); an inset of 10 moves the corner to (170, 550) and takes
  // 20 off both sides. An object without a RectTransform gets the panel's full rectangle.
  expectRect(rectOf(inner), 170, 550, 380, 180);
  auto& bare = engine.create("NoRect", &panel);
  expectRect(rectOf(bare), 160, 540, 400, 200);
}

TEST_F(UiLayoutTest, TheCanvasScalesToTheScreenWidthAndGrowsToItsHeight) {
  // Half the reference width: everything is half size; a taller screen adds canvas height.
  auto& top = widget("Top", {0.5f, 1}, {200, 100});
  // The scale is 360 / 720 = 0.5. The widget is centred on the upper edge, so half of its 50
  // pixels lie above the screen, at y = -25.
  expectRect(rectOf(top, {360, 800}), 130, -25, 100, 50);
  auto& bottom = widget("Bottom", {0.5f, 0}, {200, 100});
  expectRect(rectOf(bottom, {360, 800}), 130, 775, 100, 50);
  EXPECT_FLOAT_EQ(find(layOutWidgets(engine, {360, 800}), bottom).canvasScale, 0.5f);
}

TEST_F(UiLayoutTest, LocalPositionShiftsAndLocalScaleScalesAboutThePivotChildrenIncluded) {
  auto& panel = widget("Panel", {0.5f, 0.5f}, {200, 100});
  auto& child = widget("Child", {1, 1}, {20, 20}, &panel);  // centred on the top right corner
  panel.transform().setLocalPosition({50, -20, 0});
  expectRect(rectOf(panel), 310, 610, 200, 100);
  panel.transform().setLocalScale({2, 2, 1});
  // Doubling about the centre (410, 660) moves the left edge to 410 - 200 = 210 and the top to 660
  // - 100 = 560. The child stays centred on the new corner (610, 560).
  expectRect(rectOf(panel), 210, 560, 400, 200);
  expectRect(rectOf(child), 590, 540, 40, 40);
  EXPECT_FLOAT_EQ(find(layOutWidgets(engine, {720, 1280}), child).scale.x, 2);

  panel.getComponent<RectTransform>()->pivot = {0, 0};  // grow up and right from the corner
  panel.transform().setLocalPosition({0, 0, 0});
  // The lower left corner stays at (260, 690), so the doubled height of 200 puts the top at 490.
  expectRect(rectOf(panel), 260, 490, 400, 200);
}

TEST_F(UiLayoutTest, HiddenObjectsAndDisabledCanvasesAreLeftOut) {
  widget("Shown", {0.5f, 0.5f}, {10, 10});
  auto& hidden = widget("Hidden", {0.5f, 0.5f}, {10, 10});
  widget("UnderHidden", {0.5f, 0.5f}, {10, 10}, &hidden);
  hidden.setActive(false);
  engine.create("Loose3DObject");
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& w : layOutWidgets(engine, {720, 1280})) out.push_back(w.object->name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Canvas", "Shown"}));
  canvasObject().getComponent<Canvas>()->setEnabled(false);
  EXPECT_TRUE(names().empty());
}

TEST_F(UiLayoutTest, CanvasesDrawBySortOrderAndEachTreeParentsFirst) {
  auto& back = widget("Back", {0.5f, 0.5f}, {10, 10});
  widget("BackChild", {0.5f, 0.5f}, {10, 10}, &back);
  widget("Back2", {0.5f, 0.5f}, {10, 10});
  GameObject& overlay = engine.create("Overlay");
  overlay.addComponent<Canvas>().sortOrder = 5;
  GameObject& under = engine.create("Under");
  under.addComponent<Canvas>().sortOrder = -1;
  engine.create("Popup", &overlay);
  // The overlay canvas was created before "Under" but sorts above it.
  std::vector<std::string> order;
  for (const auto& w : layOutWidgets(engine, {720, 1280})) order.push_back(w.object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Under", "Canvas", "Back", "BackChild", "Back2",
                                             "Overlay", "Popup"}));
}

TEST_F(UiLayoutTest, PressesGoToTheTopmostWidgetThatTakesThem) {
  auto& area = engine.create("Area", &canvasObject());
  area.addComponent<RectTransform>().setStretched();
  area.addComponent<PointerArea>();
  auto& button = widget("Button", {0.5f, 0.5f}, {200, 100});
  button.addComponent<Image>();
  button.addComponent<Button>();
  auto& label = engine.create("Label", &button);
  label.addComponent<RectTransform>().setStretched();
  label.addComponent<Text>().text = "Go";
  auto& blocker = widget("Blocker", {0.5f, 0.9f}, {300, 100});
  blocker.addComponent<Image>();
  auto& seeThrough = widget("SeeThrough", {0.5f, 0.2f}, {300, 100});
  seeThrough.addComponent<Image>().blocksPresses = false;

  const auto widgets = layOutWidgets(engine, {720, 1280});
  EXPECT_EQ(pressTargetAt(widgets, {360, 640}), &button) << "the label on top takes no presses";
  EXPECT_EQ(pressTargetAt(widgets, {20, 20}), &area);
  // The blocker stands at 0.9 * 1280 = 1152 up, which is 1280 - 1152 = 128 from the top. Its Image
  // alone is enough to take the press.
  EXPECT_EQ(pressTargetAt(widgets, {360, 128}), &blocker);
  EXPECT_EQ(pressTargetAt(widgets, {360, 1024}), &area) << "an image that lets presses through";

  button.getComponent<Button>()->setEnabled(false);
  // The image must let presses through as well; otherwise it would take them itself, as the
  // blocker's does.
  button.getComponent<Image>()->blocksPresses = false;
  EXPECT_EQ(pressTargetAt(layOutWidgets(engine, {720, 1280}), {360, 640}), &area);
  area.setActive(false);
  EXPECT_EQ(pressTargetAt(layOutWidgets(engine, {720, 1280}), {20, 20}), nullptr);
}

}  // namespace
