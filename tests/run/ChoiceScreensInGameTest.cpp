// The choice screens in the real game scene, built from the shipped pack: the student walks
// into the first stop point of each kind in the female Nerd's first level, its screen opens
// with the stop point's answers, and the first answer, pressed as a finger would, reaches the
// level run, which logs it and closes the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ShippedGameScene.h"
#include "data/ContentPack.h"
#include "platform/Input.h"
#include "platform/PointerArea.h"
#include "platform/UiLayout.h"
#include "run/LevelAndCharacterController.h"
#include "run/PressHandler.h"

namespace {

using platform::GameObject;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;

struct Kind {
  const char* name;
  StopType type;
  bool withPicture;
  const char* screen;
};

class ChoiceScreensInGame : public testing_support::ShippedGameScene,
                            public ::testing::WithParamInterface<Kind> {
 protected:
  // The female Nerd at two steps before the first stop point of the case's kind, in the game
  // scene, after its first two frames.
  const StopPoint& startBeforeTheStopPoint() {
    const auto* chapter =
        *std::find_if(pack->SchoolLevelsForFemale.begin(), pack->SchoolLevelsForFemale.end(),
                      [](const auto* c) { return c->ProfileType == ProfileType::Nerd; });
    int position = 0;
    const StopPoint* found = nullptr;
    for (const StopPoint& stop : chapter->StopPoints) {
      position += stop.Step;
      if (stop.StopType == GetParam().type && stop.Image.empty() != GetParam().withPicture) {
        found = &stop;
        break;
      }
    }
    if (!found) throw std::logic_error("the shipped level has no such stop point");
    startNerdAt(0, position - 2);
    engine.log().takeLines();
    ads().takeEvents();
    return *found;
  }

  // A finger down and up on the centre of the shown widget at that path below the screen.
  void tapAnswer(GameObject& screen, const std::string& name) {
    auto& input = engine.input();
    const auto& laidOut = input.layOut();
    const auto it = std::find_if(laidOut.begin(), laidOut.end(), [&](const auto& w) {
      return w.object->name() == name && w.object->isDescendantOf(screen);
    });
    ASSERT_NE(it, laidOut.end()) << "no " << name << " is drawn on " << screen.path();
    const platform::Vec2 centre{it->rect.x + it->rect.width / 2, it->rect.y + it->rect.height / 2};
    ASSERT_EQ(platform::pressTargetAt(laidOut, centre), it->object) << "something covers it";
    input.pointerDown(centre);
    input.pointerUp(centre);
  }
};

TEST_P(ChoiceScreensInGame, TheStopPointOpensItsScreenAndTheFirstAnswerReachesTheLevelRun) {
  const StopPoint& stop = startBeforeTheStopPoint();
  auto* area = run().pressHandler->gameObject().getComponent<platform::PointerArea>();
  area->deliverDown();
  ASSERT_TRUE(framesUntil([&] { return run().shownScreen() != nullptr; },
                          "a screen opens on the way to the stop point", 60 * 20));
  area->deliverUp();
  GameObject& screen = *run().shownScreen();
  EXPECT_EQ(screen.name(), GetParam().screen);

  tapAnswer(screen, "Option0");
  ASSERT_TRUE(framesUntil([&] { return !screen.activeSelf(); }, "the answer reaches the level run",
                          2 * 60));
  const auto events = ads().takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Question Answered");
  EXPECT_EQ(std::get<std::string>(events[0].params[2].second), stop.QuestionTitle);
  for (const auto& line : engine.log().takeLines())
    EXPECT_NE(line.level, platform::Log::Level::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChoiceScreensInGame,
    ::testing::Values(Kind{"Question", StopType::Question, true, "QuestionUI"},
                      Kind{"CompactQuestion", StopType::Question, false, "CompactQuestionUI"},
                      Kind{"Emoji", StopType::EmojiQuestion, false, "EmojiQuestionUI"},
                      Kind{"FindTheDifferent", StopType::FindTheDifferent, false,
                           "FindTheDifferentUI"},
                      Kind{"YesNo", StopType::YesNoQuestion, false, "YesNoQuestionUI"},
                      Kind{"Fire", StopType::FireQuestion, false, "FireQuestionUI"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
