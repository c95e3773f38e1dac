// The quiz rounds: a question page, then the offer (skip-by) or the ready and result pages
// (where-is).
#include <vector>

#include "data/ContentCheck.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/SceneKit.h"
#include "platform/Text.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "screens/SkipByQuestionUIController.h"
#include "screens/WhereIsQuestionUIController.h"

namespace screens {

namespace {

using platform::GameObject;
using platform::Vec2;

// The content is centred on the card, which leaves (660 - 600) / 2 = 30 units free on each side.
constexpr float kCardWidth = 660;
constexpr float kContentWidth = 600;
constexpr Vec2 kAnswerSize{kContentWidth, 100};
constexpr float kAnswerGap = 14;
// The answers a quiz question shows, and the most questions a where-is round holds: what the
// content checks hold the pack to.
constexpr int kQuizAnswers = static_cast<int>(data::kWhereIsShownOptions);
constexpr int kResultRows = static_cast<int>(data::kWhereIsResultRows);
// The title of quizCard ends at 30 + 96 = 126, so the pages start 24 units below it. A taller
// title needs a larger value here.
constexpr float kPagesTop = 150;

// A page of the card below its title; every page but the first starts hidden.
GameObject& page(platform::SceneKit& kit, GameObject& card, std::string name, bool shown) {
  GameObject& p = kit.group(card, std::move(name), {0.5f, 0.5f}, {0, 0});
  // The last inset is the top one. The pages of a card all get this same rectangle, so two pages
  // shown at once would lie over each other.
  placeInset(p, 0, 0, 0, kPagesTop);
  p.setActive(shown);
  return p;
}

// "2 / 3" on a small plate at the top of a question page.
platform::Text& progress(platform::SceneKit& kit, GameObject& questionPage) {
  auto& plate = kit.panel(questionPage, "ProgressPlate", {0.5f, 0.5f}, {0, 0});
  plate.color = palette::kPlate;
  // Half the plate's height of 56, which makes its ends fully round.
  plate.cornerRadius = 28;
  placeFromTop(plate.gameObject(), 0, {170, 56});
  return text(kit, plate.gameObject(), "ProgressText", "1 / 3", {0.5f, 0.5f}, {170, 56},
              {28, palette::kSoftInk, true});
}

// Three stacked answer plates, each with its title in "AnswerTex".
std::vector<GameObject*> answers(platform::SceneKit& kit, GameObject& parent, std::string name,
                                 float top) {
  GameObject& column = kit.group(parent, std::move(name), {0.5f, 0.5f}, {0, 0});
  // Each plate takes 100 + 14 = 114 units. Three of them start at 0, 114 and 228, and the column
  // is 342 high with the gap after the last one included.
  placeFromTop(column, top, {kContentWidth, kQuizAnswers * (kAnswerSize.y + kAnswerGap)});
  // Filled from top to bottom, so an index in the list is also a place in the column.
  std::vector<GameObject*> plates;
  for (int i = 0; i < kQuizAnswers; ++i) {
    GameObject& answer = plateButton(kit, column, "Option" + std::to_string(i), {0.5f, 0.5f},
                                     kAnswerSize, palette::kPlate, 28)
                             .gameObject();
    placeFromTop(answer, static_cast<float>(i) * (kAnswerSize.y + kAnswerGap), kAnswerSize);
    auto& title = text(kit, answer, "AnswerTex", "", {0.5f, 0.5f}, kAnswerSize, {30});
    // Leaves the title 540 by 88 units inside the 600 by 100 plate, so long answers keep clear of
    // the round corners.
    placeInset(title.gameObject(), 30, 6, 30, 6);
    plates.push_back(&answer);
  }
  return plates;
}

// A big emoji, a heading and a line of explanation, from `top` down an offer page; its two
// buttons go below.
constexpr float kOfferButtonsTop = 360;
void offerHeader(platform::SceneKit& kit, GameObject& p, float top, std::string emoji,
                 std::string heading, std::string body) {
  // With `top` at 0 the emoji takes 10 to 140, the heading 150 to 220 and the body 230 to 330.
  // That leaves 30 units before the buttons at kOfferButtonsTop, so a taller body means moving
  // that constant too.
  placeFromTop(text(kit, p, "Emoji", std::move(emoji), {0.5f, 0.5f}, {0, 0}, {96}).gameObject(),
               top + 10, {200, 130});
  placeFromTop(
      text(kit, p, "Heading", std::move(heading), {0.5f, 0.5f}, {0, 0}, kHeading).gameObject(),
      top + 150, {kContentWidth, 70});
  placeFromTop(text(kit, p, "Body", std::move(body), {0.5f, 0.5f}, {0, 0}, kBody).gameObject(),
               top + 230, {kContentWidth, 100});
}
void offerButtons(GameObject& get, GameObject& lose, float top) {
  placeFromTop(get, top + kOfferButtonsTop, kWideButton);
  // The second button starts 20 units below the end of the first, whatever height kWideButton has.
  placeFromTop(lose, top + kOfferButtonsTop + kWideButton.y + 20, kWideButton);
}

GameObject& quizCard(platform::SceneKit& kit, GameObject& screen, float height,
                     platform::Text*& title) {
  GameObject& panel = card(kit, screen, "Panel", {0.5f, 0.5f}, {kCardWidth, height}).gameObject();
  // The title is a child of the card and not of a page, so it stays in view when the pages switch.
  // The caller's pointer is filled in through the reference.
  title = &text(kit, panel, "TitleText", "", {0.5f, 0.5f}, {0, 0}, kTitle);
  placeFromTop(title->gameObject(), 30, {kContentWidth, 96});
  return panel;
}

platform::Text& questionText(platform::SceneKit& kit, GameObject& page, float top, float height) {
  auto& question = text(kit, page, "QuestionText", "", {0.5f, 0.5f}, {0, 0}, {34});
  placeFromTop(question.gameObject(), top, {kContentWidth, height});
  return question;
}

}  // namespace

GameObject& buildSkipByQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "SkipByQuestionUI");
  auto& ui = screen.addComponent<Vantorel::Managers::SkipByQuestionUIController>();
  // A card of 800 leaves 800 - 150 = 650 units for its pages. The answers below start at 250 and,
  // at 342 for three, end at 592.
  GameObject& panel = quizCard(kit, screen, 800, ui.TitleText);

  GameObject& questions = page(kit, panel, "QuestionUI", true);
  // openRound takes a missing QuestionUI as a sign that the screen was never laid out and throws,
  // so this must be set.
  ui.QuestionUI = &questions;
  ui.ProgressText = &progress(kit, questions);
  ui.QuestionText = &questionText(kit, questions, 76, 150);
  ui.OriginalOptions = answers(kit, questions, "OptionContainer", 250);
  // Looked up by name, so the string must match the one given to answers() above.
  ui.OptionContainer = questions.findChild("OptionContainer");
  // The first answer is the template; the others show where its copies go.
  for (GameObject* answer : ui.OriginalOptions) answer->setActive(false);

  // Starts hidden, the same state openRound restores at each opening.
  GameObject& result = page(kit, panel, "ResultUI", false);
  ui.ResultUI = &result;
  offerHeader(kit, result, 0, "🎉", "Quiz complete!",
              "Watch a short video to skip 20 steps ahead, or walk on 4 steps.");
  // The 20 and the 4 are only words in the body and on the buttons. No step count is passed to the
  // controller here, so a change of the numbers has to be made on both sides.
  ui.GetItButton = &rewardButton(kit, result, "GetItButton", "Skip 20 steps", {0.5f, 0.5f});
  ui.LoseItButton =
      &button(kit, result, "LoseItButton", "Walk 4 steps", {0.5f, 0.5f}, palette::kPrimary);
  offerButtons(ui.GetItButton->gameObject(), ui.LoseItButton->gameObject(), 0);
  return screen;
}

GameObject& buildWhereIsQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "WhereIsQuestionUI");
  auto& ui = screen.addComponent<Vantorel::Managers::WhereIsQuestionUIController>();
  GameObject& panel = quizCard(kit, screen, 1070, ui.TitleText);
  // quizCard centres the card; this moves it below the top bar. The height is given in both calls
  // and has to stay the same in both.
  placeFromTop(panel, kBelowTopBar, {kCardWidth, 1070});

  GameObject& questions = page(kit, panel, "QuestionUI", true);
  ui.QuestionUI = &questions;
  ui.ProgressText = &progress(kit, questions);
  ui.QuestionText = &questionText(kit, questions, 70, 110);
  ui.ImageSlot = &kit.image(questions, "ImageSlot", {}, {0.5f, 0.5f}, {0, 0});
  ui.ImageSlot->cornerRadius = 24;
  ui.ImageSlot->color = palette::kCard;
  // 600 by 338 is close to 16:9 (600 * 9 / 16 = 337.5). The picture ends at 528, 22 units above
  // the answers, and three answers end at 892 of the page's 920.
  placeFromTop(ui.ImageSlot->gameObject(), 190, {kContentWidth, 338});
  ui.OriginalOptions = answers(kit, questions, "OriginalOptions", 550);

  // openRound switches only the question and result pages, so showing and hiding this one is left
  // to the where-is controller.
  GameObject& ready = page(kit, panel, "ReadyUI", false);
  ui.ReadyUI = &ready;
  // The ready page stands in the middle of the tall card.
  constexpr float readyTop = 120;
  offerHeader(kit, ready, readyTop, "🗺️", "All done!",
              "Want to see how many places you got right?");
  ui.YesButton = &rewardButton(kit, ready, "YesButton", "Show my results", {0.5f, 0.5f});
  ui.NoButton = &button(kit, ready, "NoButton", "No, thanks", {0.5f, 0.5f}, palette::kQuiet);
  // Must get the same offset as offerHeader, or the buttons would drift from the text: here they
  // start at 120 + 360 = 480.
  offerButtons(ui.YesButton->gameObject(), ui.NoButton->gameObject(), readyTop);

  GameObject& result = page(kit, panel, "ResultUI", false);
  ui.ResultUI = &result;
  ui.ResultImage = &kit.rawImage(result, "ResultImage", {}, {0.5f, 0.5f}, {0, 0});
  placeFromTop(ui.ResultImage->gameObject(), 0, {150, 150});
  // Room for a title of two lines.
  ui.ResultTitle = &text(kit, result, "ResultTitle", "", {0.5f, 0.5f}, {0, 0}, kHeading);
  placeFromTop(ui.ResultTitle->gameObject(), 160, {kContentWidth, 116});
  GameObject& rows = kit.group(result, "ResultOriginalOptions", {0.5f, 0.5f}, {0, 0});
  constexpr Vec2 rowSize{kContentWidth, 76};
  // Each row takes 76 + 10 = 86 units. The rows start at 290 and the continue button at 760, so
  // five rows (430) fit, while a sixth would reach 806 and run under the button.
  placeFromTop(rows, 290, {kContentWidth, kResultRows * (rowSize.y + 10)});
  for (int i = 0; i < kResultRows; ++i) {
    auto& row = kit.panel(rows, "Row" + std::to_string(i), {0.5f, 0.5f}, {0, 0});
    row.color = palette::kPlate;
    row.cornerRadius = 24;
    placeFromTop(row.gameObject(), static_cast<float>(i) * (rowSize.y + 10), rowSize);
    // The anchor is a fraction of the row: 48 / 600 = 0.08 puts the icon's centre 48 units from
    // the left. At 52 wide it covers 22 to 74, and the answer's text starts at 92.
    kit.rawImage(row.gameObject(), "Icon", {}, {48 / rowSize.x, 0.5f}, {52, 52});
    auto& answer = text(kit, row.gameObject(), "AnswerTex", "", {0.5f, 0.5f}, rowSize,
                        {28, palette::kInk, true, platform::TextAlign::Left});
    placeInset(answer.gameObject(), 92, 4, 24, 4);
    ui.ResultOriginalOptions.push_back(&row.gameObject());
  }
  ui.CorrectColor = palette::kGood;
  ui.WrongColor = palette::kBad;
  ui.CorrectIcon = {"emoji-smile"};
  ui.WrongIcon = {"emoji-sweat"};
  ui.ResultGood = {"emoji-crown"};
  ui.ResultNormal = {"emoji-cool"};
  ui.ResultBad = {"emoji-think"};
  ui.ContinueButton =
      &button(kit, result, "ContinueButton", "Continue", {0.5f, 0.5f}, palette::kPrimary);
  placeFromTop(ui.ContinueButton->gameObject(), 760, kWideButton);
  return screen;
}

}  // namespace screens
