// The screens of a run in trouble: a score at zero (recovery), the detention allowance used up
// (detention over), and the warning before an answer costs a detention.
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/SceneKit.h"
#include "screens/DetentionAlertUIController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/PreviewCamera.h"
#include "screens/RecoverUIController.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"

namespace screens {

namespace {

using platform::GameObject;
using platform::Vec2;
using Vantorel::Helpers::PersonalityType;

constexpr float kCardWidth = 660;
constexpr float kContentWidth = 600;

// Builds the card shared by the recovery and alert screens and returns its panel for the rest. The
// rows are set by distance from the top: emoji 30 to 160, heading 170 to 240, body 250 to 350.
// What a caller adds must start below 350, as the recovery plate at 360 and the alert's first
// button at 380 do, and fit within the height it passed.
GameObject& troubleCard(platform::SceneKit& kit, GameObject& screen, std::string name, float height,
                        std::string emoji, std::string heading, std::string body) {
  GameObject& panel =
      card(kit, screen, std::move(name), {0.5f, 0.5f}, {kCardWidth, height}).gameObject();
  placeFromTop(text(kit, panel, "Emoji", std::move(emoji), {0.5f, 0.5f}, {0, 0}, {96}).gameObject(),
               30, {200, 130});
  placeFromTop(text(kit, panel, "Heading", std::move(heading), {0.5f, 0.5f}, {0, 0},
                    {46, palette::kBad, true})
                   .gameObject(),
               170, {kContentWidth, 70});
  placeFromTop(text(kit, panel, "Body", std::move(body), {0.5f, 0.5f}, {0, 0}, kBody).gameObject(),
               250, {kContentWidth, 100});
  return panel;
}

// Places one wide button at the given top. It keeps no running position, so the callers choose
// tops that leave room for the button's height.
void stack(GameObject& o, float top) { placeFromTop(o, top, kWideButton); }

}  // namespace

GameObject& buildRecoverUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "RecoverUI");
  auto& recover = screen.addComponent<Vantorel::Managers::RecoverUIController>();
  recover.DiligenceTexture = personalityIcon(PersonalityType::Diligence);
  recover.KindnessTexture = personalityIcon(PersonalityType::Kindness);
  recover.SociabilityTexture = personalityIcon(PersonalityType::Sociability);
  recover.PunishmentTexture = personalityIcon(PersonalityType::Punishment);
  GameObject& panel = troubleCard(kit, screen, "PanelForPunch", 830, "😵", "Oh no!",
                                  "One of your scores has run out.");
  recover.PanelForPunch = &panel;
  // The weakest score: its icon and its value.
  auto& plate = kit.panel(panel, "Weakest", {0.5f, 0.5f}, {0, 0});
  plate.color = palette::kPlate;
  plate.cornerRadius = 48;
  placeFromTop(plate.gameObject(), 360, {300, 96});
  recover.PersonalityIconSlot =
      &kit.rawImage(plate.gameObject(), "PersonalityIconSlot",
                    personalityIcon(PersonalityType::Diligence), {0.27f, 0.5f}, {68, 68});
  // On the 300 wide plate the icon is centred at 81 (0.27) and the score at 186 (0.62): the icon
  // ends at 115 and the 140 wide text begins at 116, so they do not overlap.
  recover.Score = &text(kit, plate.gameObject(), "Score", "0", {0.62f, 0.5f}, {140, 80},
                        {48, palette::kBad, true});
  // The offer: the same icon on the button that raises it again.
  auto& go = button(kit, panel, "ContinueButton", "Keep going", {0.5f, 0.5f}, palette::kReward);
  recover.ContinueButton = &go;
  stack(go.gameObject(), 500);
  // The anchor is a fraction of the button's width, so 70 divided by that width puts the icon's
  // centre 70 from the left edge.
  recover.PersonalityBuyIconSlot = &kit.rawImage(go.gameObject(), "PersonalityBuyIconSlot",
                                                 personalityIcon(PersonalityType::Diligence),
                                                 {70 / kWideButton.x, 0.5f}, {64, 64});
  // The 64 wide icon reaches 102, so the label starts at 110 to stay clear of it. The button must
  // have a child named Label, since the result is dereferenced.
  placeInset(*go.gameObject().findChild("Label"), 110, 0, 30, 0);
  recover.RestartButton =
      &button(kit, panel, "RestartButton", "Restart level", {0.5f, 0.5f}, palette::kQuiet);
  stack(recover.RestartButton->gameObject(), 650);
  return screen;
}

GameObject& buildDetentionOverUI(platform::SceneKit& kit, GameObject& canvas,
                                 GameObject& detentionOverGroup) {
  GameObject& screen = screenObject(kit, canvas, "DetentionOverUI");
  auto& over = screen.addComponent<Vantorel::Managers::DetentionOverUIController>();
  over.DetentionOverGroup = &detentionOverGroup;
  GameObject& panel = card(kit, screen, "Panel", {0.5f, 0.5f}, {kCardWidth, 880}).gameObject();
  placeFromTop(
      text(kit, panel, "Heading", "🚨 Detention!", {0.5f, 0.5f}, {0, 0}, {46, palette::kBad, true})
          .gameObject(),
      36, {kContentWidth, 70});
  // The student stands in detention, on a stage the picture shows.
  auto& stage = previewStage(kit, panel, {0.5f, 0.5f}, 280, palette::kBad.withAlpha(0.16f), "📚");
  // A stage takes the emoji's place on this card, so it sets its own rows instead of using
  // troubleCard: heading 36 to 106, stage 116 to 396, body 414 to 494, buttons from 540.
  placeFromTop(stage.gameObject(), 116, {280, 280});
  over.FigurePreview = &previewPicture(kit, stage.gameObject());
  placeFromTop(
      text(kit, panel, "Body", "You have used up all your chances.", {0.5f, 0.5f}, {0, 0}, kBody)
          .gameObject(),
      414, {kContentWidth, 80});
  over.ContinueButton =
      &rewardButton(kit, panel, "ContinueButton", "One more chance", {0.5f, 0.5f});
  stack(over.ContinueButton->gameObject(), 540);
  over.RestartButton =
      &button(kit, panel, "RestartButton", "Restart level", {0.5f, 0.5f}, palette::kQuiet);
  stack(over.RestartButton->gameObject(), 700);
  return screen;
}

GameObject& buildDetentionAlertUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "DetentionAlertUI");
  auto& alert = screen.addComponent<Vantorel::Managers::DetentionAlertUIController>();
  GameObject& panel = troubleCard(kit, screen, "Panel", 700, "⚠️", "Careful!",
                                  "This answer will cost you a detention chance.");
  // The controller's onCreate attaches a press only to a button that is already set, so this field
  // and IgnoreButton must be filled before it runs.
  alert.RidItButton = &rewardButton(kit, panel, "RidItButton", "Avoid the detention", {0.5f, 0.5f});
  stack(alert.RidItButton->gameObject(), 380);
  alert.IgnoreButton =
      &button(kit, panel, "IgnoreButton", "Take it", {0.5f, 0.5f}, palette::kQuiet);
  stack(alert.IgnoreButton->gameObject(), 524);
  return screen;
}

}  // namespace screens
