/*
 * Plays stop points on a small run scene, frame by frame: the student reaches a stop point, its
 * controller is switched off, and either its screen opens or an automatic move passes it by. Tests
 * add stop points to the chapter, call startRun, and only then walk, hold or start an automatic
 * move. What happened is read from the run's flags, the shown screen, the saved profile and the
 * recorded feedback and analytics events. Taking plays or events empties the record, so a second
 * take sees only what came after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "RunFixture.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/CameraBrain.h"
#include "platform/ParticleEffect.h"
#include "platform/VirtualCamera.h"
#include "run/Character.h"
#include "run/StopPointController.h"
#include "screens/BullyQuestionController.h"
#include "screens/ClassCompletedUIController.h"
#include "screens/EmojiQuestionUIController.h"
#include "screens/FireQuestionUIController.h"
#include "screens/QuestionUIController.h"
#include "screens/SkipByQuestionUIController.h"
#include "screens/UnlockedUIController.h"
#include "screens/WhereIsQuestionUIController.h"
#include "screens/YesNoQuestionUIController.h"

namespace testing_support {
namespace {

using namespace Vantorel::Managers;
using platform::GameObject;
using Vantorel::Content::CharacterItem;
using Vantorel::Helpers::MoveType;

// The fixture owns the items, and stop points keep only a pointer to them. Two questions placed in
// the earlier chapter are why the checks below expect a question order of 3.
class StopPoints : public RunFixture {
 protected:
  StopPoints() {
    // Two questions in the earlier chapter, so this chapter's first question is the third.
    for (int i = 0; i < 2; ++i) {
      earlier.StopPoints.emplace_back().StopType = StopType::Question;
      earlier.StopPoints.back().Step = 5;
    }
    item.ItemUniqName = "backpack-red";
  }

  // Finds the spawned object's controller by the address of its stop point, so pass the chapter's
  // own entry, not a copy. Gives null when no object carries it. Children of the container are
  // taken to have a controller.
  StopPointController* controllerOf(const StopPoint& stop) {
    for (GameObject* object : run().QuestionContainer->children())
      if (auto* spc = object->getComponent<StopPointController>(); spc->StopPoint == &stop)
        return spc;
    return nullptr;
  }
  platform::RoutineId autoMove(int move) {
    // Only starts the routine and returns; the test has to run frames until AutoMove clears.
    return run().startRoutine(run().WaitForAutoMoveCharacter(move, MoveType::Run));
  }
  int count(const std::vector<std::string>& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
  }
  std::vector<std::string> names(const std::vector<platform::AnalyticsEvent>& events) {
    std::vector<std::string> result;
    for (const auto& e : events) result.push_back(e.name);
    return result;
  }
  // A trigger that belongs to no stop point, put where the student stands.
  GameObject& triggerAtStudent(const char* name) {
    GameObject& o = engine.create(name);
    // A trigger collider is enough for a contact; without a StopPointController the run has
    // nothing to open for it.
    o.addComponent<platform::BoxCollider>().isTrigger = true;
    o.transform().setPosition(run().StudentCharacter->transform().position());
    return o;
  }

  CharacterItem item;
  CharacterItem otherItem;
};

// --- The table of kinds and screens ------------------------------------------------------

struct Dispatch {
  const char* name;
  StopType type;
  // Gives the stop point a picture, which decides between the two question screens.
  bool image;
  const char* screen;
  // Checks what the run set on the shown screen; it gets the fixture, the screen and the stop
  // point.
  std::function<void(StopPoints&, GameObject&, const StopPoint&)> inputs;
};

class TheDispatch : public StopPoints, public testing::WithParamInterface<Dispatch> {};

template <class Ui>
Ui& ui(GameObject& screen) {
  auto* found = screen.getComponent<Ui>();
  if (!found) throw std::logic_error(screen.name() + " has not the expected component");
  return *found;
}

void question(StopPoints&, GameObject& screen, const StopPoint& stop) {
  auto& q = ui<QuestionUIController>(screen);
  // "Shown Stop 1" is the title meant for display; the analytics event carries the plain "Stop 1".
  EXPECT_EQ(q.QuestionTitle, "Shown Stop 1");
  EXPECT_EQ(q.qOrder, 3);
  ASSERT_EQ(q.Options.size(), 2u);
  EXPECT_EQ(q.Options[1].Title, stop.Options[1].Title);
  EXPECT_EQ(q.Image, stop.Image);
}

// Shared by the emoji, yes/no and find-the-different kinds. The picture is compared either way, so
// a kind without one must leave it empty.
template <class Ui>
void titled(StopPoints&, GameObject& screen, const StopPoint& stop) {
  auto& q = ui<Ui>(screen);
  EXPECT_EQ(q.QuestionTitle, "Shown Stop 1");
  EXPECT_EQ(q.Options.size(), stop.Options.size());
  EXPECT_EQ(q.Image, stop.Image);
}

template <class Ui>
void round(StopPoints&, GameObject& screen, const StopPoint& stop) {
  auto& q = ui<Ui>(screen);
  EXPECT_EQ(q.Title, "Shown Stop 1");
  EXPECT_EQ(q.qOrder, 3);
  ASSERT_EQ(q.Questions.size(), 1u);
  // The inner question has a title of its own, so passing the outer stop point by mistake would
  // fail.
  EXPECT_EQ(q.Questions[0].QuestionTitle, stop.SkipByQuestions[0].QuestionTitle);
}

template <class Ui>
void handedTheRunAndItem(StopPoints& f, GameObject& screen, const StopPoint& stop) {
  auto& q = ui<Ui>(screen);
  EXPECT_EQ(q.LevelAndCharacterController, &f.run());
  EXPECT_EQ(q.CharacterItem, stop.CharacterItem);
}

TEST_P(TheDispatch, EnablesTheKindsScreenWithItsInputsSet) {
  const Dispatch& c = GetParam();
  StopPoint& stop = addStop(4, c.type);
  // The stop point carries options, an inner question and an item whatever its kind; the checks
  // read the ones their screen takes.
  stop.Options = {option(2), option(-1)};
  if (c.image) stop.Image = {"picture"};
  // The list is built from a copy made while SkipByQuestions is still empty, so the nesting is one
  // level deep. The copy is then renamed to tell it from the outer question.
  stop.SkipByQuestions = {stop};
  stop.SkipByQuestions[0].QuestionTitle = "Inner";
  stop.CharacterItem = &item;
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);

  walkToNextStop();
  // A contact does not show the screen at once; the model's delay and a camera hold can come
  // first.
  framesUntil([this] { return shown() != nullptr; });
  GameObject& screen = *shown();
  EXPECT_EQ(screen.name(), c.screen);
  c.inputs(*this, screen, stop);
  EXPECT_EQ(run().ActivePoint, &stop);
}

// For the chance card there are no inputs to compare; its row tests only which screen opens.
void none(StopPoints&, GameObject&, const StopPoint&) {}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TheDispatch,
    testing::Values(
        Dispatch{"QuestionWithoutImage", StopType::Question, false, "CompactQuestionUI", question},
        Dispatch{"QuestionWithImage", StopType::Question, true, "QuestionUI", question},
        Dispatch{"Fire", StopType::FireQuestion, false, "FireQuestionUI",
                 [](StopPoints&, GameObject& s, const StopPoint& stop) {
                   EXPECT_EQ(ui<FireQuestionUIController>(s).Options.size(), stop.Options.size());
                 }},
        Dispatch{"Chance", StopType::Chance, false, "ChanceCardUI", none},
        Dispatch{"ClassEnd", StopType::SchoolClassCompleted, false, "ClassCompletedUI",
                 [](StopPoints& f, GameObject& s, const StopPoint&) {
                   EXPECT_EQ(ui<ClassCompletedUIController>(s).ClassIndex, 1);
                   EXPECT_EQ(ui<ClassCompletedUIController>(s).LevelAndCharacterController,
                             &f.run());
                 }},
        Dispatch{"Emoji", StopType::EmojiQuestion, true, "EmojiQuestionUI",
                 titled<EmojiQuestionUIController>},
        Dispatch{"YesNo", StopType::YesNoQuestion, false, "YesNoQuestionUI",
                 titled<YesNoQuestionUIController>},
        Dispatch{"Item", StopType::GainCharacterItem, false, "UnlockedUI",
                 handedTheRunAndItem<UnlockedUIController>},
        Dispatch{"SkipBy", StopType::SkipByQuestion, false, "SkipByQuestionUI",
                 round<SkipByQuestionUIController>},
        Dispatch{"FindTheDifferent", StopType::FindTheDifferent, true, "FindTheDifferentUI",
                 titled<EmojiQuestionUIController>},
        Dispatch{"WhereIs", StopType::WhereIsQuestion, false, "WhereIsQuestionUI",
                 round<WhereIsQuestionUIController>},
        Dispatch{"Bully", StopType::BullyQuestion, false, "BullyQuestionUI",
                 handedTheRunAndItem<BullyQuestionController>}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StopPoints, TheThirdClassEndIsClassThree) {
  // Three ends four steps apart and a start at step 8 leave the third ahead. Its number 3 counts
  // the two behind the student, though this run did not open them.
  for (int i = 0; i < 3; ++i) addStop(4, StopType::SchoolClassCompleted);
  addStop(40, StopType::ChapterCompleted);
  startRun(8, {}, 1);
  walkToNextStop();
  framesUntil([this] { return shown() != nullptr; });
  EXPECT_EQ(ui<ClassCompletedUIController>(*shown()).ClassIndex, 3);
  const auto events = takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Class Completed");
  // Level is counted from one, so the chapter with index 1 is reported as 2.
  EXPECT_EQ(events[0].params, (platform::EventParams{{"Level", 2},
                                                     {"class_number", 3},
                                                     {"Description", "3. class"},
                                                     {"Profile", "Nerd"},
                                                     {"Profile_Gender", "Female"}}));
}

// --- Opening a stop point ----------------------------------------------------------------

struct CameraHold {
  const char* name;
  bool ownCamera;
  bool defaultCamera;
  int framesToScreen;  // after the contact
};

class TheOpening : public StopPoints, public testing::WithParamInterface<CameraHold> {};

// Counts frames from the contact to the screen. The first 18 are the 0.3 s the model stays; after
// that a stop point's own camera is held for 90 frames, the default one for 42, and with neither
// the screen opens at once.
TEST_P(TheOpening, WaitsAThirdOfASecondThenHoldsTheStopPointsCamera) {
  const CameraHold& c = GetParam();
  // Must be set before startRun, so that the scene is built with or without that camera.
  withDefaultCamera = c.defaultCamera;
  addStop(4, StopType::Chance, c.ownCamera ? cameraProp : prop);
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  walkToNextStop();
  EXPECT_EQ(count(takePlays(), "ImpactObjectFeedBack"), 1);
  EXPECT_FALSE(controllerOf(chapter.StopPoints[0])->enabled()) << "handled from the contact on";
  GameObject* model = run().ActivePointObject->findChild("Model");
  int waited = 0;
  // The limit of 300 ends the wait if no screen opens; the count then fails the comparison below.
  while (!shown() && waited < 300) {
    frames(1);
    ++waited;
    // 17 / 60 is 0.283 s, still under 0.3 s; frame 18 reaches it.
    if (waited == 17) {
      EXPECT_TRUE(model->activeSelf()) << "the model stays for 0.3 s";
    }
    if (waited == 18) {
      EXPECT_FALSE(model->activeSelf());
    }
  }
  EXPECT_EQ(waited, c.framesToScreen);
  platform::VirtualCamera* live = engine.cameras().live();
  if (c.ownCamera)
    EXPECT_EQ(live->gameObject().name(), "Camera");
  else if (c.defaultCamera)
    EXPECT_EQ(live, run().DefaultQuestionCamera);
  else
    EXPECT_EQ(live, run().MainCamera);
  // The held camera goes live by standing one priority above the main camera.
  if (c.ownCamera || c.defaultCamera) {
    EXPECT_EQ(live->priority(), run().MainCamera->priority() + 1);
  }
}

// The first row has both cameras, so it also shows that the stop point's own camera wins over the
// default.
INSTANTIATE_TEST_SUITE_P(Cameras, TheOpening,
                         testing::Values(CameraHold{"OwnCamera", true, true, 18 + 90},
                                         CameraHold{"DefaultCamera", false, true, 18 + 42},
                                         CameraHold{"NoCamera", false, false, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StopPoints, ReachingAStopPointWithTheFingerDownStopsTheStudent) {
  addStop(6, StopType::Chance);
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  // The finger stays down to the end, so the student standing still is the stop point's doing and
  // not a release.
  hold();
  framesUntil([this] { return run().UIOpened; });
  frames(1);
  EXPECT_EQ(run().StudentCharacterAnimator->currentState(), "Base Layer.Idle");
  const float at = studentX();
  frames(120);
  EXPECT_EQ(studentX(), at);
}

TEST_F(StopPoints, AStopPointWithTwoCollidersOpensOnceAtItsFirstContact) {
  // Two triggers on one object can touch the student at different moments. If the second contact
  // were handled too, the level would go from 1 to 3.
  GameObject& doubled = engine.createTemplate("Doubled");
  doubled.addComponent<platform::BoxCollider>().isTrigger = true;
  auto& inner = engine.create("Inner", &doubled).addComponent<platform::BoxCollider>();
  inner.isTrigger = true;
  inner.size = {1.4f, 1, 1};
  addStop(6, StopType::ChapterCompleted, &doubled);
  startRun(0, {}, 1);
  hold();
  // Ten seconds at 60 frames a second, with no wait on the run's flags, because the chapter end
  // leaves the run's scene.
  frames(600);
  EXPECT_EQ(engine.sceneName(), data::kHappyEndingScene);
  EXPECT_EQ(savedProfile().LevelIndex, 2) << "one level on, not two";
}

TEST_F(StopPoints, AContactWithNoStopPointIsIgnoredAndTheFireBurnsItsOwnObject) {
  StopPoint& burning = addStop(4, StopType::FireQuestion, fire);
  burning.Options = {option(3)};
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  walkToNextStop();
  framesUntil([this] { return shown() != nullptr; });
  GameObject* fireObject = run().ActivePointObject;
  ASSERT_EQ(fireObject->name(), "Fire");

  run().SetQuestionAnswer(burning.Options[0], shown());
  // Long enough for the answer to reach the water, and short enough that the fire is not out; the
  // assertion below makes sure the passer-by appears in that window.
  frames(70);
  ASSERT_TRUE(run().PressLock) << "the water is on";
  GameObject& passerBy = triggerAtStudent("PasserBy");
  frames(2);
  EXPECT_EQ(run().ActivePointObject, fireObject) << "a passer-by is no stop point";
  frames(60 * 5);
  EXPECT_TRUE(platform::Weak<GameObject>(&passerBy)) << "the fire took its own object";
  // The fire's object is gone and the chapter end is left.
  EXPECT_EQ(run().QuestionContainer->childCount(), 1u);
}

TEST_F(StopPoints, WhileAScreenIsOpenTheStudentsOwnContactsOpenNothing) {
  addStop(4, StopType::Chance);
  addStop(10, StopType::Question);
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  walkToNextStop();
  framesUntil([this] { return shown() != nullptr; });
  const StopPoint* open = run().ActivePoint;
  // Clears the feedback of the first contact, so the count of 0 below is about the second stop
  // point alone.
  takePlays();
  // The student is put into the next stop point under the open screen.
  run().StudentCharacter->transform().setPosition({6.6f, 0, -0.5f});
  frames(60);
  EXPECT_EQ(run().ActivePoint, open);
  EXPECT_EQ(shown()->name(), "ChanceCardUI");
  EXPECT_EQ(count(takePlays(), "ImpactObjectFeedBack"), 0);
  EXPECT_TRUE(controllerOf(chapter.StopPoints[1])->enabled()) << "still to be handled";
}

TEST_F(StopPoints, ASlideEndsAtTheStopPointItReaches) {
  addStop(6, StopType::Chance);
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  // The trigger's name is what starts the slide: apart from its place, it differs from the
  // passer-by in nothing else.
  GameObject& water = triggerAtStudent("Water");
  water.transform().setPosition({1, 0, -0.5f});
  hold();
  framesUntil([this] { return run().Sliding; });
  // With the finger up, only the slide carries the student on to the stop point.
  release();
  framesUntil([this] { return run().UIOpened; });
  EXPECT_FALSE(run().Sliding);
  const float at = studentX();
  frames(150);
  EXPECT_EQ(studentX(), at);
}

// --- The automatic pass ------------------------------------------------------------------

TEST_F(StopPoints, AnAutomaticMoveAnswersAQuestionWithItsLargestForwardMove) {
  StopPoint& stop = addStop(3, StopType::Question);
  // Two options tie at 3 and the earlier is taken: Diligence goes from 20 to 24, and the allowance
  // of 2 + 2 is capped at 3. Sociability stays at 20 because the later option is passed over.
  stop.Options = {
      option(-2, {{PersonalityType::Kindness, 9, 0}}),
      option(3, {{PersonalityType::Diligence, 4, 0}, {PersonalityType::Punishment, 2, 0}}),
      option(3, {{PersonalityType::Sociability, 7, 0}})};
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {20, 20, 20, 2}, 1);
  autoMove(6);
  framesUntil([this] { return !run().AutoMove; });

  EXPECT_EQ(scoreOf(PersonalityType::Diligence), 24) << "banked at once";
  EXPECT_EQ(scoreOf(PersonalityType::Punishment), 3) << "and capped";
  EXPECT_EQ(scoreOf(PersonalityType::Sociability), 20);
  EXPECT_EQ(savedProfile().score(PersonalityType::Diligence)->Score, 24);
  EXPECT_FALSE(controllerOf(stop)->enabled());
  EXPECT_FALSE(controllerOf(stop)->gameObject().findChild("Model")->activeSelf());
  EXPECT_FALSE(run().UIOpened);
  EXPECT_EQ(shown(), nullptr);
  EXPECT_EQ(count(takePlays(), "GoodChoiceFeedBack"), 1);
  const auto events = takeEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Question Answered");
  EXPECT_EQ(events[0].params, (platform::EventParams{{"Level", 2},
                                                     {"question_order", 3},
                                                     {"Profile", "Nerd"},
                                                     {"Description", "Stop 1"},
                                                     {"Profile_Gender", "Female"}}));
}

TEST_F(StopPoints, AMoveBackOverAnsweredQuestionsLogsEachAndChangesNoScore) {
  for (int i = 0; i < 2; ++i)
    addStop(3, StopType::YesNoQuestion).Options = {option(2, {{PersonalityType::Kindness, 5, 0}})};
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  // Each question adds 5 Kindness on the way out, 20 to 30.
  autoMove(8);
  framesUntil([this] { return !run().AutoMove; });
  EXPECT_EQ(scoreOf(PersonalityType::Kindness), 30);
  // Drops the events of the way out, so the two below come from the way back, where the questions
  // are logged again though their scores are not applied again.
  takeEvents();
  autoMove(-8);
  framesUntil([this] { return !run().AutoMove; });
  EXPECT_EQ(scoreOf(PersonalityType::Kindness), 30);
  EXPECT_EQ(names(takeEvents()),
            (std::vector<std::string>{"Question Answered", "Question Answered"}));
}

TEST_F(StopPoints, AnAutomaticMovePassesChanceBullyAndClassEndWithoutOpeningThem) {
  addStop(2, StopType::Chance);
  addStop(2, StopType::BullyQuestion);
  addStop(2, StopType::SchoolClassCompleted);
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  autoMove(9);
  framesUntil([this] { return !run().AutoMove; });
  // Passed stop points are switched off like opened ones. Of these three only the class end leaves
  // an event.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(controllerOf(chapter.StopPoints[i])->enabled());
  EXPECT_EQ(shown(), nullptr);
  EXPECT_FALSE(run().UIOpened);
  EXPECT_EQ(names(takeEvents()), (std::vector<std::string>{"Class Completed"}));
  EXPECT_EQ(run().ActivePointObject, nullptr) << "nothing was opened";
}

TEST_F(StopPoints, AnItemPassedOpensItsScreenAndTheItemGrantedIsTheOneItWasGiven) {
  otherItem.ItemUniqName = "guitar";
  // ActivePoint moves on to the question under the open screen, and that stop point has no item,
  // so the grant has to come from the item the screen was given.
  addStop(3, StopType::GainCharacterItem).CharacterItem = &item;
  addStop(2, StopType::Question).Options = {option(1)};
  addStop(40, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  autoMove(10);
  framesUntil([this] { return !run().AutoMove; });
  EXPECT_EQ(profile().ActiveStep, 10) << "the move carried on under the screen";
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->name(), "UnlockedUI");
  EXPECT_TRUE(run().UIOpened);
  EXPECT_EQ(run().ActivePoint, &chapter.StopPoints[1]) << "a later stop point was passed";

  frames(1);
  hold();
  frames(30);
  EXPECT_EQ(profile().ActiveStep, 10) << "the player waits for the screen";
  run().SetUnlockedAnswer(true);
  EXPECT_EQ(savedProfile().CharacterItems, (std::vector<std::string>{"backpack-red"}));
  EXPECT_FALSE(run().UIOpened);
}

TEST_F(StopPoints, TheChapterEndReachedByAnAutomaticMoveStopsItAndEndsTheLevel) {
  addStop(4, StopType::ChapterCompleted);
  startRun(0, {}, 1);
  // The end lies at step 4 of a move of 8, so the move is cut short. The level index goes from 1
  // to 2 and the step starts over at 0.
  autoMove(8);
  frames(120);
  EXPECT_EQ(count(takePlays(), "ChapterCompletedFeedBack"), 1);
  EXPECT_EQ(engine.sceneName(), data::kHappyEndingScene);
  EXPECT_EQ(savedProfile().LevelIndex, 2);
  EXPECT_EQ(savedProfile().ActiveStep, 0);
}

}  // namespace
}  // namespace testing_support
