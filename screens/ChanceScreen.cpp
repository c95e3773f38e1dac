// The chance card screen: a row of face-down cards, and the card turned over with its text,
// Try again and Continue beneath.
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "screens/ChanceDeck.h"
#include "screens/ChanceUIController.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

namespace screens {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

constexpr float kCardWidth = 660;
constexpr float kContentWidth = 600;
constexpr Vec2 kFaceDownCard{138, 210};
constexpr Vec2 kOpenCard{290, 400};

// A face-up card's picture: a plate of its colour with its sign, hidden until drawn.
GameObject& openCardFace(platform::SceneKit& kit, GameObject& parent, std::string name,
                         std::string sign, Color plate) {
  // The zero size is only a start; placeFromTop below passes the real one.
  auto& face = kit.panel(parent, std::move(name), {0.5f, 0.5f}, {0, 0});
  face.color = plate;
  face.cornerRadius = 36;
  placeFromTop(face.gameObject(), 0, kOpenCard);
  // 36 less each way makes it 254 by 364, which leaves a border 18 wide in the plate's colour.
  auto& inner = kit.panel(face.gameObject(), "Inner", {0.5f, 0.5f}, kOpenCard - Vec2(36, 36));
  inner.color = Color::white().withAlpha(0.22f);
  inner.cornerRadius = 26;
  text(kit, face.gameObject(), "Sign", std::move(sign), {0.5f, 0.6f}, {240, 200}, {130});
  // The three faces lie in the same place, so only one may show at a time: ClickButton hides them
  // all before it shows the one that fits.
  face.gameObject().setActive(false);
  return face.gameObject();
}

}  // namespace

// Builds the widgets from the top down and stores them in the controller's fields, which must be
// filled before its first opening: InitializeUI throws on a missing CardContainer. The row and the
// open card are separate groups, so that the controller can swap one for the other as a whole.
GameObject& buildChanceCardUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "ChanceCardUI");
  auto& ui = screen.addComponent<Vantorel::Managers::ChanceUIController>();
  GameObject& panel = card(kit, screen, "Panel", {0.5f, 0.5f}, {kCardWidth, 1020}).gameObject();
  placeFromTop(panel, kBelowTopBar, {kCardWidth, 1020});
  placeFromTop(
      text(kit, panel, "Heading", "🍀 Chance card", {0.5f, 0.5f}, {0, 0}, kHeading).gameObject(), 40,
      {kContentWidth, kHeading.size * 2});

  // One face-down card for each draw a visit can take.
  GameObject& deck = kit.group(panel, "CardContainer", {0.5f, 0.5f}, {0, 0});
  const float gap = 18;
  // Each card takes 138 + 18, less the gap after the last: 4 * 156 - 18 = 606.
  placeFromTop(deck, 300, {kMostChanceDraws * (kFaceDownCard.x + gap) - gap, kFaceDownCard.y});
  for (int i = 0; i < kMostChanceDraws; ++i) {
    // Centres as shares of the row's width: 0.125, 0.375, 0.625 and 0.875.
    const float x = (static_cast<float>(i) + 0.5f) / kMostChanceDraws;
    auto& back = plateButton(kit, deck, "Card" + std::to_string(i + 1), {x, 0.5f}, kFaceDownCard,
                             palette::kChance, 24);
    auto& pattern =
        kit.panel(back.gameObject(), "Pattern", {0.5f, 0.5f}, kFaceDownCard - Vec2(24, 24));
    pattern.color = Color::white().withAlpha(0.2f);
    pattern.cornerRadius = 16;
    pattern.blocksPresses = false;  // the card beneath takes the press
    text(kit, back.gameObject(), "Mark", "?", {0.5f, 0.5f}, kFaceDownCard,
         {84, Color::white(), true});
    // No action is bound here, as InitializeUI binds them anew at each opening. One button per
    // possible draw means the last draw still finds a card.
    ui.Buttons.push_back(&back);
  }
  // A child of the row, so it hides together with the cards.
  text(kit, deck, "Hint", "Pick a card, any card!", {0.5f, -0.4f}, {kContentWidth, 48}, kBody);
  ui.CardContainer = &deck;

  GameObject& open = kit.group(panel, "CardOpenContainer", {0.5f, 0.5f}, {0, 0});
  placeInset(open, 0, 0, 0, 176);
  ui.Forward = &openCardFace(kit, open, "Forward", "⏩", palette::kGood);
  ui.Backward = &openCardFace(kit, open, "Backward", "⏪", palette::kBad);
  ui.Money = &openCardFace(kit, open, "Money", "💰", palette::kReward);
  ui.Text = &text(kit, open, "Text", "", {0.5f, 0.5f}, {0, 0}, kTitle);
  // The face is 400 high from the top of the same group, so the text begins 14 below it.
  placeFromTop(ui.Text->gameObject(), 414, {kContentWidth, 90});
  open.setActive(false);
  ui.CardOpenContainer = &open;

  // Both buttons hang on the panel and not on the open card's group, so hiding that group leaves
  // them shown; the controller has to hide them separately.
  ui.TryAgain = &rewardButton(kit, panel, "TryAgain", "Draw again", {0.5f, 0.5f});
  placeFromTop(ui.TryAgain->gameObject(), 716, kWideButton);
  ui.TryAgain->gameObject().setActive(false);
  ui.Continue = &button(kit, panel, "Continue", "Continue", {0.5f, 0.5f}, palette::kPrimary);
  placeFromTop(ui.Continue->gameObject(), 860, kWideButton);
  ui.Continue->gameObject().setActive(false);
  return screen;
}

}  // namespace screens
