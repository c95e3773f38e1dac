// The screens that offer something: an item, passing a bully, an award, the class's gain.
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "screens/BullyQuestionController.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/PersonalityUnlockedUIController.h"
#include "screens/PreviewCamera.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "screens/UnlockedUIController.h"

namespace screens {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using Vantorel::Helpers::PersonalityType;

// The content is 60 narrower than the card, which leaves a margin of 30 on each side when it is
// centred.
constexpr float kCardWidth = 660;
constexpr float kContentWidth = 600;

// The two buttons every offer ends with: take it for an advert, or decline.
void offerButtons(platform::SceneKit& kit, GameObject& card, float top, std::string getName,
                  std::string getLabel, std::string loseName, std::string loseLabel) {
  // Both buttons have the same size, and the second starts 20 below the end of the first. The
  // names passed in matter: the builders find the buttons again by them to fill the controller's
  // fields.
  placeFromTop(
      rewardButton(kit, card, std::move(getName), std::move(getLabel), {0.5f, 0.5f}).gameObject(),
      top, kWideButton);
  placeFromTop(
      button(kit, card, std::move(loseName), std::move(loseLabel), {0.5f, 0.5f}, palette::kQuiet)
          .gameObject(),
      top + kWideButton.y + 20, kWideButton);
}

// Only the height varies between offers. The shared width is what lets headings and rows of
// kContentWidth fit on each card.
GameObject& offerCard(platform::SceneKit& kit, GameObject& screen, std::string name, float height) {
  return card(kit, screen, std::move(name), {0.5f, 0.5f}, {kCardWidth, height}).gameObject();
}

// The box is twice as tall as the font size, so a size of 40 takes 80: placed at 40 it ends at
// 120, and whatever comes next has to start below that. Empty content builds a text whose words
// are set later.
void heading(platform::SceneKit& kit, GameObject& card, std::string name, std::string content,
             float top, TextLook look = kHeading) {
  placeFromTop(
      text(kit, card, std::move(name), std::move(content), {0.5f, 0.5f}, {0, 0}, look).gameObject(),
      top, {kContentWidth, look.size * 2});
}

}  // namespace

namespace {

// The component a screen's field refers to, on the named direct child of parent.
template <class T>
T& part(GameObject& parent, std::string_view name) {
  // Neither lookup is checked before it is dereferenced, so call this only after a child of
  // exactly that name, carrying a T, has been built directly under parent.
  return *parent.findChild(name)->getComponent<T>();
}

}  // namespace

// Builds the item offer from top to bottom with fixed offsets: the stage runs from 136 to 476, the
// title starts at 500 and the buttons at 632. Changing one height means moving everything under
// it. The controller is added first, so its fields can be filled while the parts are built.
GameObject& buildUnlockedUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "UnlockedUI");
  auto& ui = screen.addComponent<Vantorel::Managers::UnlockedUIController>();
  GameObject& panel = offerCard(kit, screen, "Panel", 940);
  heading(kit, panel, "Heading", "✨ New item! ✨", 40);
  auto& stage = previewStage(kit, panel, {0.5f, 0.5f}, 340, palette::kPlate, "🎁");
  placeFromTop(stage.gameObject(), 136, {340, 340});
  ui.ItemPreview = &previewPicture(kit, stage.gameObject());
  heading(kit, panel, "Title", "", 500, kTitle);
  offerButtons(kit, panel, 632, "GetIt", "Get it", "LoseIt", "No, thanks");
  // heading and offerButtons return nothing, so the parts they made are fetched by name. The
  // strings here must match the ones passed above.
  ui.Title = &part<platform::Text>(panel, "Title");
  ui.GetIt = &part<platform::Button>(panel, "GetIt");
  ui.LoseIt = &part<platform::Button>(panel, "LoseIt");
  return screen;
}

// Has the same arrangement as the item offer, but its prompt is fixed, so the controller is given
// only the preview and the two buttons.
GameObject& buildBullyQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "BullyQuestionUI");
  auto& ui = screen.addComponent<Vantorel::Managers::BullyQuestionController>();
  GameObject& panel = offerCard(kit, screen, "Panel", 940);
  heading(kit, panel, "Heading", "😠 A bully blocks the way!", 40, {40, palette::kBad, true});
  auto& stage = previewStage(kit, panel, {0.5f, 0.5f}, 340, palette::kBad.withAlpha(0.18f), "😤");
  placeFromTop(stage.gameObject(), 130, {340, 340});
  ui.BullyPreview = &previewPicture(kit, stage.gameObject());
  // The 30 is plain text, not read from a value, so it has to be edited by hand if the number of
  // steps changes.
  heading(kit, panel, "Prompt", "Slip past, or turn back 30 steps?", 500, kBody);
  offerButtons(kit, panel, 632, "GetIt", "Slip past", "LoseIt", "Turn back");
  ui.GetIt = &part<platform::Button>(panel, "GetIt");
  ui.LoseIt = &part<platform::Button>(panel, "LoseIt");
  return screen;
}

// Builds the award offer, which adds a progress line between stage and buttons: the stage ends at
// 456, the line covers 478 to 574 and the buttons start at 606.
GameObject& buildPersonalityUnlockedUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "PersonalityUnlockedUI");
  auto& ui = screen.addComponent<Vantorel::Managers::PersonalityUnlockedUIController>();
  GameObject& panel = offerCard(kit, screen, "Panel", 950);
  heading(kit, panel, "SubTitle", "", 32, {48, palette::kReward, true});
  heading(kit, panel, "Title", "", 100, kTitle);
  auto& stage = previewStage(kit, panel, {0.5f, 0.5f}, 280, palette::kPlate, "🏆");
  placeFromTop(stage.gameObject(), 176, {280, 280});
  ui.AwardPreview = &previewPicture(kit, stage.gameObject());
  auto& line = kit.panel(panel, "Progress", {0.5f, 0.5f}, {0, 0});
  line.color = palette::kPlate;
  line.cornerRadius = 40;
  placeFromTop(line.gameObject(), 478, {kContentWidth, 96});
  // The position is a fraction of the line's width, so 56 / 600 puts the icon's centre 56 from the
  // left. At 68 wide it spans 22 to 90, which keeps it clear of the text starting at 110.
  ui.PersonalityIconSlot =
      &kit.image(line.gameObject(), "PersonalityIconSlot",
                 personalityIcon(PersonalityType::Diligence), {56 / kContentWidth, 0.5f}, {68, 68});
  auto& progress = text(kit, line.gameObject(), "TitleForPersonlity", "", {0.5f, 0.5f}, {0, 0},
                        {30, palette::kInk, true, platform::TextAlign::Left});
  placeInset(progress.gameObject(), 110, 4, 24, 4);
  ui.TitleForPersonlity = &progress;
  offerButtons(kit, panel, 606, "GetIt", "Claim it", "LoseIt", "No, thanks");
  ui.SubTitle = &part<platform::Text>(panel, "SubTitle");
  ui.Title = &part<platform::Text>(panel, "Title");
  ui.GetIt = &part<platform::Button>(panel, "GetIt");
  ui.LoseIt = &part<platform::Button>(panel, "LoseIt");
  // The slot is built with the Diligence picture; these three give the controller a picture for
  // each trait, from the same function the meters use.
  ui.DiligenceTexture = personalityIcon(PersonalityType::Diligence);
  ui.KindnessTexture = personalityIcon(PersonalityType::Kindness);
  ui.SociabilityTexture = personalityIcon(PersonalityType::Sociability);
  return screen;
}

// Builds the class's summary: a figure, one meter row per trait and the two buttons. The rows come
// from a table, so a trait's name, picture, colour and target fields stay together.
GameObject& buildClassCompletedUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "ClassCompletedUI");
  auto& ui = screen.addComponent<Vantorel::Managers::ClassCompletedUIController>();
  GameObject& panel = offerCard(kit, screen, "Panel", 950);
  heading(kit, panel, "Title", "", 30, {48, palette::kInk, true});
  ui.Title = &part<platform::Text>(panel, "Title");
  auto& stage = previewStage(kit, panel, {0.5f, 0.5f}, 236, palette::kPlate, "🎓");
  placeFromTop(stage.gameObject(), 110, {236, 236});
  ui.FigurePreview = &previewPicture(kit, stage.gameObject());
  struct Meter {
    const char* name;
    PersonalityType type;
    Color fill;
    platform::Slider* Vantorel::Managers::ClassCompletedUIController::*slider;
    platform::Text* Vantorel::Managers::ClassCompletedUIController::*gain;
  };
  using C = Vantorel::Managers::ClassCompletedUIController;
  // The last two columns are pointers to members of the controller. They let one loop fill six
  // different fields, so a row's slider and gain must belong to the same trait as its name.
  const Meter meters[] = {{"Diligence", PersonalityType::Diligence, palette::kDiligence,
                           &C::DiligenceSlider, &C::DiligenceGain},
                          {"Kindness", PersonalityType::Kindness, palette::kKindness,
                           &C::KindnessSlider, &C::KindnessGain},
                          {"Sociability", PersonalityType::Sociability, palette::kSociability,
                           &C::SociabilitySlider, &C::SociabilityGain}};
  // The count must match the table. Rows are 80 tall and start 88 apart, at 364, 452 and 540, so
  // the last ends at 620, 20 above the buttons.
  for (int i = 0; i < 3; ++i) {
    const Meter& m = meters[i];
    GameObject& row = kit.group(panel, std::string(m.name) + "Row", {0.5f, 0.5f}, {0, 0});
    placeFromTop(row, 364 + static_cast<float>(i) * 88, {kContentWidth, 80});
    kit.image(row, "Icon", personalityIcon(m.type), {36 / kContentWidth, 0.5f}, {64, 64});
    // The icon spans 4 to 68, so the name starts at 84. The inset of 44 leaves 36 of the row's 80
    // for name and gain; the slider gets 28 on the other side, with 8 between them.
    placeInset(text(kit, row, "Name", m.name, {0.5f, 0.5f}, {0, 0},
                    {26, palette::kSoftInk, true, platform::TextAlign::Left})
                   .gameObject(),
               84, 44, 120, 0);
    auto& gain = text(kit, row, std::string(m.name) + "Gain", "", {0.5f, 0.5f}, {0, 0},
                      {26, palette::kGood, true, platform::TextAlign::Right});
    // This box starts at 420 while the name's box runs to 480, so the two overlap by 60. Their
    // opposite alignments are what keep the texts apart; a long name or gain would use up that
    // room.
    placeInset(gain.gameObject(), 420, 44, 0, 0);
    // Writes through the member pointer: for the first row this sets ui.DiligenceGain.
    ui.*m.gain = &gain;
    auto& slider = kit.slider(row, std::string(m.name) + "Slider", {0.5f, 0.5f});
    placeInset(slider.gameObject(), 84, 8, 0, 44);
    slider.fillColor = m.fill;
    slider.backColor = palette::kPlate;
    slider.setWholeNumbers(true);
    ui.*m.slider = &slider;
  }
  offerButtons(kit, panel, 640, "GetIt", "Double it!", "LoseIt", "Continue");
  ui.GetIt = &part<platform::Button>(panel, "GetIt");
  ui.LoseIt = &part<platform::Button>(panel, "LoseIt");
  // Banking is the way on, not a refusal: the bank-once button is blue.
  ui.LoseIt->gameObject().getComponent<platform::Image>()->color = palette::kPrimary;
  return screen;
}

}  // namespace screens
