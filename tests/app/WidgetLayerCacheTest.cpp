/*
 * Drives WidgetLayerCache with a small display of widgets and checks what it decides for each
 * frame. The widgets are laid out afresh, signatureOf turns the list into a signature, takeFrame
 * compares that with what the cache has seen and returns a step, and after DrawIntoLayer the
 * rectangles drawn go back through rememberLayer before the next frame. The cache carries its
 * state from frame to frame, so the order of frames decides the steps. Other tests call
 * disjointCover and splitCover directly and compare areas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/WidgetLayerCache.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/PreviewCamera.h"

namespace {

using app::WidgetLayerCache;
using platform::ScreenRect;
using Step = WidgetLayerCache::Step;

constexpr platform::Vec2 kScreen{720, 1280};

// A heads-up display's worth: a card, a bar and a label on one canvas.
struct Hud {
  platform::Engine engine;
  platform::GameObject& canvas = engine.create("Canvas");
  platform::Image* panel = nullptr;
  platform::Slider* bar = nullptr;
  platform::Text* label = nullptr;

  Hud() {
    canvas.addComponent<platform::Canvas>();
    panel = &widget("Panel", {0.5f, 0.8f}, {600, 300}).addComponent<platform::Image>();
    panel->cornerRadius = 12;
    bar = &widget("Bar", {0.5f, 0.1f}).addComponent<platform::Slider>();
    label = &widget("Label", {0.5f, 0.5f}).addComponent<platform::Text>();
    label->text = "12 coins";
  }
  platform::GameObject& widget(const char* name, platform::Vec2 anchor,
                               platform::Vec2 size = {300, 80}) {
    platform::GameObject& o = engine.create(name, &canvas);
    o.addComponent<platform::RectTransform>().setCentered(anchor, size);
    return o;
  }
  // Lays the widgets out anew at each call, so a change made between two calls shows in the second
  // signature; nullopt stands for a display that must not be cached.
  std::optional<WidgetLayerCache::Signature> signature(platform::Vec2 screen = kScreen) {
    return WidgetLayerCache::signatureOf(platform::layOutWidgets(engine, screen), 0, screen);
  }
  // A frame through the cache, each widget drawing its rectangle (the canvas nothing), as the
  // renderer would.
  WidgetLayerCache::Frame frame(WidgetLayerCache& cache) {
    const auto widgets = platform::layOutWidgets(engine, kScreen);
    const auto quadsOf = [&](std::size_t i) {
      return widgets[i].object == &canvas ? WidgetLayerCache::Rects{}
                                          : WidgetLayerCache::Rects{widgets[i].rect};
    };
    const auto frame = cache.takeFrame(WidgetLayerCache::signatureOf(widgets, 0, kScreen), quadsOf);
    // After UpdateLayer nothing is handed back here, yet the next frame is expected to reuse the
    // layer, so takeFrame has to record the changed widgets' new rectangles itself, through
    // quadsOf.
    if (frame.step == Step::DrawIntoLayer) {
      std::vector<WidgetLayerCache::Rects> drawn;
      for (std::size_t i = 0; i < widgets.size(); ++i) drawn.push_back(quadsOf(i));
      cache.rememberLayer(std::move(drawn), std::nullopt);
    }
    return frame;
  }
  // Finds the widget by its game object in a fresh layout, so the answer is its place at the time
  // of the call; an object not laid out gives a default rectangle.
  ScreenRect rectOf(const platform::Component& c) {
    for (const auto& w : platform::layOutWidgets(engine, kScreen))
      if (w.object == &c.gameObject()) return w.rect;
    return {};
  }
};

std::vector<Step> stepsOf(Hud& hud, WidgetLayerCache& cache, int frames) {
  std::vector<Step> steps;
  for (int i = 0; i < frames; ++i) steps.push_back(hud.frame(cache).step);
  return steps;
}

// A plain sum, which counts an overlap twice: two equal 10 by 10 rectangles give 200, where
// unionArea gives 100 if they lie on whole pixels of the screen.
double areaOf(const std::vector<ScreenRect>& rects) {
  double area = 0;
  for (const ScreenRect& r : rects) area += static_cast<double>(r.width) * r.height;
  return area;
}

// The rectangles are first grown to whole pixels, cut to the screen and split into pieces that do
// not overlap, so the areas are whole numbers and can be compared exactly.
double unionArea(const std::vector<ScreenRect>& rects) {
  return areaOf(WidgetLayerCache::disjointCover(rects, kScreen));
}

TEST(WidgetLayerCache, AStillSignatureIsDrawnIntoTheLayerOnItsSecondFrameAndReusedAfter) {
  Hud hud;
  WidgetLayerCache cache;
  EXPECT_EQ(stepsOf(hud, cache, 4), (std::vector{Step::DrawDirectly, Step::DrawIntoLayer,
                                                 Step::ReuseLayer, Step::ReuseLayer}));
  // A change the layer cannot take draws directly, and the layer is drawn again once the new
  // look holds.
  hud.widget("Coin", {0.1f, 0.9f}).addComponent<platform::RawImage>();
  EXPECT_EQ(stepsOf(hud, cache, 3),
            (std::vector{Step::DrawDirectly, Step::DrawIntoLayer, Step::ReuseLayer}));
}

TEST(WidgetLayerCache, AChangeToSomeWidgetsOfTheSameListDrawsTheLayerAgainWhereTheyDrewAndDraw) {
  using Pick = std::function<platform::Component&(Hud&)>;
  // The widget is picked by a function because each case builds its own Hud, and no widget exists
  // yet when the table is made.
  const Pick label = [](Hud& h) -> platform::Component& { return *h.label; };
  const Pick bar = [](Hud& h) -> platform::Component& { return *h.bar; };
  struct Case {
    const char* what;
    std::function<void(Hud&)> change;
    Step step;
    Pick changed;  // the widget the damage is about
  };
  const Case cases[] = {
      {"nothing changed", [](Hud&) {}, Step::ReuseLayer, nullptr},
      {"one text changed", [](Hud& h) { h.label->text = "13 coins"; }, Step::UpdateLayer, label},
      {"a slider's value changed", [](Hud& h) { h.bar->setValue(0.5f); }, Step::UpdateLayer, bar},
      {"a widget moved",
       [](Hud& h) {
         h.label->gameObject().transform().setLocalPosition({0, -200.5f, 0});
       },
       Step::UpdateLayer, label},
      {"a widget added",
       [](Hud& h) {
         h.widget("Coin", {0.1f, 0.9f}).addComponent<platform::RawImage>();
       },
       Step::DrawDirectly, nullptr},
      {"a widget hidden", [](Hud& h) { h.label->gameObject().setActive(false); },
       Step::DrawDirectly, nullptr},
      {"a damage over half the cover",
       [](Hud& h) {
         // The damage takes in the panel's old place, 600 by 300, as well as the new one, 700 by
         // 600, and so exceeds half of what the display covers.
         h.panel->gameObject().getComponent<platform::RectTransform>()->setCentered({0.5f, 0.5f},
                                                                                    {700, 600});
       },
       Step::DrawDirectly, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hud hud;
    WidgetLayerCache cache;
    // Two frames of the unchanged look, one drawn directly and one into the layer, leave a layer
    // that the next frame can reuse or update.
    stepsOf(hud, cache, 2);
    // Read before the change, as the layout afterwards knows the new place alone. A null pick
    // makes an empty std::function, which tests as false.
    const ScreenRect before = c.changed ? hud.rectOf(c.changed(hud)) : ScreenRect{};
    c.change(hud);
    const auto frame = hud.frame(cache);
    EXPECT_EQ(frame.step, c.step);

    if (frame.step != Step::UpdateLayer) {
      EXPECT_TRUE(frame.damage.empty());
      continue;
    }
    // The damage is whole pixels, no two pieces overlapping, over the widget's old and new
    // places and nothing else.
    const ScreenRect now = hud.rectOf(c.changed(hud));
    EXPECT_EQ(WidgetLayerCache::disjointCover(frame.damage, kScreen).size(), frame.damage.size());
    EXPECT_EQ(unionArea(frame.damage), unionArea({before, now}));
    auto all = frame.damage;
    // Equal areas would still allow a damage of the right size in the wrong place. If adding both
    // places does not enlarge its union, they lie inside it, and with equal areas nothing else
    // does.
    all.insert(all.end(), {before, now});
    EXPECT_EQ(unionArea(all), unionArea(frame.damage));
    EXPECT_FALSE(WidgetLayerCache::meets(frame.damage, hud.rectOf(*hud.panel)));
    // The layer now shows the new look: the next frame reuses it.
    EXPECT_EQ(hud.frame(cache).step, Step::ReuseLayer);
  }
}

TEST(WidgetLayerCache, ALookThatNeverHoldsWithoutALayerDrawsDirectlyEveryFrame) {
  Hud hud;
  WidgetLayerCache cache;
  for (int frame = 0; frame < 4; ++frame) {
    // The text differs in each frame, so no look is seen twice and no layer is made. Without a
    // layer a changed text leads to DrawDirectly and not to UpdateLayer.
    hud.label->text = std::to_string(frame) + " coins";
    EXPECT_EQ(hud.frame(cache).step, Step::DrawDirectly);
  }
}

TEST(WidgetLayerCache, EverythingThatDecidesAWidgetsPixelsChangesTheSignature) {
  const std::vector<std::pair<const char*, std::function<void(Hud&)>>> changes = {
      {"a text", [](Hud& h) { h.label->text = "13 coins"; }},
      {"a text's colour", [](Hud& h) { h.label->color.a = 0.5f; }},
      {"a text's size", [](Hud& h) { h.label->fontSize = 40; }},
      {"a text shown or hidden", [](Hud& h) { h.label->setEnabled(false); }},
      {"a slider's value", [](Hud& h) { h.bar->setValue(0.5f); }},
      {"a slider's colour", [](Hud& h) { h.bar->fillColor.g = 0; }},
      {"a panel's colour", [](Hud& h) { h.panel->color.a = 0.9f; }},
      {"a panel's corners", [](Hud& h) { h.panel->cornerRadius = 4; }},
      {"a panel's picture", [](Hud& h) { h.panel->picture.id = "coin"; }},
      {"a widget's place",
       [](Hud& h) {
         h.panel->gameObject().transform().setLocalPosition({0, 3, 0});
       }},
      {"a widget's scale",
       [](Hud& h) {
         h.panel->gameObject().transform().setLocalScale({1.1f, 1.1f, 1});
       }},
      {"a widget added",
       [](Hud& h) {
         h.widget("Coin", {0.1f, 0.9f}).addComponent<platform::RawImage>();
       }},
  };
  for (const auto& [what, change] : changes) {
    Hud hud;
    const auto before = hud.signature();
    change(hud);
    EXPECT_NE(hud.signature(), before) << what;
  }
  Hud hud;
  EXPECT_NE(hud.signature({450, 800}), hud.signature()) << "another screen size";
  // Two separate layouts of the same display must compare equal, or a still look would never be
  // recognised.
  EXPECT_EQ(hud.signature(), hud.signature()) << "nothing changed";
}

TEST(WidgetLayerCache, APreviewsPictureIsNeverCachedForItsPassRedrawsItEveryFrame) {
  Hud hud;
  auto& stage = hud.widget("Stage", {0.5f, 0.5f});
  stage.addComponent<platform::RawImage>();
  stage.addComponent<screens::PreviewCamera>();
  EXPECT_EQ(hud.signature(), std::nullopt);
  WidgetLayerCache cache;
  // Three frames are enough to tell: a still display with a signature would be drawn into the
  // layer in the second and reused in the third.
  EXPECT_EQ(stepsOf(hud, cache, 3), std::vector<Step>(3, Step::DrawDirectly));
}

TEST(WidgetLayerCache, TheCoverIsTheWholePixelUnionOfTheRectanglesWithNoPixelTwice) {
  // Two overlapping panels, one inside another, one half off the screen and one empty.
  const std::vector<ScreenRect> rects = {{10, 10, 100, 100},
                                         {60.5f, 60.5f, 99, 99},
                                         {20, 20, 10, 10},
                                         {700, 1270, 40, 40},
                                         {5, 5, 0, 9}};
  // The inner and the empty rectangle add nothing, and the one at 700, 1270 keeps 720 - 700 = 20
  // by 1280 - 1270 = 10 pixels, so the total is 17700.
  const auto cover = WidgetLayerCache::disjointCover(rects, kScreen);
  for (std::size_t i = 0; i < cover.size(); ++i) {
    const ScreenRect& a = cover[i];
    EXPECT_EQ(a.x, std::floor(a.x));
    EXPECT_EQ(a.width, std::floor(a.width));
    for (std::size_t j = i + 1; j < cover.size(); ++j) {
      const ScreenRect& b = cover[j];
      // Strict comparisons let pieces share an edge: one ending at x 110 and one starting there do
      // not overlap.
      EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                   b.y < a.y + a.height)
          << "pieces " << i << " and " << j << " overlap";
    }
  }
  // 100x100, plus the second grown to 60..160 (100x100) less their 50x50 overlap, plus 20x10.
  EXPECT_EQ(areaOf(cover), 100 * 100 + 100 * 100 - 50 * 50 + 20 * 10);
}

bool anyOverlap(const std::vector<ScreenRect>& rects) {
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j)
      if (WidgetLayerCache::meets({rects[i]}, rects[j])) return true;
  return false;
}

TEST(WidgetLayerCache, TheCoverSplitsIntoWhatOpaquePanelsHideAndTheRestWithNoPixelTwice) {
  // Two pieces of cover; two opaque panels overlapping each other, one reaching out of the
  // cover.
  const std::vector<ScreenRect> cover = {{0, 0, 100, 100}, {100, 0, 50, 50}};
  // The third panel spans 120 to 220 and the cover ends at 150, so 30 by 10 of it count. In all,
  // 4900 of the cover's 12500 pixels are opaque and 7600 see-through.
  const std::vector<ScreenRect> opaque = {{10, 10, 50, 50}, {40, 40, 50, 50}, {120, 10, 100, 10}};
  const auto split = WidgetLayerCache::splitCover(cover, opaque);
  auto all = split.opaque;
  all.insert(all.end(), split.seeThrough.begin(), split.seeThrough.end());
  EXPECT_FALSE(anyOverlap(all));
  EXPECT_EQ(areaOf(all), areaOf(cover));
  EXPECT_EQ(unionArea(all), areaOf(cover)) << "the pieces lie in the cover";
  // 50x50 twice less their 20x20 overlap, and 30x10 of the third inside the cover.
  EXPECT_EQ(areaOf(split.opaque), 50 * 50 * 2 - 20 * 20 + 30 * 10);
  // Adding a piece to the panels leaves their union as it was just when the piece lies within
  // them.
  for (const ScreenRect& piece : split.opaque)
    EXPECT_EQ(unionArea({piece, opaque[0], opaque[1], opaque[2]}), unionArea(opaque));
  EXPECT_EQ(WidgetLayerCache::splitCover(cover, {}).seeThrough.size(), cover.size());
}

}  // namespace
