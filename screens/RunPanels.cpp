// What the corridor itself shows: the result banners after an answer and the heads-up
// display.
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/SceneKit.h"
#include "platform/Slider.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

namespace screens {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using Vantorel::Helpers::PersonalityType;

// Banners and hints let presses through to the press area below them.
platform::Image& seeThroughPanel(platform::SceneKit& kit, GameObject& parent, std::string name,
                                 Vec2 anchor, Vec2 size, Color color, float radius) {
  auto& plate = kit.panel(parent, std::move(name), anchor, size);
  plate.color = color;
  plate.cornerRadius = radius;
  plate.blocksPresses = false;
  return plate;
}

}  // namespace

GameObject& buildResultPanel(platform::SceneKit& kit, GameObject& canvas, std::string name,
                             bool good) {
  constexpr Vec2 size{620, 250};
  // The parts get fixed child names, the same for a good and a bad banner, so code that fills them
  // by name can treat both alike.
  GameObject& root = kit.group(canvas, std::move(name), {0.5f, 0.7f}, size);
  auto& panel = seeThroughPanel(kit, root, "Panel", {0.5f, 0.5f}, {0, 0},
                                good ? palette::kGood : palette::kBad, 48);
  // Raises the panel's lower edge by 60, which leaves it 190 of the root's 250 units. The plate
  // below is 88 high from the root's bottom, so it overlaps the panel by 28 and seems to hang from
  // it.
  placeInset(panel.gameObject(), 0, 60, 0, 0);
  text(kit, panel.gameObject(), "Emoji", good ? "🎉" : "😬", {0.5f, 0.78f}, {200, 80}, {60});
  GameObject& bottom = kit.group(panel.gameObject(), "Bottom", {0.5f, 0.34f}, {560, 90});
  text(kit, bottom, "Text", "", {0.5f, 0.5f}, {560, 90}, {36, Color::white(), true});

  auto& personality =
      seeThroughPanel(kit, root, "Personality", {0.5f, 0.5f}, {0, 0}, Color::white(), 40);
  auto& rect = *personality.gameObject().getComponent<platform::RectTransform>();
  // Both anchors on the bottom centre make the offsets plain distances from that point: a box of
  // 260 by 88 standing on the root's lower edge.
  rect.anchorMin = rect.anchorMax = {0.5f, 0};
  rect.offsetMin = {-130, 0};
  rect.offsetMax = {130, 88};
  kit.rawImage(personality.gameObject(), "Icon", personalityIcon(PersonalityType::Diligence),
               {0.27f, 0.5f}, {60, 60});
  text(kit, personality.gameObject(), "Steps", good ? "+0" : "-0", {0.62f, 0.5f}, {140, 80},
       {44, good ? palette::kGood : palette::kBad, true});
  // Built hidden; whoever shows a result has to activate the returned root.
  root.setActive(false);
  return root;
}

// The Hud only points at widgets that live under the canvas, so its pointers must not be used
// after those are destroyed.
Hud buildHud(platform::SceneKit& kit, GameObject& canvas) {
  Hud hud;
  // The chapter's progress between its icon and the next one's, along the bottom edge: the
  // top of the screen belongs to the avatar, the keys and the gear.
  auto& bar = seeThroughPanel(kit, canvas, "ProgressBar", {0.5f, 0}, {0, 0},
                              palette::kCard.withAlpha(0.92f), 56);
  auto& barRect = *bar.gameObject().getComponent<platform::RectTransform>();
  // Measured from the bottom centre of the canvas: 680 wide, 136 high and 34 above the edge. The
  // icon anchors below divide by this 680, so a new width has to be changed there too.
  barRect.offsetMin = {-340, 34};
  barRect.offsetMax = {340, 170};
  constexpr Vec2 icon{104, 104};
  // 78 / 680 centres the icon 78 units from the bar's left end, where it covers 26 to 130. The
  // next chapter's icon mirrors it at 550 to 654.
  hud.activeChapterIcon =
      &kit.rawImage(bar.gameObject(), "ActiveChepterIcon", {}, {78 / 680.0f, 0.5f}, icon);
  hud.nextChapterIcon =
      &kit.rawImage(bar.gameObject(), "NextChepterIcon", {}, {1 - 78 / 680.0f, 0.5f}, icon);
  hud.progress = &kit.slider(bar.gameObject(), "ProgressSlider", {0.5f, 0.62f});
  // 400 wide in the middle of the bar is 140 to 540, which leaves 10 units to the icon on either
  // side.
  place(hud.progress->gameObject(), {0.5f, 0.62f}, {400, 34});
  hud.progress->fillColor = palette::kGood;
  hud.progress->backColor = palette::kPlate;
  // The steps left to the chapter's end.
  GameObject& steps = kit.group(bar.gameObject(), "Steps", {0.5f, 0.26f}, {400, 48});
  text(kit, steps, "Feet", "👣", {0.16f, 0.5f}, {60, 48}, {30});
  hud.stepCount = &text(kit, steps, "StepCount", "0", {0.5f, 0.5f}, {0, 0},
                        {34, palette::kInk, true, platform::TextAlign::Right});
  // The count ends at 400 - 236 = 164 and the label starts at 178. With the count aligned right
  // and the label left, the 14 units between them stay the same however many digits the count has.
  placeInset(hud.stepCount->gameObject(), 60, 0, 236, 0);
  placeInset(text(kit, steps, "Label", "steps to go", {0.5f, 0.5f}, {0, 0},
                  {28, palette::kSoftInk, false, platform::TextAlign::Left})
                 .gameObject(),
             178, 0, 30, 0);

  hud.tapAndHold = &buildTapAndHoldHint(kit, canvas);
  buildScoreDisplays(kit, canvas);
  return hud;
}

GameObject& buildTapAndHoldHint(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& hint = kit.group(canvas, "TapAndHoldUI", {0.5f, 0.3f}, {420, 300});
  // The hand covers 114 to 294 of the hint's 300 units in height and the pill 0 to 84, so they
  // stay 30 apart.
  text(kit, hint, "Hand", "👆", {0.5f, 0.68f}, {200, 180}, {150});
  auto& pill = seeThroughPanel(kit, hint, "Pill", {0.5f, 0.14f}, {360, 84},
                               palette::kInk.withAlpha(0.78f), 42);
  text(kit, pill.gameObject(), "Hint", "Tap and hold", {0.5f, 0.5f}, {360, 84},
       {38, Color::white(), true});
  // Starts hidden; buildHud keeps the pointer in Hud::tapAndHold so that it can be shown later.
  hint.setActive(false);
  return hint;
}

}  // namespace screens
