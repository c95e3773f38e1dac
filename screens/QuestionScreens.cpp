// The choice screens: multiple choice (with and without a picture), emoji and
// find-the-different, yes/no, and the fire.
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneKit.h"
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
constexpr int kAnswerSlots = 4;  // the most answers a question shows
constexpr Vec2 kAnswerSize{kContentWidth, 100};
constexpr float kAnswerGap = 14;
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

// A multiple-choice answer: its text on the left; on the right the share of players who chose
// it ("Fill", a bar with a full travel of kStatsWidth) and their count ("Stats"), both shown
// once the player has chosen; "Play" marks an answer that takes an advert.
GameObject& multipleChoiceAnswer(platform::SceneKit& kit, GameObject& column, int i) {
  GameObject& answer = plateButton(kit, column, "Option" + std::to_string(i), {0.5f, 0.5f},
                                   kAnswerSize, palette::kPlate, 28)
                           .gameObject();
  placeAnswer(answer, i, kAnswerSize);
  auto& title = text(kit, answer, "AnswerTex", "", {0.5f, 0.5f}, kAnswerSize,
                     {30, palette::kInk, false, platform::TextAlign::Left});
  placeInset(title.gameObject(), 30, 6, kStatsWidth + 24, 6);

  const float statsFrom = 1 - (kStatsWidth + 12) / kAnswerSize.x;
  const float statsTo = 1 - 12 / kAnswerSize.x;
  auto& fill = kit.panel(answer, "Fill", {0.5f, 0.5f}, {0, 0});
  auto& fillRect = *fill.gameObject().getComponent<platform::RectTransform>();
  fillRect.anchorMin = {statsFrom, 0};
  fillRect.anchorMax = {statsTo, 1};
  fillRect.offsetMin = {0, 16};
  fillRect.offsetMax = {0, -16};
  fill.color = palette::kPrimary.withAlpha(0.35f);
  fill.cornerRadius = 20;
  fill.gameObject().setActive(false);

  auto& stats = text(kit, answer, "Stats", "0k", {0.5f, 0.5f}, kAnswerSize,
                     {30, palette::kInk, true, platform::TextAlign::Right});
  auto& statsRect = *stats.gameObject().getComponent<platform::RectTransform>();
  statsRect.anchorMin = fillRect.anchorMin;
  statsRect.anchorMax = fillRect.anchorMax;
  statsRect.offsetMin = {0, 0};
  statsRect.offsetMax = {-16, 0};
  stats.gameObject().setActive(false);

  auto& play = kit.panel(answer, "Play", {1 - 56 / kAnswerSize.x, 0.5f}, {72, 72});
  play.color = palette::kReward;
  play.cornerRadius = 36;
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
  screen.addComponent<Vantorel::Managers::QuestionUIController>();
  const float pictureHeight = withPicture ? 338 + 24 : 0;
  const float optionsTop = 220 + pictureHeight;
  const float cardHeight =
      optionsTop + kAnswerSlots * (kAnswerSize.y + kAnswerGap) - kAnswerGap + 36;
  GameObject& panel =
      card(kit, screen, "PanelForPunch", {0.5f, 0.47f}, {kCardWidth, cardHeight}).gameObject();
  GameObject& badge = ring(kit, panel, "Badge", {0.5f, 1}, 124);
  kit.image(badge, "PersonalityTypeSlot", personalityIcon(PersonalityType::Diligence), {0.5f, 0.5f},
            {88, 88});
  placeFromTop(text(kit, panel, "TitleText", "", {0.5f, 0.5f}, {0, 0}, kTitle).gameObject(), 72,
               {kContentWidth, 136});
  if (withPicture) {
    auto& picture = kit.image(panel, "ImageSlot", {}, {0.5f, 0.5f}, {0, 0});
    picture.cornerRadius = 24;
    placeFromTop(picture.gameObject(), 220, {kContentWidth, 338});
  }
  GameObject& column = answerColumn(kit, panel, optionsTop, kAnswerSlots, kAnswerSize);
  for (int i = 0; i < kAnswerSlots; ++i) multipleChoiceAnswer(kit, column, i);
  return screen;
}

GameObject& buildEmojiQuestionUI(platform::SceneKit& kit, GameObject& canvas, std::string name) {
  GameObject& screen = screenObject(kit, canvas, std::move(name));
  screen.addComponent<Vantorel::Managers::EmojiQuestionUIController>();
  constexpr Vec2 tile{236, 236};
  constexpr float gap = 28;
  GameObject& panel =
      card(kit, screen, "PanelForPunch", {0.5f, 0.5f}, {kCardWidth, 820}).gameObject();
  placeFromTop(text(kit, panel, "TitleText", "", {0.5f, 0.5f}, {0, 0}, kTitle).gameObject(), 44,
               {kContentWidth, 150});
  GameObject& grid = kit.group(panel, "OptionContainer", {0.5f, 0.5f}, {0, 0});
  placeFromTop(grid, 220, {2 * tile.x + gap, 2 * tile.y + gap});
  for (int i = 0; i < kAnswerSlots; ++i) {
    const Vec2 at{i % 2 == 0 ? 0.25f : 0.75f, i < 2 ? 0.75f : 0.25f};
    GameObject& answer = plateButton(kit, grid, "Option" + std::to_string(i), {0.5f, 0.5f}, tile,
                                     palette::kPlate, 40)
                             .gameObject();
    auto& rect = *answer.getComponent<platform::RectTransform>();
    rect.setCentered(at, tile);
    kit.image(answer, "Image", {}, {0.5f, 0.5f}, {144, 144});
    answer.setActive(false);
  }
  placeFromTop(
      text(kit, panel, "Hint", "Tap your answer", {0.5f, 0.5f}, {0, 0}, kBody).gameObject(), 738,
      {kContentWidth, 48});
  return screen;
}

GameObject& buildYesNoQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "YesNoQuestionUI");
  screen.addComponent<Vantorel::Managers::YesNoQuestionUIController>();
  GameObject& panel =
      card(kit, screen, "PanelForPunch", {0.5f, 0.5f}, {kCardWidth, 860}).gameObject();
  placeFromTop(text(kit, panel, "TitleText", "", {0.5f, 0.5f}, {0, 0}, kTitle).gameObject(), 44,
               {kContentWidth, 140});
  // An empty slot stays white on the white card: no picture, no frame.
  auto& picture = kit.image(panel, "ImageSlot", {}, {0.5f, 0.5f}, {0, 0});
  picture.cornerRadius = 24;
  picture.color = palette::kCard;
  placeFromTop(picture.gameObject(), 200, {kContentWidth, 338});
  GameObject& column = answerColumn(kit, panel, 574, 2, {kContentWidth, 112});
  textAnswer(kit, column, "OriginalYesOption", 0, palette::kGood);
  textAnswer(kit, column, "OriginalNoOption", 1, palette::kBad);
  return screen;
}

GameObject& buildFireQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  // Low on the screen over a lightly dimmed world, so the fire stays in view above it.
  GameObject& screen = screenObject(kit, canvas, "FireQuestionUI", palette::kDim.withAlpha(0.15f));
  screen.addComponent<Vantorel::Managers::FireQuestionUIController>();
  GameObject& panel =
      card(kit, screen, "PanelForPunch", {0.5f, 0.25f}, {kCardWidth, 470}).gameObject();
  placeFromTop(text(kit, panel, "Heading", "🔥 Fire in the hallway! 🔥", {0.5f, 0.5f}, {0, 0},
                    {40, palette::kBad, true})
                   .gameObject(),
               36, {kContentWidth, 64});
  placeFromTop(text(kit, panel, "Prompt", "Quick, what do you do?", {0.5f, 0.5f}, {0, 0}, kBody)
                   .gameObject(),
               104, {kContentWidth, 48});
  GameObject& column = answerColumn(kit, panel, 184, 2, {kContentWidth, 112});
  textAnswer(kit, column, "OriginalYesOption", 0, palette::kPrimary);
  textAnswer(kit, column, "OriginalNoOption", 1, palette::kQuiet);
  return screen;
}

}  // namespace screens
