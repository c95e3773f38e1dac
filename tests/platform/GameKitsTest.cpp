// The feedback kit that sounds and pulses, and the kits' in-game windows.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/DialogReviewKit.h"
#include "platform/EffectsFeedbackKit.h"
#include "platform/Engine.h"
#include "platform/FeedbackPlayer.h"
#include "platform/KitDialog.h"
#include "platform/RecordingSoundKit.h"

namespace {

using platform::Engine;

constexpr float kFrame = 1.0f / 60;

// An engine whose feedback kit plays into a recorder and counts its pulses. The engine owns the
// kit and the kit takes over the recorder, so sounds stays valid only as long as that kit does.
struct EffectsKit {
  Engine engine;
  platform::RecordingSoundKit* sounds = nullptr;
  int pulses = 0;

  EffectsKit() {
    auto recording = std::make_unique<platform::RecordingSoundKit>();
    // The plain pointer is taken before the move below, which leaves recording null.
    sounds = recording.get();
    // The pulse callback captures this, so an EffectsKit must stay where it was built; a copy or
    // move would leave the callback counting in the old object.
    engine.setFeedbackKit(std::make_unique<platform::EffectsFeedbackKit>(
        engine, std::move(recording), [this] { ++pulses; }));
  }
};

TEST(EffectsFeedbackKit, PlaysActiveSoundItemsAtTheMasterVolumeAndPulsesForActiveHaptics) {
  EffectsKit kit;
  auto& player = kit.engine.create("Good Choice").addComponent<platform::FeedbackPlayer>();
  // Haptics and Scale leave out the active flag and count as active, as the two pulses below show.
  player.items = {{"Haptics"}, {"Sound", true, "good"}, {"Scale"}};
  player.play();
  kit.engine.setMasterVolume(0.5f);
  // This second play comes after the volume change, so it is plays()[1] that must carry 0.5.
  player.play();
  ASSERT_EQ(kit.sounds->plays().size(), 2u);
  EXPECT_EQ(kit.sounds->plays()[1].sound, "good");
  EXPECT_EQ(kit.sounds->plays()[1].volume, 0.5f);
  EXPECT_EQ(kit.pulses, 2);
  auto& recorded = dynamic_cast<platform::RecordingFeedbackKit&>(kit.engine.feedbacks());
  EXPECT_EQ(recorded.plays().size(), 2u) << "plays are still recorded";

  // Both outputs are turned off before the third play, so the counts must stay at the two of the
  // earlier plays.
  kit.engine.setMasterVolume(0);
  player.items[0].active = false;
  player.play();
  EXPECT_EQ(kit.sounds->plays().size(), 2u) << "silent at volume 0";
  EXPECT_EQ(kit.pulses, 2) << "no pulse with haptics off";
}

TEST(KitDialog, StaysAcrossSceneLoadsAndAnswersOnceWithTheButtonPressed) {
  Engine engine;
  engine.scenes().add("A", [](Engine&) {});
  std::vector<bool> answers;
  auto& window = platform::openKitDialog(engine, {}, {"Ask", "Title", "Text", "Yes", "No"},
                                         [&](bool yes) { answers.push_back(yes); });
  engine.loadSceneNow("A");
  ASSERT_TRUE(engine.isKeptAcrossLoads(window));
  auto* yes = window.findInSubtree("Accept")->getComponent<platform::Button>();
  auto* no = window.findInSubtree("Decline")->getComponent<platform::Button>();
  // Both buttons are pressed within one frame. Decline comes first, so the answer is a single
  // false and the later Accept adds nothing.
  no->runActions();
  yes->runActions();
  engine.step(kFrame);
  EXPECT_EQ(answers, std::vector<bool>{false});
  // Starts true and turns false for good once an object named Ask is met, so it holds only if the
  // walk finds none after the step.
  bool gone = true;
  engine.visitObjects(true, [&](platform::GameObject& o) {
    gone = gone && o.name() != "Ask";
    return true;
  });
  EXPECT_TRUE(gone);
}

TEST(DialogReviewKit, RatingSucceedsAndDismissingReportsAnError) {
  for (const char* press : {"Accept", "Decline"}) {
    Engine engine;
    engine.setReviewKit(
        std::make_unique<platform::DialogReviewKit>(engine, platform::SceneStyle{}));
    std::optional<platform::ReviewInfo> info;
    engine.review().requestReview([&](platform::ReviewResult r, platform::ReviewInfo i) {
      EXPECT_TRUE(r.ok());
      info = i;
    });
    engine.step(kFrame);
    ASSERT_TRUE(info);
    std::optional<int> result;
    engine.review().launchReview(*info, [&](platform::ReviewResult r) { result = r.errorCode; });
    engine.step(kFrame);
    EXPECT_FALSE(result) << "the window waits for the player";
    // Whichever of the two buttons is found first, its parent holds both, so the one to press is
    // then looked up there by name.
    auto* window = engine.findComponent<platform::Button>(false);
    ASSERT_TRUE(window);
    window->gameObject().parent()->findChild(press)->getComponent<platform::Button>()->runActions();
    // No step comes between the press and this check, so the result must arrive inside runActions:
    // 0 for Accept, kDismissed for Decline.
    EXPECT_EQ(result, std::string(press) == "Accept" ? 0 : platform::DialogReviewKit::kDismissed);
  }
}

}  // namespace
