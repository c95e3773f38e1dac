/*
 * Pins the order in which the engine calls a component's moments, from creation through start and
 * frames to destruction. Each table case drives a fresh engine while Recorder components append
 * entries such as "A:started" to a journal, which must then equal the expected list exactly.
 * Entries a case pushes itself, such as "--" or "hidden", mark where a call returned and so
 * separate what ran at once from what waited for a step. The separate tests after the table cover
 * a field set before the start, enabling in mid-frame and the update order after enabling again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "Recorder.h"
#include "platform/Engine.h"

namespace {

using platform::Engine;
using platform::GameObject;
using testing_support::Journal;
using testing_support::Recorder;

constexpr float kFrame = 1.0f / 60;

struct CallOrderCase {
  const char* name;
  std::function<void(Engine&, Journal&)> act;
  // The whole journal at the moment of comparison. The engine is still alive then, so what its
  // teardown writes is not part of it.
  Journal expected;
};

// Makes GoogleTest print a case's name, as it has no other readable form for the function in it.
void PrintTo(const CallOrderCase& c, std::ostream* os) { *os << c.name; }

class CallOrder : public ::testing::TestWithParam<CallOrderCase> {};

TEST_P(CallOrder, MomentsComeInTheOrderTheGameReliesOn) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GetParam().act(engine, journal);
  EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, CallOrder,
    ::testing::Values(
        CallOrderCase{"a component added to a shown object is created and enabled at once, "
                      "started in the next frame",
                      [](Engine& e, Journal& j) {
                        // Both entries before "--" are written inside addComponent. The two steps
                        // after it show that the start comes once, ahead of the first frame.
                        e.create("A").addComponent<Recorder>(j);
                        j.push_back("--");
                        e.step(kFrame);
                        e.step(kFrame);
                      },
                      {"A:created", "A:enabled", "--", "A:started", "A:frame", "A:frame"}},
        CallOrderCase{"hiding disables and showing enables again, synchronously, without a "
                      "second creation or start",
                      [](Engine& e, Journal& j) {
                        GameObject& a = e.create("A");
                        a.addComponent<Recorder>(j);
                        e.step(kFrame);
                        // "A:disabled" stands before "hidden", so the call is made before
                        // setActive returns.
                        a.setActive(false);
                        j.push_back("hidden");
                        // A step while the object is hidden adds nothing to the journal.
                        e.step(kFrame);
                        a.setActive(true);
                        j.push_back("shown");
                        e.step(kFrame);
                      },
                      {"A:created", "A:enabled", "A:started", "A:frame", "A:disabled", "hidden",
                       "A:enabled", "shown", "A:frame"}},
        CallOrderCase{"an object made hidden wakes only when first shown",
                      [](Engine& e, Journal& j) {
                        GameObject& a = e.create("A");
                        a.setActive(false);
                        // On a hidden object even the creation is held back: "--" is the first
                        // entry although a step has already run.
                        a.addComponent<Recorder>(j);
                        e.step(kFrame);
                        j.push_back("--");
                        a.setActive(true);
                        e.step(kFrame);
                      },
                      {"--", "A:created", "A:enabled", "A:started", "A:frame"}},
        CallOrderCase{
            "showing a parent wakes the parent before its children",
            [](Engine& e, Journal& j) {
              GameObject& p = e.create("P");
              p.setActive(false);
              GameObject& c = e.create("C", &p);
              // The child gets its recorder first, so the expected order can only come from the
              // hierarchy and not from the order of adding. Hiding goes from parent to child as
              // well.
              c.addComponent<Recorder>(j);
              p.addComponent<Recorder>(j);
              p.setActive(true);
              p.setActive(false);
            },
            {"P:created", "P:enabled", "C:created", "C:enabled", "P:disabled", "C:disabled"}},
        CallOrderCase{"a disabled component is created but neither enabled, started nor run "
                      "until it is enabled",
                      [](Engine& e, Journal& j) {
                        GameObject& a = e.create("A");
                        a.setActive(false);
                        // The object is hidden while this is set, because on a shown object
                        // addComponent would already have enabled the component.
                        a.addComponent<Recorder>(j).setEnabled(false);
                        a.setActive(true);
                        // This step adds no entry; the start and the first frame come only after
                        // setEnabled(true) below.
                        e.step(kFrame);
                        a.getComponent<Recorder>()->setEnabled(true);
                        e.step(kFrame);
                      },
                      {"A:created", "A:enabled", "A:started", "A:frame"}},
        CallOrderCase{"a destroyed object goes at the end of its frame: disabled, then destroyed",
                      [](Engine& e, Journal& j) {
                        GameObject& a = e.create("A");
                        a.addComponent<Recorder>(j);
                        e.step(kFrame);
                        // destroy only marks the object. It still gets its update in the next step
                        // and goes at the end of it, and the step after that adds nothing.
                        e.destroy(a);
                        j.push_back("asked");
                        e.step(kFrame);
                        e.step(kFrame);
                      },
                      {"A:created", "A:enabled", "A:started", "A:frame", "asked", "A:frame",
                       "A:disabled", "A:destroyed"}},
        CallOrderCase{"a scene's components wake after its builder has finished",
                      [](Engine& e, Journal& j) {
                        e.scenes().add("S", [&j](Engine& en) {
                          // addComponent returns before "built" is pushed, yet "A:created" comes
                          // after it: inside a scene builder waking is put off, unlike for an
                          // object made outside one.
                          en.create("A").addComponent<Recorder>(j);
                          j.push_back("built");
                        });
                        e.loadSceneNow("S");
                      },
                      {"built", "A:created", "A:enabled"}},
        CallOrderCase{
            "loading a scene destroys the old scene's objects, then builds the new",
            [](Engine& e, Journal& j) {
              e.scenes().add("S", [&j](Engine& en) { en.create("A").addComponent<Recorder>(j); });
              e.scenes().add("T", [&j](Engine& en) { en.create("B").addComponent<Recorder>(j); });
              e.loadSceneNow("S");
              // loadScene only asks for the change, unlike loadSceneNow. A still starts and runs
              // its frame in the next step, then the scenes are swapped, and B is enabled there
              // but not yet started.
              e.loadScene("T");
              j.push_back("asked");
              e.step(kFrame);
            },
            {"A:created", "A:enabled", "asked", "A:started", "A:frame", "A:disabled", "A:destroyed",
             "B:created", "B:enabled"}}));

TEST(CallOrder, FirstStartSeesFieldsSetRightAfterEnabling) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject& screen = engine.create("Screen");
  screen.setActive(false);
  auto& recorder = screen.addComponent<Recorder>(journal);
  screen.setActive(true);
  // Set after the component was enabled and before the step that starts it, which is the gap this
  // test guards.
  recorder.field = 7;
  engine.step(kFrame);
  EXPECT_EQ(recorder.fieldSeenAtStart, 7);
}

TEST(CallOrder, ComponentsEnabledDuringAFrameFirstRunInTheNext) {
  Journal journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject& late = engine.create("Late");
  late.setActive(false);
  late.addComponent<Recorder>(journal);

  struct Shower : platform::ComponentOf<Shower> {
    GameObject* target = nullptr;
    // Runs in both steps, but showing an object that is already shown adds no second
    // "Late:enabled".
    void onUpdate() override { target->setActive(true); }
  };
  engine.create("Shower").addComponent<Shower>().target = &late;
  // Late is created and enabled from within this frame's updates, yet neither started nor run
  // until the next step.
  engine.step(kFrame);
  EXPECT_EQ(journal, (Journal{"Late:created", "Late:enabled"}));
  engine.step(kFrame);
  EXPECT_EQ(journal, (Journal{"Late:created", "Late:enabled", "Late:started", "Late:frame"}));
}

TEST(CallOrder, UpdatesRunInTheOrderComponentsWereLastEnabled) {
  // Three of these sit between A and H, so the order has to hold across components that have
  // nothing to run.
  struct Still : platform::ComponentOf<Still> {};  // no onUpdate of its own
  struct Hider : platform::ComponentOf<Hider> {
    Journal* journal = nullptr;
    GameObject* target = nullptr;
    void onUpdate() override {
      journal->push_back("H:frame");
      // exchange clears the target before hiding it, so the hiding happens once and later frames
      // only write "H:frame".
      if (target) std::exchange(target, nullptr)->setActive(false);
    }
  };
  Journal journal;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject& a = engine.create("A");
  a.addComponent<Recorder>(journal);
  for (int i = 0; i < 3; ++i) engine.create("Still").addComponent<Still>();
  GameObject& h = engine.create("H");
  auto& hider = h.addComponent<Hider>();
  hider.journal = &journal;
  GameObject& c = engine.create("C");
  c.addComponent<Recorder>(journal);
  // C was enabled after H, so its turn in the first step is still to come when H hides it. Its
  // start has already run, since the starts of A and C both come before the first update.
  hider.target = &c;
  engine.step(kFrame);  // C is hidden after H and before its turn
  journal.push_back("--");
  // Hiding and showing moves A from the front to behind H; C, enabled after that, comes last.
  // Neither starts a second time.
  a.setActive(false);
  a.setActive(true);
  c.setActive(true);
  engine.step(kFrame);  // A now runs after H, C after A
  journal.push_back("--");
  // Taking H out leaves A and C in their order. Hider does not record being disabled, so no entry
  // appears for it.
  h.setActive(false);
  engine.step(kFrame);
  EXPECT_EQ(journal,
            (Journal{"A:created", "A:enabled", "C:created", "C:enabled", "A:started", "C:started",
                     "A:frame", "H:frame", "C:disabled", "--", "A:disabled", "A:enabled",
                     "C:enabled", "H:frame", "A:frame", "C:frame", "--", "A:frame", "C:frame"}));
}

}  // namespace
