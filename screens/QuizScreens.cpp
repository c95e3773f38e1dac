// The quiz rounds: a question page, then the offer (skip-by) or the ready and result pages
// (where-is).
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "platform/SceneKit.h"
#include "screens/ScreenLayouts.h"
#include "screens/ScreenParts.h"
#include "screens/SkipByQuestionUIController.h"
#include "screens/WhereIsQuestionUIController.h"

namespace screens {

namespace {

using platform::GameObject;
using platform::Vec2;

constexpr float kCardWidth = 660;
constexpr float kContentWidth = 600;
constexpr Vec2 kAnswerSize{kContentWidth, 100};
constexpr float kAnswerGap = 14;
constexpr int kQuizAnswers = 3;  // the answers a quiz question shows
constexpr int kResultRows = 5;   // the most questions a where-is round holds
constexpr float kPagesTop = 150;

// A page of the card below its title; every page but the first starts hidden.
GameObject& page(platform::SceneKit& kit, GameObject& card, std::string name, bool shown) {
  GameObject& p = kit.group(card, std::move(name), {0.5f, 0.5f}, {0, 0});
  placeInset(p, 0, 0, 0, kPagesTop);
  p.setActive(shown);
  return p;
}

// "2 / 3" on a small plate at the top of a question page.
void progress(platform::SceneKit& kit, GameObject& questionPage) {
  auto& plate = kit.panel(questionPage, "ProgressPlate", {0.5f, 0.5f}, {0, 0});
  plate.color = palette::kPlate;
  plate.cornerRadius = 28;
  placeFromTop(plate.gameObject(), 0, {170, 56});
  text(kit, plate.gameObject(), "ProgressText", "1 / 3", {0.5f, 0.5f}, {170, 56},
       {28, palette::kSoftInk, true});
}

// Three stacked answer plates, each with its title in "AnswerTex".
void answers(platform::SceneKit& kit, GameObject& parent, std::string name, float top) {
  GameObject& column = kit.group(parent, std::move(name), {0.5f, 0.5f}, {0, 0});
  placeFromTop(column, top, {kContentWidth, kQuizAnswers * (kAnswerSize.y + kAnswerGap)});
  for (int i = 0; i < kQuizAnswers; ++i) {
    GameObject& answer = plateButton(kit, column, "Option" + std::to_string(i), {0.5f, 0.5f},
                                     kAnswerSize, palette::kPlate, 28)
                             .gameObject();
    placeFromTop(answer, static_cast<float>(i) * (kAnswerSize.y + kAnswerGap), kAnswerSize);
    auto& title = text(kit, answer, "AnswerTex", "", {0.5f, 0.5f}, kAnswerSize, {30});
    placeInset(title.gameObject(), 30, 6, 30, 6);
  }
}

// A big emoji, a heading and a line of explanation at the top of an offer page.
void offerHeader(platform::SceneKit& kit, GameObject& p, std::string emoji, std::string heading,
                 std::string body) {
  placeFromTop(text(kit, p, "Emoji", std::move(emoji), {0.5f, 0.5f}, {0, 0}, {96}).gameObject(), 10,
               {200, 130});
  placeFromTop(
      text(kit, p, "Heading", std::move(heading), {0.5f, 0.5f}, {0, 0}, kHeading).gameObject(), 150,
      {kContentWidth, 70});
  placeFromTop(text(kit, p, "Body", std::move(body), {0.5f, 0.5f}, {0, 0}, kBody).gameObject(), 230,
               {kContentWidth, 100});
}

GameObject& quizCard(platform::SceneKit& kit, GameObject& screen, float height) {
  GameObject& panel = card(kit, screen, "Panel", {0.5f, 0.5f}, {kCardWidth, height}).gameObject();
  placeFromTop(text(kit, panel, "TitleText", "", {0.5f, 0.5f}, {0, 0}, kTitle).gameObject(), 30,
               {kContentWidth, 96});
  return panel;
}

}  // namespace

GameObject& buildSkipByQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "SkipByQuestionUI");
  screen.addComponent<Vantorel::Managers::SkipByQuestionUIController>();
  GameObject& panel = quizCard(kit, screen, 800);

  GameObject& questions = page(kit, panel, "QuestionUI", true);
  progress(kit, questions);
  placeFromTop(text(kit, questions, "QuestionText", "", {0.5f, 0.5f}, {0, 0}, {34}).gameObject(),
               76, {kContentWidth, 150});
  answers(kit, questions, "OptionContainer", 250);
  // Only the first answer is the template; the others show where copies go.
  for (GameObject* answer : questions.findChild("OptionContainer")->children())
    answer->setActive(false);

  GameObject& result = page(kit, panel, "ResultUI", false);
  offerHeader(kit, result, "🎉", "Quiz complete!",
              "Watch a short video to skip 20 steps ahead, or walk on 4 steps.");
  placeFromTop(rewardButton(kit, result, "GetItButton", "Skip 20 steps", {0.5f, 0.5f}).gameObject(),
               360, kWideButton);
  placeFromTop(button(kit, result, "LoseItButton", "Walk 4 steps", {0.5f, 0.5f}, palette::kPrimary)
                   .gameObject(),
               504, kWideButton);
  return screen;
}

GameObject& buildWhereIsQuestionUI(platform::SceneKit& kit, GameObject& canvas) {
  GameObject& screen = screenObject(kit, canvas, "WhereIsQuestionUI");
  screen.addComponent<Vantorel::Managers::WhereIsQuestionUIController>();
  GameObject& panel = quizCard(kit, screen, 1070);

  GameObject& questions = page(kit, panel, "QuestionUI", true);
  progress(kit, questions);
  placeFromTop(text(kit, questions, "QuestionText", "", {0.5f, 0.5f}, {0, 0}, {34}).gameObject(),
               70, {kContentWidth, 110});
  auto& picture = kit.image(questions, "ImageSlot", {}, {0.5f, 0.5f}, {0, 0});
  picture.cornerRadius = 24;
  picture.color = palette::kCard;
  placeFromTop(picture.gameObject(), 190, {kContentWidth, 338});
  answers(kit, questions, "OriginalOptions", 550);

  GameObject& ready = page(kit, panel, "ReadyUI", false);
  offerHeader(kit, ready, "🗺️", "All done!", "Want to see how many places you got right?");
  placeFromTop(rewardButton(kit, ready, "YesButton", "Show my results", {0.5f, 0.5f}).gameObject(),
               360, kWideButton);
  placeFromTop(
      button(kit, ready, "NoButton", "No, thanks", {0.5f, 0.5f}, palette::kQuiet).gameObject(), 504,
      kWideButton);

  GameObject& result = page(kit, panel, "ResultUI", false);
  auto& image = kit.rawImage(result, "ResultImage", {}, {0.5f, 0.5f}, {0, 0});
  placeFromTop(image.gameObject(), 0, {320, 180});
  placeFromTop(text(kit, result, "ResultTitle", "", {0.5f, 0.5f}, {0, 0}, kHeading).gameObject(),
               196, {kContentWidth, 70});
  GameObject& rows = kit.group(result, "ResultOriginalOptions", {0.5f, 0.5f}, {0, 0});
  constexpr Vec2 rowSize{kContentWidth, 76};
  placeFromTop(rows, 280, {kContentWidth, kResultRows * (rowSize.y + 10)});
  for (int i = 0; i < kResultRows; ++i) {
    auto& row = kit.panel(rows, "Row" + std::to_string(i), {0.5f, 0.5f}, {0, 0});
    row.color = palette::kPlate;
    row.cornerRadius = 24;
    placeFromTop(row.gameObject(), static_cast<float>(i) * (rowSize.y + 10), rowSize);
    kit.rawImage(row.gameObject(), "Icon", {}, {48 / rowSize.x, 0.5f}, {52, 52});
    auto& answer = text(kit, row.gameObject(), "AnswerTex", "", {0.5f, 0.5f}, rowSize,
                        {28, palette::kInk, false, platform::TextAlign::Left});
    placeInset(answer.gameObject(), 92, 4, 24, 4);
  }
  placeFromTop(button(kit, result, "ContinueButton", "Continue", {0.5f, 0.5f}, palette::kPrimary)
                   .gameObject(),
               730, kWideButton);
  return screen;
}

}  // namespace screens
