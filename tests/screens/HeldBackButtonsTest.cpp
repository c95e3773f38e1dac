// Every button a screen holds back (a decline, a restart, a second way on) looks and behaves
// alike: hidden for 2 s from its opening, then pressable at once while its plate and label fade
// in from clear to their own colours in a quarter of a second, at every opening; a screen
// closed mid-fade leaves the button as it was laid out.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ScoreScreenFixture.h"
#include "platform/Image.h"
#include "platform/RawImage.h"
#include "screens/BullyQuestionController.h"
#include "screens/ChanceUIController.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/DetentionAlertUIController.h"
#include "screens/DetentionOverUIController.h"
#include "screens/PersonalityUnlockedUIController.h"
#include "screens/RecoverUIController.h"
#include "screens/ScreenEffects.h"
#include "screens/ScreenLayouts.h"
#include "screens/UnlockedUIController.h"
#include "screens/WhereIsQuestionUIController.h"

namespace testing_support {
namespace {

using platform::GameObject;
namespace M = Vantorel::Managers;

// Declared ahead because the two types need each other: the functions in HeldBack take the
// fixture, and the fixture takes HeldBack as its test parameter.
class HeldBackButtons;

// One row of the test. The test calls build once and open twice on the same screen, so open has to
// work again on a screen that has been closed.
struct HeldBack {
  const char* screen;
  // Lays the screen out on the canvas.
  std::function<GameObject&(HeldBackButtons&, platform::SceneKit&, GameObject&)> build;
  // Opens the screen as the level run does (and turns a chance card over): the button it then
  // holds back, its hold starting now.
  std::function<platform::Button*(HeldBackButtons&, GameObject&)> open;
};

// GoogleTest finds this function by its name and argument type. A failing row is then reported by
// its screen, not as the raw bytes of the struct.
void PrintTo(const HeldBack& row, std::ostream* os) { *os << row.screen; }

// The functions of the table capture nothing, so whatever they share, such as the engine, the run
// and the objects made for a screen, passes through this fixture.
class HeldBackButtons : public ScoreScreenFixture, public ::testing::WithParamInterface<HeldBack> {
 public:
  // Activating the object is what opens the screen, so rows that must give the controller its
  // inputs beforehand fetch the component themselves first and call this last.
  template <class Screen>
  Screen& show(GameObject& screen) {
    auto& component = *screen.getComponent<Screen>();
    screen.setActive(true);
    return component;
  }

  // The controller is handed the address of this item, so it lives in the fixture and outlasts
  // both openings.
  Vantorel::Content::CharacterItem item;
  GameObject* bully = nullptr;
  GameObject* detentionGroup = nullptr;
};

// The alpha of every plate, picture and label of the button, in a fixed order.
std::vector<float> alphasOf(platform::Button& button) {
  // The first list is taken while the button is still hidden, so the search has to reach inactive
  // objects too. The fixed order lets two lists be compared entry by entry.
  std::vector<float> alphas;
  GameObject& o = button.gameObject();
  for (auto* c : o.getComponentsInSubtree<platform::Image>(true)) alphas.push_back(c->color.a);
  for (auto* c : o.getComponentsInSubtree<platform::RawImage>(true)) alphas.push_back(c->color.a);
  for (auto* c : o.getComponentsInSubtree<platform::Text>(true)) alphas.push_back(c->color.a);
  return alphas;
}

// Works on its own copy, so the authored list survives to be compared again. A button with alphas
// 1 and 0.5 at a share of 0.4 gives 0.4 and 0.2: each part fades toward its own alpha, not toward
// 1.
std::vector<float> scaled(std::vector<float> alphas, float share) {
  for (float& a : alphas) a *= share;
  return alphas;
}

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected,
                const char* when) {
  // A size mismatch returns from this helper before the loop can read past the shorter list; the
  // calling test itself goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-4f) << when;
}

const HeldBack kHeldBack[] = {
    {"item",
     [](auto&, auto& kit, auto& c) -> GameObject& { return screens::buildUnlockedUI(kit, c); },
     [](HeldBackButtons& t, GameObject& screen) {
       auto& ui = *screen.getComponent<M::UnlockedUIController>();
       t.item.AssetName = "Cap";
       ui.CharacterItem = &t.item;
       ui.LevelAndCharacterController = t.run;
       return t.show<M::UnlockedUIController>(screen).LoseIt;
     }},
    {"bully",
     [](HeldBackButtons& t, auto& kit, auto& c) -> GameObject& {
       // The model is made once, while the screen is being built, and handed over there; both
       // openings then use the same one.
       t.bully = &t.engine.createTemplate("Bully");
       GameObject& screen = screens::buildBullyQuestionUI(kit, c);
       screen.getComponent<M::BullyQuestionController>()->BullyForRenderTexture = t.bully;
       return screen;
     },
     [](HeldBackButtons& t, GameObject& screen) {
       screen.getComponent<M::BullyQuestionController>()->LevelAndCharacterController = t.run;
       return t.show<M::BullyQuestionController>(screen).LoseIt;
     }},
    {"award",
     [](auto&, auto& kit, auto& c) -> GameObject& {
       return screens::buildPersonalityUnlockedUI(kit, c);
     },
     [](HeldBackButtons& t, GameObject& screen) {
       auto& ui = *screen.getComponent<M::PersonalityUnlockedUIController>();
       ui.PersonalityType = PersonalityType::Diligence;
       // Runs at each opening, so the second opening shows a new object and not the one from the
       // first.
       ui.AwardContainer = &t.engine.create("Crown");
       ui.LevelAndCharacterController = t.run;
       return t.show<M::PersonalityUnlockedUIController>(screen).LoseIt;
     }},
    {"class completed",
     [](auto&, auto& kit, auto& c) -> GameObject& {
       return screens::buildClassCompletedUI(kit, c);
     },
     [](HeldBackButtons& t, GameObject& screen) {
       auto& ui = *screen.getComponent<M::ClassCompletedUIController>();
       ui.ClassIndex = 1;
       ui.LevelAndCharacterController = t.run;
       return t.show<M::ClassCompletedUIController>(screen).LoseIt;
     }},
    {"detention alert",
     [](auto&, auto& kit, auto& c) -> GameObject& {
       return screens::buildDetentionAlertUI(kit, c);
     },
     [](HeldBackButtons& t, GameObject& screen) {
       // This screen is activated first and gets its run and its question afterwards, so the
       // button is read from a controller that is already open.
       auto& ui = t.show<M::DetentionAlertUIController>(screen);
       ui.LevelAndCharacterController = t.run;
       ui.QuestionOption.Scores = {{PersonalityType::Punishment, -1, 0}};
       return ui.IgnoreButton;
     }},
    {"detention over",
     [](HeldBackButtons& t, auto& kit, auto& c) -> GameObject& {
       t.detentionGroup = &t.engine.create("DetentionOverGroup");
       // Already inactive when the builder receives it.
       t.detentionGroup->setActive(false);
       return screens::buildDetentionOverUI(kit, c, *t.detentionGroup);
     },
     [](HeldBackButtons& t, GameObject& screen) {
       auto& ui = t.show<M::DetentionOverUIController>(screen);
       ui.LevelAndCharacterController = t.run;
       return ui.RestartButton;
     }},
    {"recovery",
     [](auto&, auto& kit, auto& c) -> GameObject& { return screens::buildRecoverUI(kit, c); },
     [](HeldBackButtons& t, GameObject& screen) {
       auto& ui = t.show<M::RecoverUIController>(screen);
       ui.LevelAndCharacterController = t.run;
       return ui.RestartButton;
     }},
    {"where-is ready page",
     [](auto&, auto& kit, auto& c) -> GameObject& {
       return screens::buildWhereIsQuestionUI(kit, c);
     },
     [](HeldBackButtons& t, GameObject& screen) {
       // With no questions left to ask, the round opens on its ready page.
       return t.show<M::WhereIsQuestionUIController>(screen).NoButton;
     }},
    {"chance card's continue",
     [](auto&, auto& kit, auto& c) -> GameObject& { return screens::buildChanceCardUI(kit, c); },
     [](HeldBackButtons& t, GameObject& screen) {
       auto& ui = t.show<M::ChanceUIController>(screen);
       // The hold under test starts with this press, not with the activation above, so the press
       // has to happen before the button is returned: the test counts its frames from that return.
       ui.Buttons.front()->runActions();  // an advert is ready, so Try again is offered
       return ui.Continue;
     }},
};

// Counts frames of a sixtieth of a second: 120 make up the 2 s hold and 15 more the quarter-second
// fade. The first opening is cut off during the fade, the second runs to its end, so the second
// also shows that the first left nothing behind.
TEST_P(HeldBackButtons, StayHiddenForTwoSecondsThenFadeInPressableAtEveryOpening) {
  GameObject* screen = nullptr;
  ScoreScreenFixture::open(
      [&](platform::SceneKit& kit, GameObject& c) { screen = &GetParam().build(*this, kit, c); },
      scores(20, 20, 20, 3));
  std::vector<float> authored;
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    platform::Button* held = GetParam().open(*this, *screen);
    ASSERT_NE(held, nullptr);
    // Read at the first opening only, before a fade has touched the colours. Reading again at the
    // second would take alphas spoiled by the cut-off fade as the expected ones and hide the
    // error.
    if (opening == 0) authored = alphasOf(*held);
    EXPECT_FALSE(held->gameObject().activeSelf());
    frames(119);
    EXPECT_FALSE(held->gameObject().activeSelf()) << "one frame early";
    frames(1);
    // Being pressable does not wait for the fade: on this frame the alphas are still 0.
    EXPECT_TRUE(held->canBePressed()) << "pressable from its first shown frame";
    expectNear(alphasOf(*held), scaled(authored, 0), "at first clear");
    // 6 frames are 0.1 s, and 0.1 / 0.25 gives the share of 0.4.
    frames(6);
    expectNear(alphasOf(*held), scaled(authored, 0.4f), "two fifths in");
    if (opening == 0) {
      // Closes the screen with the alphas at 0.4 of their own values. Were they not put back, the
      // next opening would start from the dimmed colours.
      screen->setActive(false);
      expectNear(alphasOf(*held), authored, "a fade cut short puts the colours back");
      frames(1);
      continue;
    }
    // With the 6 frames above this makes 15, exactly the quarter of a second.
    frames(9);
    expectNear(alphasOf(*held), authored, "faded in after a quarter of a second");
    // Half a second more, to catch a fade that runs past its end or starts over.
    frames(30);
    expectNear(alphasOf(*held), authored, "and stays so");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HeldBackButtons, ::testing::ValuesIn(kHeldBack),
                         [](const auto& info) {
                           std::string name = info.param.screen;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite. "chance card's
                           // continue" becomes "chance_card_s_continue".
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace testing_support
