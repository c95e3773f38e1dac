/*
 * Makes game code throw at the points where the engine calls it, and checks that the frame goes on
 * and the log names the culprit. Thrower fails at one chosen Moment, while a Witness next to it
 * records the frames it was started and updated in, so a frame cut short shows up as a gap. The
 * error lines are then read back from the engine's log and compared by text. A scene builder is
 * the exception: its throw must reach the caller of loadSceneNow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/PointerArea.h"
#include "platform/RigidBody.h"
#include "platform/Tweens.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Log;

constexpr float kFrame = 1.0f / 60;

// Where a Thrower fails. Step and Condition are not callbacks of their own: onStart launches a
// routine for them, and the throw comes from inside that routine.
enum class Moment {
  Create,
  Enable,
  Disable,
  Start,
  Update,
  TriggerEnter,
  Destroy,
  Step,
  Condition
};

// Being noreturn lets it stand as the whole body of a lambda that has to return bool, as in
// waitOnAThrowingCondition.
[[noreturn]] void fail(const char* where) {
  throw std::runtime_error(std::string("broke in ") + where);
}

// Throws at one chosen moment.
struct Thrower : platform::ComponentOf<Thrower> {
  explicit Thrower(Moment at) : at(at) {}
  Moment at;

  void onCreate() override { failAt(Moment::Create, "onCreate"); }
  void onEnable() override { failAt(Moment::Enable, "onEnable"); }
  void onDisable() override { failAt(Moment::Disable, "onDisable"); }
  // For Step and Condition the failAt at the end does nothing, so onStart itself succeeds and only
  // the routine can throw.
  void onStart() override {
    if (at == Moment::Step) startRoutine(stepThenThrow());
    if (at == Moment::Condition) startRoutine(waitOnAThrowingCondition());
    failAt(Moment::Start, "onStart");
  }
  void onUpdate() override { failAt(Moment::Update, "onUpdate"); }
  void onTriggerEnter(platform::Collider&) override { failAt(Moment::TriggerEnter, "a trigger"); }
  void onDestroy() override { failAt(Moment::Destroy, "onDestroy"); }

  void failAt(Moment moment, const char* where) const {
    if (at == moment) fail(where);
  }
  platform::Routine stepThenThrow() {
    // Waiting a frame first puts the throw in a resumed step of the routine rather than in its
    // first run.
    co_await platform::nextFrame();
    fail("a routine");
  }
  platform::Routine waitOnAThrowingCondition() {
    // The condition throws whenever it is evaluated, so the wait can never be fulfilled.
    co_await platform::waitUntil([]() -> bool { fail("a condition"); });
  }
};

// Notes the frames it started and updated in.
struct Witness : platform::ComponentOf<Witness> {
  std::vector<std::uint64_t> starts, updates;
  void onStart() override { starts.push_back(engine().frameCount()); }
  void onUpdate() override { updates.push_back(engine().frameCount()); }
};

// Keeps only the lines at Error level, in log order, so errors[0] is the first thing that went
// wrong.
std::vector<std::string> errorsIn(const Log& log) {
  std::vector<std::string> errors;
  for (const auto& line : log.lines())
    if (line.level == Log::Level::Error) errors.push_back(line.text);
  return errors;
}

// True if every part occurs somewhere in the text; their order is not checked, and an empty list
// always matches.
bool containsAll(const std::string& text, const std::vector<std::string>& parts) {
  for (const auto& part : parts)
    if (text.find(part) == std::string::npos) return false;
  return true;
}

TEST(GuardedCalls, AThrowInOneStartLeavesTheOthersOfThatFrameStarted) {
  Engine engine;
  GameObject& hall = engine.create("Hall");
  // One witness is created before the throwing desk and one after it, so a throw that ended the
  // round of starts would miss at least one of them, whichever way the engine goes through its
  // objects.
  auto& before = engine.create("Before", &hall).addComponent<Witness>();
  engine.create("Desk", &hall).addComponent<Thrower>(Moment::Start);
  auto& after = engine.create("After", &hall).addComponent<Witness>();

  engine.step(kFrame);
  // The second frame shows that neither witness is started again and that both keep updating.
  engine.step(kFrame);

  for (const Witness* w : {&before, &after}) {
    // The first step is frame 1, and a component both starts and updates in it, so starts is {1}
    // and updates is {1, 2}.
    EXPECT_EQ(w->starts, (std::vector<std::uint64_t>{1})) << w->gameObject().path();
    EXPECT_EQ(w->updates, (std::vector<std::uint64_t>{1, 2})) << w->gameObject().path();
  }
  const auto errors = errorsIn(engine.log());
  // One error after two frames also means that the failed onStart was not tried again in the
  // second.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "onStart of (anonymous namespace)::Thrower on \"Hall/Desk\" threw "
            "std::runtime_error: broke in onStart");
}

// Every other call the engine makes into game code: each throw is caught there, logged with
// who threw, and the frames go on.
TEST(GuardedCalls, EveryCallMomentIsCaughtAndLoggedAndTheFrameGoesOn) {
  using Arrange = std::function<void(Engine&, GameObject & actor)>;
  // Builds the arrangement for cases that need nothing but a Thrower on the actor; the moment is
  // captured by value because the inner lambda outlives this call.
  const auto throwing = [](Moment at) -> Arrange {
    return [at](Engine&, GameObject& actor) { actor.addComponent<Thrower>(at); };
  };
  // One way to make game code throw: arrange sets it up on a fresh stage, and each string in
  // logged must occur in the first error line.
  struct Case {
    const char* name;
    Arrange arrange;
    std::vector<std::string> logged;
  };
  const std::string thrower = "of (anonymous namespace)::Thrower on \"Stage/Actor\" threw";
  const std::vector<Case> cases{
      {"create", throwing(Moment::Create), {"onCreate " + thrower, "broke in onCreate"}},
      {"enable", throwing(Moment::Enable), {"onEnable " + thrower}},
      {"disable",
       [](Engine&, GameObject& actor) {
         // The component is enabled when added, so switching the actor off is what brings on
         // onDisable.
         actor.addComponent<Thrower>(Moment::Disable);
         actor.setActive(false);
       },
       {"onDisable " + thrower}},
      {"update", throwing(Moment::Update), {"onUpdate " + thrower, "broke in onUpdate"}},
      {"destroy",
       [](Engine& engine, GameObject& actor) {
         actor.addComponent<Thrower>(Moment::Destroy);
         engine.destroy(actor);
       },
       {"onDestroy " + thrower}},
      {"trigger",
       [](Engine& engine, GameObject& actor) {
         // Without gravity the body does not fall away from the wall, whose box is created with no
         // position of its own either, so the two meet.
         actor.addComponent<platform::RigidBody>().useGravity = false;
         actor.addComponent<platform::BoxCollider>().isTrigger = true;
         actor.addComponent<Thrower>(Moment::TriggerEnter);
         engine.create("Wall").addComponent<platform::BoxCollider>();
       },
       {"onTriggerEnter " + thrower, "broke in a trigger"}},
      {"routine step", throwing(Moment::Step), {"a routine step " + thrower, "in a routine"}},
      {"routine condition",
       throwing(Moment::Condition),
       {"a routine's wait condition " + thrower, "in a condition"}},
      {"tween callback",
       [](Engine&, GameObject& actor) {
         // 0.02 s is longer than one frame of about 0.0167 s, so the tween ends in the second
         // step, well within the four that are run.
         platform::scaleTo(actor, {2, 2, 2}, 0.02f).onComplete([] { fail("a tween"); });
       },
       {"a tween's onComplete on \"Stage/Actor\" threw std::runtime_error: broke in a tween"}},
      {"sequence callback",
       [](Engine& engine, GameObject& actor) {
         platform::sequence(engine)
             .append(platform::moveLocalX(actor, 3, 0.02f))
             .appendCallback([] { fail("a sequence"); });
       },
       {"a sequence callback on \"Stage/Actor\" threw"}},
      {"button action",
       [](Engine&, GameObject& actor) {
         auto& button = actor.addComponent<platform::Button>();
         button.addAction([] { fail("a button"); });
         // The action runs here, during arrange and outside any step, so its throw has to be
         // caught within runActions or it would end the test.
         button.runActions();
       },
       {"a button action of platform::Button on \"Stage/Actor\" threw"}},
      {"press area",
       [](Engine&, GameObject& actor) {
         auto& area = actor.addComponent<platform::PointerArea>();
         area.onDown = [] { fail("a press"); };
         // Delivered directly rather than through Input, so no canvas or layout is needed.
         area.deliverDown();
       },
       {"onDown of platform::PointerArea on \"Stage/Actor\" threw"}},
      {"kit callback",
       [](Engine& engine, GameObject&) { engine.mainThread().post([] { throw 42; }); },
       {"a kit callback threw something that is not a std::exception"}},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine, so frame counts begin at 1 again and the log holds no errors
    // of earlier cases.
    Engine engine;
    GameObject& stage = engine.create("Stage");
    GameObject& actor = engine.create("Actor", &stage);
    auto& witness = engine.create("Witness", &stage).addComponent<Witness>();
    c.arrange(engine, actor);
    // Four frames leave time for the slower cases, such as a routine that waits a frame or a tween
    // of 0.02 s.
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(engine.step(kFrame)) << c.name;

    // An update in each of the four frames proves that the throw cut none of them short.
    EXPECT_EQ(witness.updates, (std::vector<std::uint64_t>{1, 2, 3, 4})) << c.name;
    const auto errors = errorsIn(engine.log());
    // An ASSERT, because errors[0] below must exist. Further error lines are allowed, since a
    // moment such as Update can come round again in later frames.
    ASSERT_FALSE(errors.empty()) << c.name;
    EXPECT_TRUE(containsAll(errors[0], c.logged)) << c.name << " logged: " << errors[0];
  }
}

TEST(GuardedCalls, AButtonActionThatThrowsLeavesItsOtherActionsRunning) {
  Engine engine;
  auto& button = engine.create("Ok").addComponent<platform::Button>();
  int pressed = 0;
  // The failing action is added first, so the counter moves only if the button goes on to the next
  // action after a throw.
  button.addAction([] { fail("the first action"); });
  button.addAction([&] { ++pressed; });
  button.runActions();
  EXPECT_EQ(pressed, 1);
}

TEST(GuardedCalls, ABrokenSceneBuilderStillThrowsAndNamesTheScene) {
  Engine engine;
  engine.scenes().add("Scenes/Broken", [](Engine&) { throw std::runtime_error("no floor"); });
  try {
    engine.loadSceneNow("Scenes/Broken");
    // Reached only if the load returns normally. FAIL records the failure and returns without
    // throwing, so the catch below does not see it.
    FAIL() << "a builder's throw is a programming error and must stop the load";
  } catch (const std::runtime_error& e) {
    // The message must keep the builder's own words and add the quoted scene name to them.
    EXPECT_TRUE(containsAll(e.what(), {"\"Scenes/Broken\"", "no floor"})) << e.what();
  }
}

}  // namespace
