// The choice screens: multiple choice (with and without a picture), emoji and
// find-the-different, yes/no, and the fire.
#include "data/ContentCheck.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "screens/EmojiQuestionUIController.h"
#include "screens/FireQuestionUIController.h"
#include "screens/QuestionUIController.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "screens/YesNoQuestionUIController.h"

namespace screens {

namespace {

using platform::GameObject;
using platform::Vec2;
using Vantorel::Helpers::PersonalityType;

constexpr float kCardWidth = 660;
constexpr float kContentWidth = 600;
constexpr int kAnswerSlots = static_cast<int>(data::kChoiceAnswerSlots);
constexpr Vec2 kAnswerSize{kContentWidth, 92};
constexpr float kAnswerGap = 12;
// The yes and the no design: one slot each.
constexpr int kTextAnswerSlots = 2;
static_assert(kTextAnswerSlots == static_cast<int>(data::kTextAnswerSlots));
constexpr float kStatsWidth = 200;  // the travel of an answer's statistics bar

// Where answer i of a column stands, from the container's top.
void placeAnswer(GameObject& answer, int i, Vec2 size) {
  placeFromTop(answer, static_cast<float>(i) * (size.y + kAnswerGap), size);
}

GameObject& answerColumn(platform::SceneKit& kit, GameObject& card, float top, int rows,
                         Vec2 size) {
  const float height = static_cast<float>(rows) * (size.y + kAnswerGap) - kAnswerGap;
  GameObject& column = kit.group(card, "OptionContainer", {0.5f, 0.5f}, {0, 0});
  placeFromTop(column, top, {size.x, height});
  return column;
}

// Stretches the object across its parent between the fractions from and to, and from
// bottom to top units above the parent's lower edge.
void placeAcross(GameObject& o, float from, float to, float bottom, float top) {
  auto& rect = *o.getComponent<platform::RectTransform>();
  rect.anchorMin = {from, 0};
  rect.anchorMax = {to, 0};
  rect.offsetMin = {0, bottom};
  rect.offsetMax = {0, top};
}

// A multiple-choice answer: its text on the left; on the right, once the player has chosen,
// the count of players who chose it ("Stats") over a track where the bar of their share
// ("Fill", kStatsWidth long for all of them) lies; "Play" marks an answer that takes an
// advert.
GameObject& multipleChoiceAnswer(platform::SceneKit& kit, GameObject& column, int i) {
  GameObject& answer = plateButton(kit, column, "Option" + std::to_string(i), {0.5f, 0.5f},
                                   kAnswerSize, palette::kPlate, 28)
                           .gameObject();
  placeAnswer(answer, i, kAnswerSize);
  auto& title = text(kit, answer, "AnswerTex", "", {0.5f, 0.5f}, kAnswerSize,
                     {30, palette::kInk, false, platform::TextAlign::Left});
  placeInset(title.gameObject(), 28, 6, kStatsWidth + 40, 6);

  const float statsFrom = 1 - (kStatsWidth + 20) / kAnswerSize.x;
  const float statsTo = 1 - 20 / kAnswerSize.x;
  constexpr float barBottom = 20, barTop = 32;
  // The track comes with the count, and the bar is drawn over it.
  auto& stats = text(kit, answer, "Stats", "0k", {0.5f, 0.5f}, kAnswerSize,
                     {30, palette::kInk, true, platform::TextAlign::Right});
  placeAcross(stats.gameObject(), statsFrom, statsTo, barTop + 4, kAnswerSize.y - 8);
  auto& track = kit.panel(stats.gameObject(), "Track", {0.5f, 0.5f}, {0, 0});
  auto& trackRect = *track.gameObject().getComponent<platform::RectTransform>();
  trackRect.anchorMin = {0, 0};
  trackRect.anchorMax = {1, 0};
  trackRect.offsetMin = {0, barBottom - barTop - 4};
  trackRect.offsetMax = {0, -4};
  track.color = palette::kInk.withAlpha(0.1f);
  track.cornerRadius = (barTop - barBottom) / 2;
  track.blocksPresses = false;
  stats.gameObject().setActive(false);

  auto& fill = kit.panel(answer, "Fill", {0.5f, 0.5f}, {0, 0});
  placeAcross(fill.gameObject(), statsFrom, statsTo, barBottom, barTop);
  fill.color = palette::kPrimary;
  fill.cornerRadius = (barTop - barBottom) / 2;
  fill.blocksPresses = false;
  fill.gameObject().setActive(false);

  auto& play = kit.panel(answer, "Play", {1 - 56 / kAnswerSize.x, 0.5f}, {72, 72});
  play.color = palette::kReward;
  play.cornerRadius = 36;
  play.blocksPresses = false;
  text(kit, play.gameObject(), "Mark", "▶", {0.5f, 0.5f}, {72, 72},
       {32, platform::Color::white(), true});
  answer.setActive(false);
  return answer;
}

// A yes or a no design of a text answer: a coloured plate with its title in white.
GameObject& textAnswer(platform::SceneKit& kit, GameObject& column, std::string name, int row,
                       platform::Color plate) {
  constexpr Vec2 size{kContentWidth, 112};
  GameObject& answer =
      plateButton(kit, column, std::move(name), {0.5f, 0.5f}, size, plate, size.y / 2).gameObject();
  placeAnswer(answer, row, size);
  auto& title =
      text(kit, answer, "AnswerTex", "", {0.5f, 0.5f}, size, {32, platform::Color::white(), true});
  placeInset(title.gameObject(), 36, 6, 36, 6);
  answer.setActive(false);
  return answer;
}

}  // namespace

GameObject& buildQuestionUI(platform::SceneKit& kit, GameObject& canvas, std::string name,
                            bool withPicture) {
  GameObject& screen = screenObject(kit, canvas, std::move(name));
  auto& ui = screen.addComponent<Vantorel::Managers::QuestionUIController>();
  ui.DiligenceTexture = personalityIcon(PersonalityType::Diligence);
  ui.KindnessTexture = personalityIcon(PersonalityType::Kindness);
  ui.SociabilityTexture = personalityIcon(PersonalityType::Sociability);
  ui.PunishmentTexture = personalityIcon(PersonalityType::Punishment);
  // Below the badge and the title: the picture, then the answers.
  constexpr Vec2 picture{512, 288};
  constexpr float pictureTop = 216;
  const float optionsTop = withPicture ? pictureTop + picture.y + 20 : 220;
  const float cardHeight =
      optionsTop + kAnswerSlots * (kAnswerSize.y + kAnswerGap) - kAnswerGap + 32;
  // Low enough that the badge clears the top bar.
  GameObject& panel =
      card(kit, screen, "PanelForPunch", {0.5f, 0.43f}, {kCardWidth, cardHeight}).gameObject();
  ui.PanelForPunch = &panel;
  ui.PersonalityBadge = &ring(kit, panel, "PersonalityBadge", {0.5f, 1}, 124);
  ui.PersonalityTypeSlot =
      &kit.image(*ui.PersonalityBadge, "PersonalityTypeSlot",
                 personalityIcon(PersonalityType::Diligence), {0.5f, 0.5f}, {88, 88});
  ui.TitleText = &text(kit, panel, "TitleText", "", {0.5f, 0.5f}, {0, 0}, kTitle);
  placeFromTop(ui.TitleText->gameObject(), 72, {kContentWidth, 136});
  if (withPicture) {
    ui.ImageSlot = &kit.image(panel, "ImageSlot", {}, {0.5f, 0.5f}, {0, 0});
    ui.ImageSlot->cornerRadius = 24;
    placeFromTop(ui.ImageSlot->gameObject(), pictureTop, picture);
  }
  ui.OptionContainer = &answerColumn(kit, panel, optionsTop, kAnswerSlots, kAnswerSize);
  for (int i = 0; i < kAnswerSlots; ++i)
    ui.OriginalOptions.push_back(&multipleChoiceAnswer(kit, *ui.OptionContainer, i));
  return screen;
}

GameObject& buildEmojiQuestionUI(platform::SceneKit& kit, GameObject& canvas, std::string name) {
  GameObject& screen = screenObject(kit, canvas, std::move(name));
  auto& ui = screen.addComponent<Vantorel::Managers::EmojiQuestionUIController>();
  constexpr Vec2 tile{236, 236};
  constexpr float gap = 28;
  GameObject& panel =
      card(kit, screen, "PanelForPunch", {0.5f, 0.5f}, {kCardWidth, 820}).gameObject();
  ui.PanelForPunch = &panel;
  ui.TitleText = &text(kit, panel, "TitleText", "", {0.5f, 0.5f}, {0, 0}, kTitle);
  placeFromTop(ui.TitleText->gameObject(), 44, {kContentWidth, 150});
  ui.OptionContainer = &kit.group(panel, "OptionContainer", {0.5f, 0.5f}, {0, 0});
  placeFromTop(*ui.OptionContainer, 220, {2 * tile.x + gap, 2 * tile.y + gap});
  for (int i = 0; i < kAnswerSlots; ++i) {
    const Vec2 at{i % 2 == 0 ? 0.25f : 0.75f, i < 2 ? 0.75f : 0.25f};
    GameObject& answer = plateButton(kit, *ui.OptionContainer, "Option" + std::to_string(i),
                                     {0.5f, 0.5f}, tile, palette::kPlate, 40)
                             .gameObject();
    answer.getComponent<platform::RectTransform>()->setCentered(at, tile);
    kit.image(answer, "Image", {}, {0.5f, 0.5f}, {144, 144}).blocksPresses = false;
    answer.setActive(false);
    ui.OriginalOptions.push_back(&answer);
  }
  placeFromTop(
      text(kit, panel, "Hint", "Tap your answer", {0.5f, 0.5f}, {0, 0}, kBody).gameObject(), 738,
      {kContentWidth, 48});
  return screen;
}

GameObject& buildYesNoQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "YesNoQuestionUI");
  auto& ui = screen.addComponent<Vantorel::Managers::YesNoQuestionUIController>();
  GameObject& panel =
      card(kit, screen, "PanelForPunch", {0.5f, 0.5f}, {kCardWidth, 860}).gameObject();
  ui.PanelForPunch = &panel;
  ui.TitleText = &text(kit, panel, "TitleText", "", {0.5f, 0.5f}, {0, 0}, kTitle);
  placeFromTop(ui.TitleText->gameObject(), 44, {kContentWidth, 140});
  // A question without a picture shows the thinking sign that the picture covers otherwise.
  auto& sign = kit.panel(panel, "Sign", {0.5f, 0.5f}, {0, 0});
  sign.color = palette::kPlate;
  sign.cornerRadius = 140;
  placeFromTop(sign.gameObject(), 229, {280, 280});
  text(kit, sign.gameObject(), "Emoji", "🤔", {0.5f, 0.5f}, {280, 280}, {150});
  ui.ImageSlot = &kit.image(panel, "ImageSlot", {}, {0.5f, 0.5f}, {0, 0});
  ui.ImageSlot->cornerRadius = 24;
  placeFromTop(ui.ImageSlot->gameObject(), 200, {kContentWidth, 338});
  ui.OptionContainer = &answerColumn(kit, panel, 574, kTextAnswerSlots, {kContentWidth, 112});
  ui.OriginalYesOption =
      &textAnswer(kit, *ui.OptionContainer, "OriginalYesOption", 0, palette::kGood);
  ui.OriginalNoOption = &textAnswer(kit, *ui.OptionContainer, "OriginalNoOption", 1, palette::kBad);
  return screen;
}

GameObject& buildFireQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  // Low on the screen over a lightly dimmed world, so the fire stays in view above it.
  GameObject& screen = screenObject(kit, canvas, "FireQuestionUI", palette::kDim.withAlpha(0.15f));
  auto& ui = screen.addComponent<Vantorel::Managers::FireQuestionUIController>();
  GameObject& panel =
      card(kit, screen, "PanelForPunch", {0.5f, 0.25f}, {kCardWidth, 470}).gameObject();
  ui.PanelForPunch = &panel;
  placeFromTop(text(kit, panel, "Heading", "🔥 Fire in the hallway! 🔥", {0.5f, 0.5f}, {0, 0},
                    {40, palette::kBad, true})
                   .gameObject(),
               36, {kContentWidth, 64});
  placeFromTop(text(kit, panel, "Prompt", "Quick, what do you do?", {0.5f, 0.5f}, {0, 0}, kBody)
                   .gameObject(),
               104, {kContentWidth, 48});
  ui.OptionContainer = &answerColumn(kit, panel, 184, kTextAnswerSlots, {kContentWidth, 112});
  ui.OriginalYesOption =
      &textAnswer(kit, *ui.OptionContainer, "OriginalYesOption", 0, palette::kPrimary);
  ui.OriginalNoOption =
      &textAnswer(kit, *ui.OptionContainer, "OriginalNoOption", 1, palette::kQuiet);
  return screen;
}

}  // namespace screens
