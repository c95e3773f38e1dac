// The options panel, the feedback settings it changes, and the walk latch.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "data/Preferences.h"
#include "flow/FeedbackController.h"
#include "platform/Canvas.h"
#include "platform/FeedbackPlayer.h"
#include "platform/HeadlessReviewKit.h"
#include "platform/Input.h"
#include "platform/PointerArea.h"
#include "platform/RectTransform.h"
#include "run/StopPointController.h"

namespace {

using testing_support::MenuFixture;
using Vantorel::Managers::OptionsUIController;

// Shared by the panel tests; each one starts from an empty save folder, so the defaults apply
// until a press changes them.
class Options : public MenuFixture {
 protected:
  // The cast is to a reference, so an engine running another review kit would throw here instead
  // of handing back null.
  platform::HeadlessReviewKit& review() {
    return dynamic_cast<platform::HeadlessReviewKit&>(engine.review());
  }
  // Closes and opens the panel again from the gear.
  void reopen(OptionsUIController& options) {
    // press() insists on a button that can be pressed, so the panel has to be open when this is
    // called. Each press also runs a frame, so a reopen costs two.
    press(options.CloseButton);
    press(component<Vantorel::Managers::CanvasMainController>().GearButton);
  }
};

// One on/off pair of the panel, held as member pointers so that a single test body covers every
// setting. The button called `on` is the one seen while the setting is on, and pressing it
// switches the setting off. The saved flag is the inverse: true means off.
struct Toggle {
  const char* name;
  platform::Button* OptionsUIController::*on;
  platform::Button* OptionsUIController::*off;
  bool Vantorel::Models::UserData::*saved;
};

class OptionsToggle : public Options, public ::testing::WithParamInterface<Toggle> {};

TEST_P(OptionsToggle, SavesAtOnceShowsTheOtherButtonAndIsKeptForTheNextScene) {
  const Toggle& t = GetParam();
  // On a clean save both flags are false, so the `on` button is the one expected first.
  auto& options = openOptions();
  EXPECT_TRUE(shown(options.*t.on));
  EXPECT_FALSE(shown(options.*t.off));
  press(options.*t.on);
  EXPECT_TRUE(shown(options.*t.off));
  EXPECT_FALSE(shown(options.*t.on));
  // The scene is loaded anew here, so the checks below go through `reopened`; `options` belongs to
  // the scene before.
  auto& reopened = openOptions();  // a new scene, whose store reads the file
  EXPECT_TRUE((*store().UserData).*t.saved);
  EXPECT_TRUE(shown(reopened.*t.off));
  press(reopened.*t.off);
  EXPECT_FALSE((*store().UserData).*t.saved);
  EXPECT_TRUE(shown(reopened.*t.on));
}

// The name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Flow, OptionsToggle,
                         ::testing::Values(Toggle{"Sound", &OptionsUIController::SoundOn,
                                                  &OptionsUIController::SoundOff,
                                                  &Vantorel::Models::UserData::SoundOff},
                                           Toggle{"Haptics", &OptionsUIController::HapticOn,
                                                  &OptionsUIController::HapticOff,
                                                  &Vantorel::Models::UserData::HapticOff}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two presses only work in this order: SoundOff comes into view when SoundOn has been pressed.
TEST_F(Options, SoundOffIsMasterVolumeZeroAndSoundOnIsOne) {
  auto& options = openOptions();
  press(options.SoundOn);
  EXPECT_EQ(engine.masterVolume(), 0.0f);
  press(options.SoundOff);
  EXPECT_EQ(engine.masterVolume(), 1.0f);
}

TEST_F(Options, BindsEachPressOnceHoweverOftenThePanelOpens) {
  auto& options = openOptions();
  // With the first opening this makes four. A panel that added its actions on each opening without
  // clearing the old ones would end with four per button.
  for (int i = 0; i < 3; ++i) reopen(options);
  for (auto* button :
       {options.SoundOn, options.SoundOff, options.HapticOn, options.HapticOff, options.CloseButton,
        options.RateUsButton, options.WalkLatchOn, options.WalkLatchOff})
    EXPECT_EQ(button->actionCount(), 1u) << button->gameObject().path();
  // The counts again, seen from outside: one press must give one request and one launch, with the
  // extra frames letting both steps of the review finish.
  press(options.RateUsButton);
  frames(3);
  EXPECT_EQ(review().requestCount(), 1);
  EXPECT_EQ(review().launchCount(), 1);
}

// Two separate locks are checked: a passing one while the review is under way, and a lasting one
// that rests on the saved InAppReviewCompleted flag.
TEST_F(Options, TheRateButtonIsLockedWhileAReviewRunsAndForGoodOnceOneCompleted) {
  auto& options = openOptions();
  press(options.RateUsButton);  // the request answers at the start of the next frame
  EXPECT_TRUE(options.isReviewRunning());
  EXPECT_FALSE(options.RateUsButton->canBePressed());
  // runActions() skips the check that press() makes, so the controller itself has to refuse. The
  // request count of 1 below shows that it did.
  options.RateUsButton->runActions();  // a press that slipped through starts nothing
  reopen(options);
  EXPECT_FALSE(options.RateUsButton->canBePressed()) << "reopening does not unlock it";
  frames(3);
  EXPECT_EQ(review().requestCount(), 1);
  EXPECT_FALSE(options.isReviewRunning());
  EXPECT_TRUE(store().UserData->InAppReviewCompleted);
  // The new scene has a new panel and a new store, so only the saved flag can still lock the
  // button.
  auto& later = openOptions();
  EXPECT_FALSE(later.RateUsButton->canBePressed()) << "saved";
}

// A review has two steps, the request and then the launch. The second pass also shows that the
// failure of the first left the button working.
TEST_F(Options, AReviewThatFailsAtEitherStepChangesNothingAndMayBeTriedAgain) {
  auto& options = openOptions();
  for (int failingStep : {0, 1}) {
    // The error code is taken by the next step the kit runs, so the moment it is set decides which
    // one fails: before the press it hits the request, after it the launch.
    if (failingStep == 0) review().setNextErrorCode(1);
    // Not press(), which would run a frame: the request would be answered before the launch's
    // error code could be set.
    options.RateUsButton->runActions();                  // the request is asked for now
    if (failingStep == 1) review().setNextErrorCode(1);  // it succeeds; the launch fails
    frames(3);
    EXPECT_TRUE(options.RateUsButton->canBePressed()) << "step " << failingStep;
    EXPECT_FALSE(store().UserData->InAppReviewCompleted);
  }
}

TEST_F(Options, TheConsentButtonShowsOnlyOnceTheDialogHasOpenedOnThisDevice) {
  auto& options = openOptions();
  EXPECT_FALSE(shown(options.ShowGDPRButton));
  // Opened on the kit directly, without the panel, so the store can learn of it only from the kit.
  ads().openConsentDialog();
  frames(1);  // the store hears that it opened, and saves it
  EXPECT_TRUE(store().UserData->IsGDPRCountry);
  auto& later = openOptions();
  // An assertion that stops the test, because the press that follows needs the button in view.
  ASSERT_TRUE(shown(later.ShowGDPRButton));
  press(later.ShowGDPRButton);
  frames(1);
  // One opening came from the direct call above and one from the button.
  EXPECT_EQ(ads().consentOpenCount(), 2);
  EXPECT_EQ(later.ShowGDPRButton->actionCount(), 1u);
}

// --- Feedback settings ------------------------------------------------------------------------

class FeedbackSettings : public MenuFixture {
 protected:
  // The scene holds one visible player with four kinds of item and one on an inactive object. The
  // builder runs on every load and refills `players`, so the pointers name the players of the
  // latest scene.
  FeedbackSettings() {
    addScene("Test/Feedbacks", [this](platform::Engine& e) {
      auto& root = e.create("Feedbacks");
      root.addComponent<Vantorel::Managers::FeedbackController>();
      auto& player = e.create("Player", &root).addComponent<platform::FeedbackPlayer>();
      player.items = {{"Haptics"}, {"Scale"}, {"Sound", true, "good"}, {"Camera Shake"}};
      auto& hidden = e.create("Hidden", &root);
      hidden.setActive(false);
      hidden.addComponent<platform::FeedbackPlayer>().items = {{"Haptics"}};
      players = {&player, hidden.getComponent<platform::FeedbackPlayer>()};
    });
  }
  // Reads the visible player only, in the order of its items: Haptics, Scale, Sound, Camera Shake.
  // The scene must have been opened first, since `players` is empty until then.
  std::vector<bool> active() const {
    std::vector<bool> out;
    for (const auto& item : players[0]->items) out.push_back(item.active);
    return out;
  }
  std::vector<platform::FeedbackPlayer*> players;
};

TEST_F(FeedbackSettings, HapticsOffSwitchesOffEveryHapticsAndScaleItemWithinAFrameAndBack) {
  open("Test/Feedbacks");
  EXPECT_EQ(active(), (std::vector<bool>{true, true, true, true}));
  // Set in memory and not saved: the controller has to notice the change in the running scene's
  // store, without a load.
  store().UserData->HapticOff = true;
  frames(1);
  EXPECT_EQ(active(), (std::vector<bool>{false, false, true, true}));
  EXPECT_TRUE(players[1]->items[0].active) << "a hidden player is left alone";
  store().UserData->HapticOff = false;
  frames(1);
  EXPECT_EQ(active(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(FeedbackSettings, ASceneStartsSilentAndWithoutHapticsWhenTheSavesSaySo) {
  // Opened first only to have a store through which the saves can be written.
  open("Test/Feedbacks");
  store().UserData->SoundOff = true;
  store().UserData->HapticOff = true;
  store().SaveGame(store().UserData);
  // Without this a volume of zero left by the first scene could pass for the work of the second.
  engine.setMasterVolume(1);  // as after a restart
  // The load builds the players again with all items active, so the two that are off below were
  // switched off by the new scene's controller.
  open("Test/Feedbacks");
  EXPECT_EQ(engine.masterVolume(), 0.0f);
  EXPECT_EQ(active(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(FeedbackSettings, OnTheKeptCatalogItFollowsEachNewScenesStore) {
  open("Test/Feedbacks");
  Vantorel::Managers::keepCatalogFeedbackFollowingSettings(engine);
  // The repeated call must add nothing; the count of one controller below depends on it.
  Vantorel::Managers::keepCatalogFeedbackFollowingSettings(engine);
  // The pointer is taken before the next scene opens and used after it, which works because the
  // kept catalog lives through the load.
  auto* catalog = engine.findWithTag("Settings");
  EXPECT_EQ(catalog->getComponents<Vantorel::Managers::FeedbackController>().size(), 1u);
  store().UserData->HapticOff = true;
  // The next scene has its own store, which reads the file, so a flag set only in memory would be
  // lost with this one.
  store().SaveGame(store().UserData);
  open(testing_support::kPlayScene);
  frames(1);
  for (auto* player : catalog->getComponentsInSubtree<platform::FeedbackPlayer>(false))
    for (const auto& item : player->items)
      EXPECT_TRUE(item.label != "Haptics" || !item.active) << player->name();
}

// --- The walk latch ---------------------------------------------------------------------------

class WalkLatch : public MenuFixture {
 protected:
  // Canvas and press area are both stretched, so the fixed point used by tap() and hold() lies on
  // the area. The area does no more than write `pressed`, which lets a test read what the input
  // system delivered.
  WalkLatch() {
    addScene("Test/Corridor", [this](platform::Engine& e) {
      auto& canvas = e.create("HUD");
      canvas.addComponent<platform::Canvas>();
      canvas.addComponent<platform::RectTransform>().setStretched();
      auto& area = e.create("PressArea", &canvas);
      area.addComponent<platform::RectTransform>().setStretched();
      auto& pointer = area.addComponent<platform::PointerArea>();
      pointer.onDown = [this] { pressed = true; };
      pointer.onUp = [this] { pressed = false; };
      stop = &e.create("StopPoint").addComponent<Vantorel::Managers::StopPointController>();
    });
  }
  // The engine outlives this fixture's flag: nothing may still hold the area when it goes.
  ~WalkLatch() override { engine.input().setWalkLatch(false); }
  // The layout is brought up to date before the pointer goes down, so that the area has its
  // rectangle when the point is looked up. Down and up come with no frame between them.
  void tap() {
    engine.input().layOut();
    engine.input().pointerDown({360, 640});
    engine.input().pointerUp({360, 640});
    frames(1);
  }
  // The pressed state after each frame of a hold for n frames.
  void hold(int n) {
    engine.input().layOut();
    engine.input().pointerDown({360, 640});
    frames(n);
    engine.input().pointerUp({360, 640});
    frames(1);
  }
  // Follows the area's down and up callbacks, so with the latch on it stays true after the finger
  // has left.
  bool pressed = false;
  // Set again on each load of the corridor, so it points at the current scene's stop point.
  Vantorel::Managers::StopPointController* stop = nullptr;
};

TEST_F(WalkLatch, IsOffByDefaultSoAPressLastsAsLongAsTheFinger) {
  open("Test/Corridor");
  EXPECT_FALSE(engine.input().walkLatch());
  tap();
  EXPECT_FALSE(pressed);
  hold(5);
  EXPECT_FALSE(pressed);
}

TEST_F(WalkLatch, OneTapStartsTheWalkAndTheNextStopsIt) {
  // Set before the scene opens, which also shows that the setting itself outlasts a load, although
  // a latched press does not.
  engine.input().setWalkLatch(true);
  open("Test/Corridor");
  tap();
  EXPECT_TRUE(pressed);
  frames(30);
  EXPECT_TRUE(pressed) << "no finger is down, the walk goes on";
  tap();
  EXPECT_FALSE(pressed);
  tap();
  EXPECT_TRUE(pressed) << "and starts again";
}

TEST_F(WalkLatch, AStopPointBeingHandledTurningItOffOrASceneLoadReleasesIt) {
  engine.input().setWalkLatch(true);
  open("Test/Corridor");
  tap();
  // The release has to come at once: `pressed` is read with no frame run in between.
  stop->setEnabled(false);  // the level run handles the stop point
  EXPECT_FALSE(pressed);
  // The latch was let go above, so this tap counts as a first one and starts the walk instead of
  // stopping it.
  tap();
  EXPECT_TRUE(pressed) << "one tap walks on after the stop point";
  engine.input().setWalkLatch(false);
  EXPECT_FALSE(pressed);
  engine.input().setWalkLatch(true);
  tap();
  open("Test/Corridor");
  EXPECT_EQ(engine.input().latchedArea(), nullptr);
  // Had the latch come over from the old scene, this tap would have been the second one and ended
  // the walk.
  tap();
  EXPECT_TRUE(pressed) << "the new scene's area starts unlatched";
}

TEST_F(WalkLatch, TheOptionTurnsItOnAndKeepsItInThePreferencesFileNotTheSaves) {
  auto& options = openOptions();
  ASSERT_TRUE(shown(options.WalkLatchOff));
  // As with the other pairs, the button shows the present state and its press changes it:
  // WalkLatchOff turns the latch on.
  press(options.WalkLatchOff);
  EXPECT_TRUE(engine.input().walkLatch());
  EXPECT_TRUE(shown(options.WalkLatchOn));
  // Reads the engine's own save folder, so the checks below see what was written to disk and not
  // the state of the input system.
  const data::SaveFolder folder(dir.path());
  EXPECT_TRUE(data::readPreferences(folder, engine.log()).walkLatch);
  press(options.WalkLatchOn);
  EXPECT_FALSE(engine.input().walkLatch());
  EXPECT_FALSE(data::readPreferences(folder, engine.log()).walkLatch);
}

}  // namespace
