// The emoji screen (also the find-the-different screen), on its own layout against the fake
// level run: picture answers, the answer handed back 1.3 s after the first press, frame by
// frame, and one answer per opening.
#include <gtest/gtest.h>

#include "ChoiceScreenFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/EmojiQuestionUIController.h"
#include "screens/ScreenLayouts.h"

namespace {

using platform::GameObject;
using testing_support::ChoiceScreenFixture;
using Vantorel::Managers::EmojiQuestionUIController;
using Vantorel::Models::Option;
using Strings = std::vector<std::string>;

// The game clock runs at 60 frames a second, and 1.3 times 60 is 78.
constexpr int kHandBackFrames = 78;  // 1.3 s

// The screen is built once per test but stays unopened until open is called, so a test can change
// the surroundings first.
class EmojiScreen : public ChoiceScreenFixture {
 protected:
  EmojiScreen()
      : screen(screens::buildEmojiQuestionUI(kit, *canvas, "EmojiQuestionUI")),
        ui(*screen.getComponent<EmojiQuestionUIController>()) {}

  // Answers are titled a1, a2 and so on by position, which is how the expected calls name them.
  // The options must be in place before the screen is activated, and the answers are collected one
  // frame later. Calling it again starts the titles from a1.
  std::vector<GameObject*> open(std::vector<std::string> emoji) {
    ui.QuestionTitle = "Shown title";
    ui.Options.clear();
    for (std::size_t i = 0; i < emoji.size(); ++i) {
      Option o = option("a" + std::to_string(i + 1));
      o.Emoji = {emoji[i]};
      ui.Options.push_back(o);
    }
    screen.setActive(true);
    frames(1);
    return answersOf(screen);
  }

  // Must stay declared before ui, because members are initialised in declaration order and ui is
  // looked up on this screen.
  GameObject& screen;
  EmojiQuestionUIController& ui;
};

TEST_F(EmojiScreen, AnOpeningShowsTheTitleAndEachAnswersEmojiInItsSlot) {
  const auto answers = open({"emoji-banana", "emoji-abacus", "emoji-angry"});
  EXPECT_EQ(ui.TitleText->text, "Shown title");
  ASSERT_EQ(answers.size(), 3u);
  const Strings emoji = {"emoji-banana", "emoji-abacus", "emoji-angry"};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i]->findChild("Image")->getComponent<platform::Image>()->picture.id,
              emoji[i]);
    const auto& at = *answers[i]->getComponent<platform::RectTransform>();
    // The originals serve as templates and mark the grid cells: answer i takes the anchors of
    // original i, while the originals themselves stay hidden.
    const auto& slot = *ui.OriginalOptions[i]->getComponent<platform::RectTransform>();
    EXPECT_EQ(at.anchorMin, slot.anchorMin) << "answer " << i << " stands in its grid cell";
  }
  for (GameObject* original : ui.OriginalOptions) EXPECT_FALSE(original->activeSelf());
}

TEST_F(EmojiScreen, TheFirstPressLocksTheOthersAndAnswersOnceAfterOnePointThreeSeconds) {
  const auto answers = open({"emoji-banana", "emoji-abacus"});
  tap(*answers[0]);
  EXPECT_EQ(takePlays(), Strings{"SelectionFeedBack"});
  EXPECT_FALSE(answers[1]->getComponent<platform::Button>()->interactable());
  // The chosen answer is not locked like the others, so a repeated tap on it has to be turned away
  // by the screen itself.
  EXPECT_TRUE(answers[0]->getComponent<platform::Button>()->interactable());
  EXPECT_NE(answers[0]->getComponent<platform::Image>()->color,
            answers[1]->getComponent<platform::Image>()->color)
      << "the chosen answer stands out while the screen waits";

  frames(30);
  tap(*answers[0]);  // the chosen one again: no second feedback, no second answer
  EXPECT_TRUE(takePlays().empty());
  // The 30 frames already run are part of the 32 taken off, leaving 46. The repeated tap must not
  // start the wait again, or the answer would miss the frame checked next.
  frames(kHandBackFrames - 32);
  EXPECT_TRUE(run->calls.empty()) << "one frame early";
  frames(1);
  EXPECT_EQ(takePlays(), Strings{"EmojiSelectionFeedBack"});
  EXPECT_EQ(run->calls, Strings{"SetQuestionAnswer(a1, screen)"});

  // Two more full waits pass with the screen still open, enough for a repeated hand back to show.
  frames(2 * kHandBackFrames);  // the fake leaves the screen open
  EXPECT_EQ(run->calls.size(), 1u);
}

TEST_F(EmojiScreen, TheNextOpeningReplacesTheAnswersAndTakesAnAnswerAgain) {
  const auto first = open({"emoji-banana", "emoji-abacus"});
  tap(*first[1]);
  frames(kHandBackFrames);
  screen.setActive(false);
  frames(1);
  const auto second = open({"emoji-angry"});
  ASSERT_EQ(second.size(), 1u);
  // The container holds the hidden originals and one new answer, so the two from the first opening
  // are gone.
  EXPECT_EQ(ui.OptionContainer->childCount(), ui.OriginalOptions.size() + 1);
  tap(*second[0]);
  frames(kHandBackFrames);
  // The first opening was answered with its second option, a2. The second has a single option,
  // titled a1 again, and its call shows that the lock from the first was lifted.
  EXPECT_EQ(run->calls,
            (Strings{"SetQuestionAnswer(a2, screen)", "SetQuestionAnswer(a1, screen)"}));
}

TEST_F(EmojiScreen, WithoutALevelRunAPressDoesNothing) {
  // The frame after this lets the destruction take effect before the screen opens.
  engine.destroy(run->gameObject());
  frames(1);
  const auto answers = open({"emoji-banana", "emoji-abacus"});
  tap(*answers[0]);
  frames(kHandBackFrames);
  EXPECT_TRUE(takePlays().empty());
  // The other answer can still be pressed, so the tap did not lock the screen for an answer nobody
  // would receive.
  EXPECT_TRUE(answers[1]->getComponent<platform::Button>()->canBePressed());
}

}  // namespace
