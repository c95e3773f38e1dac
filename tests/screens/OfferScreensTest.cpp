// The item, bully and award screens over a fake level run. They share one shape: an opening
// plays the good-choice feedback, puts up its preview and holds the decline back for 2 s;
// the advert or the decline answers once; closing takes the preview away.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "OfferFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/BullyQuestionController.h"
#include "screens/PersonalityUnlockedUIController.h"
#include "screens/PreviewCamera.h"
#include "screens/Rotator.h"
#include "screens/UnlockedUIController.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using testing_support::OfferFixture;
using Vantorel::Content::CharacterItem;
using Vantorel::Helpers::PersonalityType;
namespace M = Vantorel::Managers;

enum class Offer { Item, Bully, Award };

// Serves as the test name of a row, so it has to stay free of blanks and signs. The empty return
// after the switch is reached only by a value outside the enum.
std::string nameOf(Offer offer) {
  switch (offer) {
    case Offer::Item:
      return "Item";
    case Offer::Bully:
      return "Bully";
    case Offer::Award:
      return "Award";
  }
  return {};
}

// What each screen's answers are, as the level run hears them and the kit logs them.
struct Expected {
  // The calls are matched as text with what the fake run records and the event with a line from
  // takeEvents, so blanks and order count. The level, profile and gender in it come from the
  // fixture's female Nerd.
  Offer offer;
  const char* rewardCall;
  const char* rewardEvent;
  const char* declineCall;
  // Whether the advert button grows and shrinks while the screen is open.
  bool pulses;
};
const Expected kOffers[] = {
    {Offer::Item, "SetUnlockedAnswer(true)",
     "rv_complete{Description=Unlock Cap, Level=1, Profile=Nerd, Profile_Gender=Female}",
     "SetUnlockedAnswer(false)", true},
    {Offer::Bully, "ContinueGame(true, 0)",
     "rv_complete{Description=Bully Reward, Level=1, Profile=Nerd, Profile_Gender=Female}",
     "ContinueGame(false, 30)", false},
    {Offer::Award, "ContinueGame(true, 0)",
     "rv_complete{Description=Unlocked Personality Award - Diligence, Level=1, Profile=Nerd, "
     "Profile_Gender=Female}",
     "ContinueGame(false, 0)", true},
};

// Reaches the parts of the three screens through one set of helpers, so a test can be written once
// and run for each offer. The fake run records answers but closes nothing: a screen stays open
// after its answer until close is called.
class Offers : public OfferFixture {
 protected:
  GameObject* screenOf(Offer offer) const {
    return offer == Offer::Item ? unlockedUI : offer == Offer::Bully ? bullyUI : awardUI;
  }
  // Sets the inputs the level run sets, then shows the screen.
  void open(Offer offer, PersonalityType award = PersonalityType::Diligence) {
    // The bully needs only the run here, as its model was handed over when the scene was built.
    switch (offer) {
      case Offer::Item:
        itemUI().CharacterItem = &item;
        itemUI().LevelAndCharacterController = run;
        break;
      case Offer::Bully:
        bullyUI->getComponent<M::BullyQuestionController>()->LevelAndCharacterController = run;
        break;
      case Offer::Award:
        awardScreen().PersonalityType = award;
        awardScreen().AwardContainer = crown;
        awardScreen().LevelAndCharacterController = run;
        break;
    }
    // Activation is the opening itself, so the inputs above have to be in place by now.
    screenOf(offer)->setActive(true);
  }
  void close(Offer offer) {
    screenOf(offer)->setActive(false);
    // Forgets the answers as well, so a test must check them before closing; the next opening then
    // starts from an empty list.
    run->calls.clear();
  }
  platform::Button* getIt(Offer offer) {
    // Follows object names through the layout, so renaming Panel or GetIt there breaks every test
    // that uses this.
    return screenOf(offer)
        ->findChild("Panel")
        ->findChild("GetIt")
        ->getComponent<platform::Button>();
  }
  platform::Button* loseIt(Offer offer) {
    return screenOf(offer)
        ->findChild("Panel")
        ->findChild("LoseIt")
        ->getComponent<platform::Button>();
  }
  // The 3D object the screen shows in its picture now, if any.
  GameObject* preview(Offer offer) {
    switch (offer) {
      case Offer::Item:
        return itemUI().CreatedObject();
      case Offer::Bully:
        return bullyUI->getComponent<M::BullyQuestionController>()->CreatedObject();
      case Offer::Award:
        // The award shows the scene's own crown instead of a copy, so whether it is up can be read
        // only from its being active.
        return crown->activeSelf() ? crown : nullptr;
    }
    return nullptr;
  }
  // The picture on the screen's stage, and the emoji sign it stands in for.
  const screens::PreviewCamera& picture(Offer offer) {
    return *stage(offer).findChild("Preview")->getComponent<screens::PreviewCamera>();
  }
  GameObject& sign(Offer offer) { return *stage(offer).findChild("Sign"); }
  GameObject& stage(Offer offer) {
    return *screenOf(offer)->findChild("Panel")->findChild("Stage");
  }
  M::UnlockedUIController& itemUI() { return *unlockedUI->getComponent<M::UnlockedUIController>(); }
  M::PersonalityUnlockedUIController& awardScreen() {
    return *awardUI->getComponent<M::PersonalityUnlockedUIController>();
  }
};

// Runs each test below once per row of kOffers.
class EachOffer : public Offers, public ::testing::WithParamInterface<Expected> {};

// Follows one opening through the hold: 1 s, then 59 frames, which is one short of 2 s, then the
// frame that completes it. No answer may reach the run during all this.
TEST_P(EachOffer, OpensWithItsPreviewOnThePreviewLayerAndTheDeclineHeldBackForTwoSeconds) {
  const Expected& e = GetParam();
  open(e.offer);
  EXPECT_EQ(takePlays(), std::vector<std::string>{"GoodChoiceFeedBack"});
  GameObject* shown = preview(e.offer);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->activeInHierarchy());
  EXPECT_TRUE(testing_support::onPreviewLayer(*shown));
  EXPECT_TRUE(picture(e.offer).isFraming());
  EXPECT_FALSE(sign(e.offer).activeSelf()) << "the preview stands in for the stage's sign";
  EXPECT_TRUE(getIt(e.offer)->canBePressed());
  EXPECT_FALSE(loseIt(e.offer)->gameObject().activeSelf());
  runSeconds(1);
  // Compares both ways: the item and award buttons must have grown past 1.05 after one second, and
  // the bully's must not have.
  EXPECT_EQ(getIt(e.offer)->gameObject().transform().localScale().x > 1.05f, e.pulses)
      << "the advert button pulses on the item and award screens";
  runSeconds(1 - 1.0 / 60);
  EXPECT_FALSE(loseIt(e.offer)->gameObject().activeSelf()) << "one frame early";
  frames(1);
  EXPECT_TRUE(loseIt(e.offer)->canBePressed());
  EXPECT_TRUE(run->calls.empty());
}

// Both presses come before a frame passes, so two rewards arrive in the same frame. Only the first
// may log and answer; the decline, pressed once its hold is over, must add nothing either.
TEST_P(EachOffer, TheAdvertAnswersOnceAfterLoggingItsReward) {
  const Expected& e = GetParam();
  open(e.offer);
  getIt(e.offer)->runActions();
  getIt(e.offer)->runActions();  // two adverts, both rewarded in the next frame
  frames(1);
  EXPECT_EQ(takeEvents(), std::vector<std::string>{e.rewardEvent});
  EXPECT_EQ(run->calls, std::vector<std::string>{e.rewardCall});
  // The opening has run for 121 frames after this, so the decline is up and press can use it.
  runSeconds(2);
  press(loseIt(e.offer));
  EXPECT_EQ(run->calls.size(), 1u) << "one answer per opening";
}

// The advert lasts 200 frames. The decline is pressed about 121 frames in, while the advert still
// runs, and the 2 s after it carry the count to about 242, well past the advert's end, so its late
// reward meets an offer already answered.
TEST_P(EachOffer, TheDeclineAnswersOnceAndAnAdvertEndingAfterItGrantsNothing) {
  const Expected& e = GetParam();
  open(e.offer);
  ads().setAdvertFrames(200);
  press(getIt(e.offer));
  runSeconds(2);
  press(loseIt(e.offer));
  runSeconds(2);
  EXPECT_EQ(run->calls, std::vector<std::string>{e.declineCall});
  EXPECT_TRUE(takeEvents().empty());
}

// The closing outcome is set for the next advert only. The second press, in the same opening,
// therefore gets a reward, which shows that the failed advert did not use up the one answer.
TEST_P(EachOffer, AnAdvertThatGrantsNothingLeavesTheOfferOpen) {
  const Expected& e = GetParam();
  open(e.offer);
  ads().setNextOutcome(platform::HeadlessAdsKit::Outcome::Close);
  press(getIt(e.offer));
  runSeconds(1);
  EXPECT_TRUE(run->calls.empty());
  EXPECT_TRUE(takeEvents().empty());
  press(getIt(e.offer));
  EXPECT_EQ(run->calls, std::vector<std::string>{e.rewardCall});
}

TEST_P(EachOffer, ClosingTakesThePreviewAwayAndTheNextOpeningStartsAfresh) {
  const Expected& e = GetParam();
  open(e.offer);
  // A weak reference, so it can tell a destroyed object from a hidden one without keeping it
  // alive.
  platform::Weak<GameObject> first = preview(e.offer);
  // Leaves the pulse in mid-swing on the screens that have one, so the scale check after closing
  // has something to undo.
  runSeconds(1);
  close(e.offer);
  // The checks come one frame after the closing, so the removal need not be finished within the
  // call that closes the screen.
  frames(1);
  EXPECT_EQ(preview(e.offer), nullptr);
  EXPECT_FALSE(picture(e.offer).isFraming());
  EXPECT_TRUE(sign(e.offer).activeSelf());
  if (e.offer == Offer::Award) {
    EXPECT_TRUE(first) << "the award's model is the scene's, only hidden";
  } else {
    EXPECT_FALSE(first) << "the copy is destroyed";
  }
  // Exact, not near: the button has to be back at its own size, or the next pulse would start from
  // a swollen one.
  EXPECT_EQ(getIt(e.offer)->gameObject().transform().localScale(), Vec3(1));

  open(e.offer);
  EXPECT_NE(preview(e.offer), nullptr);
  EXPECT_FALSE(sign(e.offer).activeSelf());
  EXPECT_FALSE(loseIt(e.offer)->gameObject().activeSelf());
  // Works at once, as the advert button is not held back, and close has emptied the calls, so the
  // list holds the new answer alone.
  press(getIt(e.offer));
  EXPECT_EQ(run->calls, std::vector<std::string>{e.rewardCall}) << "a new opening answers again";
}

INSTANTIATE_TEST_SUITE_P(Screens, EachOffer, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return nameOf(info.param.offer); });

// --- The item ---------------------------------------------------------------------------

struct Placement {
  // Where an item's model stands in the world, chosen by the container it belongs to.
  CharacterItem::ContainerName container;
  Vec3 position;
  // Compared with the signed angle, so -90 must be read back as -90 and not as 270.
  float tilt;  // degrees about its depth axis
};
class ItemPlacement : public Offers, public ::testing::WithParamInterface<Placement> {};

// No frame passes between the opening and the checks, so the spin has not yet turned the copy and
// its placing can be compared directly.
TEST_P(ItemPlacement, StandsWhereItsContainerSaysAndSpinsAtSpeedFive) {
  item.Container = GetParam().container;
  open(Offer::Item);
  GameObject& copy = *itemUI().CreatedObject();
  EXPECT_NEAR(glm::distance(copy.transform().position(), GetParam().position), 0, 1e-5f);
  EXPECT_NEAR(copy.transform().localEulerAngles().z, GetParam().tilt, 1e-3f);
  EXPECT_EQ(copy.getComponent<Vantorel::Helpers::Rotator>()->Speed, 5);
  const screens::PreviewCamera& camera = *itemUI().ItemPreview;
  // The camera must aim within 0.3 of the item's position but not below it. For the headphones at
  // height 0.85 the target may lie between 0.85 and 1.15, less a tiny rounding margin.
  EXPECT_LT(glm::distance(camera.target, GetParam().position), 0.3f) << "its picture looks at it";
  EXPECT_GT(camera.target.y, GetParam().position.y - 1e-5f) << "at its middle, above its foot";
  EXPECT_LT(glm::distance(camera.eye, camera.target), 3.0f);
}

// The container's number names the test, so each container may appear only once here.
INSTANTIATE_TEST_SUITE_P(
    Screens, ItemPlacement,
    ::testing::Values(
        Placement{CharacterItem::ContainerName::HeadPhoneContainer, {3, 0.85f, 0}, -90},
        Placement{CharacterItem::ContainerName::BackPackContainer, {3.2f, 0.88f, 0}, 0},
        Placement{CharacterItem::ContainerName::GuitarContainer, {2.45f, 0.88f, 0}, 0},
        Placement{CharacterItem::ContainerName::CharacterContainer, {2.64f, 0.54f, 0}, 0}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.container)); });

// The gender is changed on the profile in memory between openings, so the model has to be chosen
// anew each time the screen opens.
TEST_F(Offers, TheItemShowsTheModelOfThePlayersGenderUnderItsLocalizedName) {
  for (bool male : {false, true}) {
    profile().Male = male;
    open(Offer::Item);
    EXPECT_EQ(itemUI().CreatedObject()->name(), male ? "CapForMale" : "CapForFemale");
    EXPECT_EQ(itemUI().Title->text, "Lucky cap");
    close(Offer::Item);
  }
}

TEST_F(Offers, AnItemWithNoModelForThePlayersGenderKeepsTheStagesSign) {
  // The player is female and the male model is still there, so this also shows that the other
  // gender's model is not used in its place.
  item.ObjectForFemale = nullptr;
  open(Offer::Item);
  EXPECT_EQ(itemUI().CreatedObject(), nullptr);
  EXPECT_FALSE(picture(Offer::Item).isFraming()) << "nothing to draw";
  EXPECT_TRUE(sign(Offer::Item).activeSelf());
  EXPECT_TRUE(getIt(Offer::Item)->canBePressed()) << "the offer still stands";
}

// --- The bully ----------------------------------------------------------------------------

TEST_F(Offers, TheBullyStandsAtTheOriginTurnedRoundToFaceItsPicture) {
  open(Offer::Bully);
  GameObject& copy = *preview(Offer::Bully);
  EXPECT_NEAR(glm::length(copy.transform().position()), 0, 1e-6f);
  const auto& camera = *bullyUI->getComponent<M::BullyQuestionController>()->BullyPreview;
  Vec3 towardCamera = camera.eye - copy.transform().position();
  // Drops the height, since the camera may stand above or below the model and only the turn about
  // the upright axis counts. A dot product above 0.99 allows about 8 degrees off.
  towardCamera.y = 0;
  // Models face +x, so turned half round it faces -x, where its camera stands.
  EXPECT_GT(glm::dot(copy.transform().right(), glm::normalize(towardCamera)), 0.99f);
  EXPECT_FALSE(bully->activeSelf()) << "the scene's own model stays hidden";
}

// --- The award ----------------------------------------------------------------------------

struct AwardCase {
  // What the award screen must say for one trait. The fixture gives the string table no entry for
  // the progress strings, and the label is expected to show the string itself.
  PersonalityType type;
  const char* progress;
  const char* title;
  const char* subTitle;
  const char* icon;
};
class AwardShown : public Offers, public ::testing::WithParamInterface<AwardCase> {};

// The fixture has a single preview model, so the crown stands in for all three awards; the trait
// changes the texts and the icon, and the camera is still checked against that model.
TEST_P(AwardShown, SaysWhichAwardItIsWithItsTraitsIcon) {
  const AwardCase& a = GetParam();
  open(Offer::Award, a.type);
  EXPECT_EQ(awardScreen().TitleForPersonlity->text, a.progress);
  EXPECT_EQ(awardScreen().Title->text, a.title);
  EXPECT_EQ(awardScreen().SubTitle->text, a.subTitle);
  EXPECT_EQ(awardScreen().PersonalityIconSlot->picture.id, a.icon);
  EXPECT_LT(glm::distance(awardScreen().AwardPreview->target, crown->transform().position()), 1.5f);
}

// The texts are compared character by character, including the two blanks in "You are  top of the
// class!".
INSTANTIATE_TEST_SUITE_P(
    Screens, AwardShown,
    ::testing::Values(AwardCase{PersonalityType::Diligence, "Unlocked Object UI - Crown - progress",
                                "You are  top of the class!", "CROWN UNLOCKED!", "emoji-book"},
                      AwardCase{PersonalityType::Kindness, "Unlocked Object UI - Wings - progress",
                                "You are  top of the class!", "WINGS UNLOCKED!", "emoji-hug"},
                      AwardCase{PersonalityType::Sociability,
                                "Unlocked Object UI - Gang - progress",
                                "You are  top of the class!", "GANG UNLOCKED!", "emoji-team"}),
    [](const auto& info) { return Vantorel::Helpers::toString(info.param.type); });

// The answer is the same call for each award, so the trait shows only in the award list. It is
// checked both in the saved profile and in the one the run holds, as either could be updated
// without the other.
TEST_F(Offers, TakingTheWingsAddsThemToTheProfilesAwardsAndSavesIt) {
  open(Offer::Award, PersonalityType::Kindness);
  press(getIt(Offer::Award));
  EXPECT_EQ(run->calls, std::vector<std::string>{"ContinueGame(true, 0)"});
  EXPECT_EQ(savedProfile().PersonlityAwards, std::vector<std::string>{"Kindness"});
  EXPECT_EQ(profile().PersonlityAwards, std::vector<std::string>{"Kindness"});
}

// The catalog starts at 100 for each trait, so the Diligence point must end at 200: two declines
// add 100 in total, not 200. Kindness must not move, and the saved profile must still have no
// award list at all, not even an empty one.
TEST_F(Offers, DecliningTheCrownTwiceRaisesItsPointByAHundredAndSavesNothing) {
  const int authored = settings->DiligenceRewardPoint;
  for (int opening = 0; opening < 2; ++opening) {
    open(Offer::Award, PersonalityType::Diligence);
    // The decline can be pressed only after its hold, which starts anew at each opening.
    runSeconds(2);
    press(loseIt(Offer::Award));
    EXPECT_EQ(run->calls, std::vector<std::string>{"ContinueGame(false, 0)"});
    close(Offer::Award);
  }
  EXPECT_EQ(settings->DiligenceRewardPoint, authored + 100);
  EXPECT_EQ(settings->KindnessRewardPoint, 100);
  EXPECT_FALSE(savedProfile().PersonlityAwards.has_value());
}

}  // namespace
