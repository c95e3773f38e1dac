// The screens that offer something: an item, passing a bully, an award, the class's gain.
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SceneKit.h"
#include "platform/Slider.h"
#include "screens/BullyQuestionController.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/PersonalityUnlockedUIController.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "screens/UnlockedUIController.h"

namespace screens {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using Vantorel::Helpers::PersonalityType;

constexpr float kCardWidth = 660;
constexpr float kContentWidth = 600;

// The two buttons every offer ends with: take it for an advert, or decline.
void offerButtons(platform::SceneKit& kit, GameObject& card, float top, std::string getName,
                  std::string getLabel, std::string loseName, std::string loseLabel) {
  placeFromTop(
      rewardButton(kit, card, std::move(getName), std::move(getLabel), {0.5f, 0.5f}).gameObject(),
      top, kWideButton);
  placeFromTop(
      button(kit, card, std::move(loseName), std::move(loseLabel), {0.5f, 0.5f}, palette::kQuiet)
          .gameObject(),
      top + kWideButton.y + 20, kWideButton);
}

GameObject& offerCard(platform::SceneKit& kit, GameObject& screen, std::string name, float height) {
  return card(kit, screen, std::move(name), {0.5f, 0.5f}, {kCardWidth, height}).gameObject();
}

void heading(platform::SceneKit& kit, GameObject& card, std::string name, std::string content,
             float top, TextLook look = kHeading) {
  placeFromTop(
      text(kit, card, std::move(name), std::move(content), {0.5f, 0.5f}, {0, 0}, look).gameObject(),
      top, {kContentWidth, look.size * 2});
}

}  // namespace

GameObject& buildUnlockedUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "UnlockedUI");
  screen.addComponent<Vantorel::Managers::UnlockedUIController>();
  GameObject& panel = offerCard(kit, screen, "Panel", 930);
  heading(kit, panel, "Heading", "✨ New item! ✨", 40);
  placeFromTop(previewStage(kit, panel, {0.5f, 0.5f}, 340, palette::kPlate, "🎁").gameObject(), 136,
               {340, 340});
  heading(kit, panel, "Title", "", 500, kTitle);
  offerButtons(kit, panel, 632, "GetIt", "Get it", "LoseIt", "No, thanks");
  return screen;
}

GameObject& buildBullyQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "BullyQuestionUI");
  screen.addComponent<Vantorel::Managers::BullyQuestionController>();
  GameObject& panel = offerCard(kit, screen, "Panel", 920);
  heading(kit, panel, "Heading", "😠 A bully blocks the way!", 40, {40, palette::kBad, true});
  placeFromTop(
      previewStage(kit, panel, {0.5f, 0.5f}, 340, palette::kBad.withAlpha(0.18f), "😤").gameObject(),
      130, {340, 340});
  heading(kit, panel, "Prompt", "Slip past, or turn back 30 steps?", 490, kBody);
  offerButtons(kit, panel, 600, "GetIt", "Slip past", "LoseIt", "Turn back");
  return screen;
}

GameObject& buildPersonalityUnlockedUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "PersonalityUnlockedUI");
  screen.addComponent<Vantorel::Managers::PersonalityUnlockedUIController>();
  GameObject& panel = offerCard(kit, screen, "Panel", 1040);
  heading(kit, panel, "SubTitle", "", 40, {48, palette::kReward, true});
  heading(kit, panel, "Title", "", 118, kTitle);
  placeFromTop(previewStage(kit, panel, {0.5f, 0.5f}, 320, palette::kPlate, "🏆").gameObject(), 200,
               {320, 320});
  auto& line = kit.panel(panel, "Progress", {0.5f, 0.5f}, {0, 0});
  line.color = palette::kPlate;
  line.cornerRadius = 40;
  placeFromTop(line.gameObject(), 546, {kContentWidth, 96});
  kit.image(line.gameObject(), "PersonalityIconSlot", personalityIcon(PersonalityType::Diligence),
            {56 / kContentWidth, 0.5f}, {68, 68});
  auto& progress = text(kit, line.gameObject(), "TitleForPersonlity", "", {0.5f, 0.5f}, {0, 0},
                        {30, palette::kInk, true, platform::TextAlign::Left});
  placeInset(progress.gameObject(), 110, 4, 24, 4);
  offerButtons(kit, panel, 676, "GetIt", "Claim it", "LoseIt", "No, thanks");
  return screen;
}

GameObject& buildClassCompletedUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "ClassCompletedUI");
  screen.addComponent<Vantorel::Managers::ClassCompletedUIController>();
  GameObject& panel = offerCard(kit, screen, "Panel", 1080);
  heading(kit, panel, "Title", "", 40, {48, palette::kInk, true});
  placeFromTop(previewStage(kit, panel, {0.5f, 0.5f}, 260, palette::kPlate, "🎓").gameObject(), 130,
               {260, 260});
  struct Meter {
    const char* slider;
    const char* name;
    PersonalityType type;
    Color fill;
  };
  const Meter meters[] = {
      {"DiligenceSlider", "Diligence", PersonalityType::Diligence, palette::kDiligence},
      {"KindnessSlider", "Kindness", PersonalityType::Kindness, palette::kKindness},
      {"SociabilitySlider", "Sociability", PersonalityType::Sociability, palette::kSociability}};
  for (int i = 0; i < 3; ++i) {
    const Meter& m = meters[i];
    GameObject& row = kit.group(panel, std::string(m.name) + "Row", {0.5f, 0.5f}, {0, 0});
    placeFromTop(row, 420 + static_cast<float>(i) * 92, {kContentWidth, 80});
    kit.image(row, "Icon", personalityIcon(m.type), {36 / kContentWidth, 0.5f}, {64, 64});
    placeInset(text(kit, row, "Name", m.name, {0.5f, 0.5f}, {0, 0},
                    {26, palette::kSoftInk, true, platform::TextAlign::Left})
                   .gameObject(),
               84, 44, 0, 0);
    auto& slider = kit.slider(row, m.slider, {0.5f, 0.5f});
    placeInset(slider.gameObject(), 84, 8, 0, 44);
    slider.fillColor = m.fill;
    slider.backColor = palette::kPlate;
  }
  offerButtons(kit, panel, 730, "GetIt", "Double it!", "LoseIt", "Continue");
  // The bank-once button keeps its label white on a blue plate: it fades in after a wait.
  panel.findChild("LoseIt")->getComponent<platform::Image>()->color = palette::kPrimary;
  return screen;
}

}  // namespace screens
