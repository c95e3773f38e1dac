// The yes/no and fire screens, on their own layouts against the fake level run: the two
// designs taking turns from the yes design at every opening, the answer handed back at the
// press, and one answer per opening.
#include <gtest/gtest.h>

#include <functional>

#include "ChoiceScreenFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/FireQuestionUIController.h"
#include "screens/ScreenLayouts.h"
#include "screens/YesNoQuestionUIController.h"

namespace {

using platform::GameObject;
using testing_support::ChoiceScreenFixture;
using Vantorel::Managers::FireQuestionUIController;
using Vantorel::Managers::YesNoQuestionUIController;
using Vantorel::Models::Option;
using Strings = std::vector<std::string>;

// What the two screens have alike, to run the same cases on each.
struct TextScreen {
  // The name becomes the last part of the test names, so it has to be made of letters, digits or
  // underscores.
  const char* name;
  std::function<GameObject&(platform::SceneKit&, GameObject&)> build;
  std::function<void(GameObject&, std::vector<Option>)> setOptions;
  std::function<std::pair<GameObject*, GameObject*>(GameObject&)> designs;  // yes, no
  Strings playsAtPress;
};

// The controller type is known only in here. The lambdas take the plain screen object and fetch
// the controller from it, which lets one test body run on both screens without naming either
// class.
template <class Ui>
TextScreen textScreen(const char* name, GameObject& (*build)(platform::SceneKit&, GameObject&),
                      Strings playsAtPress) {
  return {name, build,
          [](GameObject& s, std::vector<Option> options) {
            s.getComponent<Ui>()->Options = std::move(options);
          },
          [](GameObject& s) {
            auto* ui = s.getComponent<Ui>();
            return std::pair{ui->OriginalYesOption, ui->OriginalNoOption};
          },
          std::move(playsAtPress)};
}

// The two rows differ in the play expected at the press: none for yes/no, one "SelectionFeedBack"
// for fire.
const TextScreen kScreens[] = {
    textScreen<YesNoQuestionUIController>("YesNo", screens::buildYesNoQuestionUI, {}),
    textScreen<FireQuestionUIController>("Fire", screens::buildFireQuestionUI,
                                         {"SelectionFeedBack"}),
};

class TextChoiceScreen : public ChoiceScreenFixture,
                         public ::testing::WithParamInterface<TextScreen> {
 protected:
  // The kit and the canvas belong to the base fixture, so they exist by the time this member is
  // bound.
  TextChoiceScreen() : screen(GetParam().build(kit, *canvas)) {}

  // The options are set while the screen is closed, because the answers are made from them at the
  // opening. One frame then runs before the answers are collected. Answer i has the key "a<i>",
  // counting from 1.
  std::vector<GameObject*> open(int answers) {
    std::vector<Option> options;
    for (int i = 1; i <= answers; ++i) options.push_back(option("a" + std::to_string(i)));
    GetParam().setOptions(screen, options);
    screen.setActive(true);
    frames(1);
    return answersOf(screen);
  }
  void close() {
    screen.setActive(false);
    frames(1);
  }
  // "yes" or "no": which design the answer was copied from, by its plate.
  std::string designOf(GameObject& answer) {
    // Compares plate colours with those of the two designs, which works only while the designs
    // differ in colour. "neither" means the plate was recoloured or came from somewhere else.
    const auto [yes, no] = GetParam().designs(screen);
    const platform::Color plate = answer.getComponent<platform::Image>()->color;
    if (plate == yes->getComponent<platform::Image>()->color) return "yes";
    if (plate == no->getComponent<platform::Image>()->color) return "no";
    return "neither";
  }
  Strings designsOf(const std::vector<GameObject*>& answers) {
    Strings found;
    for (GameObject* answer : answers) found.push_back(designOf(*answer));
    return found;
  }

  GameObject& screen;
};

TEST_P(TextChoiceScreen, TheDesignsTakeTurnsFromYesAtEveryOpening) {
  const auto first = open(3);
  EXPECT_EQ(designsOf(first), (Strings{"yes", "no", "yes"}));
  EXPECT_EQ(first[2]->findChild("AnswerTex")->getComponent<platform::Text>()->text, "Shown a3");
  // The designs serve only to be copied, so they must stay hidden themselves or they would stand
  // among the answers.
  const auto [yes, no] = GetParam().designs(screen);
  EXPECT_FALSE(yes->activeSelf());
  EXPECT_FALSE(no->activeSelf());
  // Three answers end on "yes", so turns carried over from this opening would start the next one
  // on "no".
  close();
  EXPECT_EQ(designsOf(open(2)), (Strings{"yes", "no"})) << "an odd opening changes nothing";
}

TEST_P(TextChoiceScreen, APressAnswersAtOnceAndLocksEveryAnswer) {
  const auto answers = open(2);
  // The second answer is tapped first, which shows that the handed-back option is the pressed one
  // and that the lock reaches the answers beside it as well.
  tap(*answers[1]);
  EXPECT_EQ(run->calls, Strings{"SetQuestionAnswer(a2, screen)"});
  EXPECT_EQ(takePlays(), GetParam().playsAtPress);
  EXPECT_FALSE(answers[0]->getComponent<platform::Button>()->interactable());
  tap(*answers[0]);
  tap(*answers[1]);
  EXPECT_EQ(run->calls.size(), 1u) << "an opening answers once";
  EXPECT_TRUE(takePlays().empty());

  // The lock belongs to one opening. The same screen object is opened again here and has to accept
  // a tap.
  close();
  tap(*open(2)[0]);
  EXPECT_EQ(run->calls.back(), "SetQuestionAnswer(a1, screen)") << "the next opening answers";
}

INSTANTIATE_TEST_SUITE_P(Screens, TextChoiceScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs on the plain fixture, outside the table, because the picture slot is a matter of the yes/no
// screen alone.
TEST_F(ChoiceScreenFixture, TheYesNoScreenShowsItsPictureAndHidesTheSlotWhenThereIsNone) {
  GameObject& screen = screens::buildYesNoQuestionUI(kit, *canvas);
  auto& ui = *screen.getComponent<YesNoQuestionUIController>();
  ui.QuestionTitle = "Shown title";
  ui.Options = {option("a1"), option("a2")};
  ui.Image = {"picture-room-204"};
  screen.setActive(true);
  EXPECT_EQ(ui.TitleText->text, "Shown title");
  EXPECT_EQ(ui.ImageSlot->picture.id, "picture-room-204");
  screen.setActive(false);
  // The slot has already shown a picture by now, so this opening must clear the old one as well as
  // hide the slot.
  ui.Image = {};
  screen.setActive(true);
  EXPECT_TRUE(ui.ImageSlot->picture.empty());
  EXPECT_FALSE(ui.ImageSlot->gameObject().activeSelf()) << "an empty frame would show";
}

}  // namespace
