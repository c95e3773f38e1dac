// What a pointer going down and up does to the widgets it lands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/FrameDemand.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerArea.h"
#include "platform/RectTransform.h"

namespace {

using namespace platform;

// A point of the 720x1280 screen at fractions of the canvas, y up as anchors are.
constexpr Vec2 at(float x, float y) { return {x * 720, (1 - y) * 1280}; }

// Points of the scene below.
constexpr Vec2 kLeft = at(0.25f, 0.75f);
// Works out to pixel (540, 320), as at() turns y over: (1 - 0.75) * 1280 = 320.
constexpr Vec2 kRight = at(0.75f, 0.75f);
// Pixel x is 360. Bottom is centred there and Top at 0.55 * 720 = 396, and each reaches 100 to
// either side, so both cover the point.
constexpr Vec2 kOverlap = at(0.5f, 0.9f);  // Bottom and Top, which is drawn later
constexpr Vec2 kSheet = at(0.25f, 0.25f);  // a blocking image over Under, on the area
constexpr Vec2 kArea = at(0.75f, 0.25f);
// Above the area, which ends at 0.5, and below Right: y is pixel 512, while Right spans 270 to
// 370.
constexpr Vec2 kEmpty = at(0.75f, 0.6f);

// One pointer event of a gesture; down tells a press from a lift, and pointer tells fingers apart.
struct Step {
  bool down;
  Vec2 point;
  Input::PointerId pointer = 0;
};
Step down(Vec2 p, Input::PointerId pointer = 0) { return {true, p, pointer}; }
Step up(Vec2 p, Input::PointerId pointer = 0) { return {false, p, pointer}; }

struct Gesture {
  const char* what;
  std::vector<Step> steps;
  std::vector<std::string> heard;
};

// GoogleTest finds this by name lookup and prints the description for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const Gesture& g, std::ostream* os) { *os << g.what; }

// Buttons record their presses and the area (the screen's lower half) its down and up.
class GestureScene : public testing::Test {
 protected:
  GestureScene() {
    canvas.addComponent<Canvas>();
    auto& area = engine.create("Area", &canvas);
    auto& areaRect = area.addComponent<RectTransform>();
    areaRect.anchorMin = {0, 0};
    areaRect.anchorMax = {1, 0.5f};
    // With zero offsets the rectangle is exactly what its anchors span: the full width and the
    // lower half of the canvas.
    areaRect.offsetMin = areaRect.offsetMax = {0, 0};
    auto& pointerArea = area.addComponent<PointerArea>();
    pointerArea.onDown = [this] { heard.push_back("Area down"); };
    pointerArea.onUp = [this] { heard.push_back("Area up"); };
    button("Left", {0.25f, 0.75f});
    button("Right", {0.75f, 0.75f});
    button("Bottom", {0.5f, 0.9f});
    // Created after Bottom and therefore drawn over it, so the order of these calls decides which
    // one wins at kOverlap.
    button("Top", {0.55f, 0.9f});
    button("Under", {0.25f, 0.25f});
    // Created last so that it lies over Under. Its 300 by 200 covers the whole 200 by 100 button,
    // and it has no action of its own to record.
    auto& sheet = engine.create("Sheet", &canvas);
    sheet.addComponent<RectTransform>().setCentered({0.25f, 0.25f}, {300, 200});
    sheet.addComponent<Image>();
  }

  // Adds a 200 by 100 button centred on the anchor that records its own name. The action keeps the
  // pointer, not a copy, so name must be a string literal or otherwise outlive the button.
  void button(const char* name, Vec2 anchor) {
    auto& o = engine.create(name, &canvas);
    o.addComponent<RectTransform>().setCentered(anchor, {200, 100});
    o.addComponent<Button>().addAction([this, name] { heard.push_back(name); });
  }

  std::vector<std::string> heard;  // outlives the engine, whose end lifts a held area
  Engine engine;
  // Has to be declared after engine, since members are initialised in order and this one is
  // created by it.
  GameObject& canvas = engine.create("Canvas");
};

class PointerGesture : public GestureScene, public testing::WithParamInterface<Gesture> {};

TEST_P(PointerGesture, ReachesTheWidgetsAtTheNextFrame) {
  Input& input = engine.input();
  // Presses are matched against a layout, and no frame has been drawn here to make one, so the
  // test asks for it itself.
  input.layOut();
  // The whole gesture is fed in before a single step, so downs and ups must be kept in order and
  // worked through together.
  for (const Step& s : GetParam().steps)
    s.down ? input.pointerDown(s.point, s.pointer) : input.pointerUp(s.point, s.pointer);
  EXPECT_TRUE(heard.empty()) << "input waits for the frame";
  engine.step(1.0f / 60);
  EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerGesture,
    testing::Values(
        Gesture{"down and up on a button press it", {down(kLeft), up(kLeft)}, {"Left"}},
        Gesture{"up on another button cancels", {down(kLeft), up(kRight)}, {}},
        Gesture{"up on empty screen cancels", {down(kLeft), up(kEmpty)}, {}},
        Gesture{"the topmost button wins", {down(kOverlap), up(kOverlap)}, {"Top"}},
        Gesture{"a blocking image swallows the press", {down(kSheet), up(kSheet)}, {}},
        Gesture{"a held area hears up off the area",
                {down(kArea), up(kLeft)},
                {"Area down", "Area up"}},
        Gesture{"an area held from a button does not hear down", {down(kLeft), up(kArea)}, {}},
        Gesture{"a second pointer is ignored while one is down",
                {down(kArea, 1), down(kLeft, 2), up(kLeft, 2), up(kEmpty, 1)},
                {"Area down", "Area up"}},
        Gesture{"a second pointer's up does not lift the first",
                {down(kArea, 1), up(kArea, 2)},
                {"Area down"}},
        Gesture{"an up with no pointer down does nothing", {up(kLeft)}, {}}));

TEST_F(GestureScene, AButtonThatMovedAwayBeforeTheUpIsNotPressed) {
  Input& input = engine.input();
  input.layOut();
  input.pointerDown(kLeft);
  // The first button found is Left, the first one created. Laying out again after the move leaves
  // nothing under the point where the pointer is lifted, so down and up no longer share a button.
  engine.findComponent<Button>(false)->gameObject().transform().setLocalPosition({0, 400, 0});
  input.layOut();
  input.pointerUp(kLeft);
  engine.step(1.0f / 60);
  EXPECT_TRUE(heard.empty());
}

TEST_F(GestureScene, APressAfterFramesRunUndrawnLandsOnTheWidgetsAsTheyNowAre) {
  // A window that rested catches the clock up before it reads the press that woke it.
  Input& input = engine.input();
  input.layOut();
  // 0.35 s in frames of at most 0.1 s takes four: three full ones and one for the remaining 0.05.
  EXPECT_EQ(stepThrough(engine, 0.35, 0.1f), 4);
  // No layOut is called after those frames; the press must still find Left, unlike after the plain
  // step in the next test.
  input.pointerDown(kLeft);
  input.pointerUp(kLeft);
  engine.step(1.0f / 60);
  EXPECT_EQ(heard, std::vector<std::string>{"Left"});
}

TEST_F(GestureScene, PressesNeedTheLayoutOfTheFrameTheyLandOn) {
  Input& input = engine.input();
  input.layOut();
  engine.step(1.0f / 60);
  // The step used up the layout, so the press below has nothing to land on and is lost rather than
  // matched against old positions.
  EXPECT_TRUE(input.layout().empty());
  input.pointerDown(kLeft);
  input.pointerUp(kLeft);
  engine.step(1.0f / 60);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
