// The student's character: items and awards dressed from the selected profile on the game
// clock, the gang that follows, the trigger body and its events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "data/CharacterItem.h"
#include "data/GameDataController.h"
#include "data/SceneNames.h"
#include "data/Settings.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RigidBody.h"
#include "run/Character.h"
#include "run/GangCharacter.h"

namespace {

using Container = Vantorel::Content::CharacterItem::ContainerName;
using platform::GameObject;
using platform::Vec3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Vantorel::Managers::Character;

// Both texts are compared whole with the logged warnings, so they must match letter for letter,
// odd wording included. This one is expected for a key that has no catalog entry.
const std::string kItemNotFound =
    "Character Item not found in Settings, Please add character item asset to Settings.json";
// Expected for an entry that is found but has no object for the profile's gender.
const std::string kNoObject = "Gained Object not setted in character item asset";

// A scene with a catalog, a store whose selected profile the test fills, and a student with
// every container: a school bag already in the backpack holder, the hidden guitar, teddy
// bear (animated), headphones, wings and crown.
class CharacterFixture : public ::testing::Test {
 protected:
  CharacterFixture() {
    auto& catalog = engine.create("Settings");
    catalog.setTag(data::kSettingsTag);
    settings = &catalog.addComponent<Vantorel::Managers::Settings>();
    auto& data = engine.create("GameData");
    data.setTag(data::kGameDataTag);
    // The profile is shared with the controller, so what a test writes here is what the character
    // reads in the next frame.
    profile = data.addComponent<Vantorel::Managers::GameDataController>().SelectedProfile;
    profile->Male = true;

    character = &student.addComponent<Character>();
    character->BackPackContainer = &part("BackPackContainer", student, true);
    part("SchoolBag", *character->BackPackContainer, true);
    character->GuitarContainer = &part("GuitarContainer", student, true);
    // The guitar is nested one level deeper and hidden, while its container and case are shown, so
    // showing it means finding it below the container.
    part("Guitar", part("Case", *character->GuitarContainer, true), false);
    character->CharacterContainer = &part("CharacterContainer", student, true);
    auto& teddy = part("TeddyBear", *character->CharacterContainer, false);
    teddy.addComponent<platform::Animator>().states = {"Idle", "Walk"};
    character->HeadphoneContainer = &part("HeadphoneContainer", student, false);
    character->WingsContainer = &part("WingsContainer", student, false);
    character->CrownContainer = &part("CrownContainer", student, false);

    item("A", Container::BackPackContainer, "pack-a-male", "pack-a-female");
    item("B", Container::HeadPhoneContainer, "headphones", "headphones");
    item("C", Container::GuitarContainer, "guitar", "guitar");
    item("T", Container::CharacterContainer, "teddy", "teddy");
    // D has an object for males alone and G has none at all; E is listed twice with different
    // containers, to test which entry wins.
    item("D", Container::BackPackContainer, "pack-d", nullptr);
    item("G", Container::GuitarContainer, nullptr, nullptr);
    item("E", Container::HeadPhoneContainer, "headphones", "headphones");
    item("E", Container::BackPackContainer, "pack-e", "pack-e");
    engine.log().takeLines();  // the catalog's notes on its feedback players
  }

  GameObject& part(const char* name, GameObject& parent, bool shown) {
    auto& o = engine.create(name, &parent);
    o.setActive(shown);
    return o;
  }
  void item(const char* key, Container container, const char* male, const char* female) {
    // The catalog keeps plain pointers to the items, so they live in a deque: adding to its end
    // leaves earlier elements in place, where a growing vector would move them.
    auto& i = items.emplace_back();
    i.ItemUniqName = key;
    i.Container = container;
    i.ObjectForMale = male ? &engine.createTemplate(male) : nullptr;
    i.ObjectForFemale = female ? &engine.createTemplate(female) : nullptr;
    settings->AllCharacterItems.push_back(&i);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60);
  }
  // What the student wears: the shown backpacks by name, then the shown built-in parts.
  std::vector<std::string> worn() {
    // Lists the built-in parts in a fixed order whatever the order of the keys. It reads each
    // object's own flag, and the three parts have to exist below the student, since the search
    // result is dereferenced.
    std::vector<std::string> names;
    for (auto* pack : character->BackPackContainer->children())
      if (pack->activeSelf()) names.push_back(pack->name());
    for (const char* name : {"Guitar", "TeddyBear", "HeadphoneContainer"})
      if (student.findInSubtree(name)->activeSelf()) names.push_back(name);
    return names;
  }
  std::vector<std::string> warnings() {
    std::vector<std::string> texts;
    for (auto& line : engine.log().takeLines())
      if (line.level == platform::Log::Level::Warning) texts.push_back(line.text);
    return texts;
  }

  platform::Engine engine;
  Vantorel::Managers::Settings* settings = nullptr;
  std::shared_ptr<Vantorel::Models::UserProfile> profile;
  std::deque<Vantorel::Content::CharacterItem> items;
  GameObject& student = engine.create("Student");
  Character* character = nullptr;
};

struct DressingCase {
  const char* name;
  std::vector<std::string> keys;
  bool male;
  std::vector<std::string> worn;
  std::vector<std::string> warnings;
  // Clears the guitar container before the first frame, so that an item meant for it has nowhere
  // to go. Last and false by default, so the other rows can leave it out.
  bool withoutGuitarContainer = false;
};
void PrintTo(const DressingCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class Dressing : public CharacterFixture, public ::testing::WithParamInterface<DressingCase> {};

TEST_P(Dressing, TheFirstFrameDressesTheStudentWithTheProfilesItemsInOrder) {
  const DressingCase& c = GetParam();
  profile->Male = c.male;
  profile->CharacterItems = c.keys;
  if (c.withoutGuitarContainer) character->GuitarContainer = nullptr;
  // The constructor dresses nobody: profile and containers can still be changed up to the first
  // step, as the lines above do.
  EXPECT_THAT(worn(), ElementsAre("SchoolBag")) << "nothing changes before the first frame";
  frames(1);
  EXPECT_THAT(worn(), ElementsAreArray(c.worn));
  EXPECT_THAT(warnings(), ElementsAreArray(c.warnings));
}

// Rows that stop keep what was applied before: with B, X and C the headphones stay on and the
// guitar stays hidden. G without its container is different, since it is passed over without a
// warning and B still follows. The names become part of the test names, so they may hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Items, Dressing,
    ::testing::Values(
        DressingCase{"BackpackAndHeadphonesForAMale",
                     {"A", "B"},
                     true,
                     {"pack-a-male", "HeadphoneContainer"},
                     {}},
        DressingCase{"TheFemaleObjectForAFemale", {"A"}, false, {"pack-a-female"}, {}},
        DressingCase{"GuitarAndTeddyBearShowTheirBuiltInParts",
                     {"C", "T"},
                     true,
                     {"SchoolBag", "Guitar", "TeddyBear"},
                     {}},
        DressingCase{"AKeyMissingFromTheCatalogStopsTheKeysAfterIt",
                     {"B", "X", "C"},
                     true,
                     {"SchoolBag", "HeadphoneContainer"},
                     {kItemNotFound}},
        DressingCase{"AnItemWithoutAnObjectForTheGenderStopsTheKeysAfterIt",
                     {"D", "B"},
                     false,
                     {"SchoolBag"},
                     {kNoObject}},
        DressingCase{"TheSameItemHasAnObjectForTheOtherGender", {"D"}, true, {"pack-d"}, {}},
        DressingCase{"AnItemWithoutAContainerIsSkippedBeforeItsObjectIsLookedAt",
                     {"G", "B"},
                     true,
                     {"SchoolBag", "HeadphoneContainer"},
                     {},
                     true},
        DressingCase{"TheLaterOfTwoCatalogEntriesWithTheSameKeyWins", {"E"}, true, {"pack-e"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterFixture, ANewItemReappliesEveryKeyLeavingOneBackpackShown) {
  profile->CharacterItems = {"A", "B"};
  frames(1);
  EXPECT_THAT(worn(), ElementsAre("pack-a-male", "HeadphoneContainer"));

  // The longer list makes the character apply all three keys again. A is copied a second time, and
  // of the three backpacks then in the container one is shown.
  profile->CharacterItems->push_back("C");
  frames(1);
  EXPECT_THAT(worn(), ElementsAre("pack-a-male", "Guitar", "HeadphoneContainer"));
  EXPECT_EQ(character->BackPackContainer->childCount(), 3u) << "the bag and two copies of A";

  frames(3);
  EXPECT_EQ(character->BackPackContainer->childCount(), 3u) << "an unchanged list is left alone";
  EXPECT_THAT(character->_CharacterItems, ElementsAre("A", "B", "C"));

  (*profile->CharacterItems)[2] = "T";
  // Still three keys, so the change from C to T goes unnoticed: the guitar stays and the teddy
  // bear does not appear.
  frames(1);
  EXPECT_THAT(worn(), ElementsAre("pack-a-male", "Guitar", "HeadphoneContainer"))
      << "a list that keeps its length is not applied again";
  EXPECT_TRUE(warnings().empty());
}

TEST_F(CharacterFixture, TheTeddyBearRepeatsEachNewStateTheLevelRunPlaysOnTheStudent) {
  auto* teddy = student.findInSubtree("TeddyBear")->getComponent<platform::Animator>();
  // The test plays the part of the level run by writing LastAnimation. The character notes the
  // state as handled even with nothing carried, so Idle is not played later when the teddy bear
  // appears, and its history holds Walk alone.
  character->LastAnimation = "Idle";
  frames(1);
  EXPECT_EQ(character->LastSettedAnimation, "Idle");
  EXPECT_EQ(teddy->currentState(), "") << "no carried item yet";

  profile->CharacterItems = {"T"};
  frames(1);
  EXPECT_EQ(character->GainedCharacterAnimator, teddy);
  character->LastAnimation = "Walk";
  frames(2);
  EXPECT_THAT(teddy->history(), ElementsAre("Walk")) << "played once, on the change";
  EXPECT_EQ(character->LastSettedAnimation, "Walk");
}

// --- Awards -----------------------------------------------------------------------------

// Adds the scene's two gang groups, tagged and shown, each with one member.
struct Gang {
  GameObject* group;
  Vantorel::Managers::GangCharacter* member;
};
Gang addGang(platform::Engine& engine, const char* tag) {
  auto& group = engine.create(tag);
  group.setTag(tag);
  auto& member = engine.create("Friend", &group);
  member.transform().setLocalPosition({0, 0.2f, 1.5f});
  member.addComponent<platform::Animator>().states = {"Idle", "Walk"};
  return {&group, &member.addComponent<Vantorel::Managers::GangCharacter>()};
}

struct AwardCase {
  const char* name;
  std::vector<std::string> awards;
  bool gangActive;
  bool male;
  std::vector<std::string> shown;
};
void PrintTo(const AwardCase& c, std::ostream* os) { *os << c.name; }

class Awards : public CharacterFixture, public ::testing::WithParamInterface<AwardCase> {
 protected:
  // Created after the base fixture, so the engine is ready, and before the test body, so both
  // groups exist and are shown at the first frame unless the test hides them.
  Gang male = addGang(engine, "GangMaleContainer");
  Gang female = addGang(engine, "GangFemaleContainer");
};

TEST_P(Awards, TheProfilesAwardsShowOnTheStudentAndTheGangOnlyInTheCorridor) {
  const AwardCase& c = GetParam();
  profile->Male = c.male;
  profile->PersonlityAwards = c.awards;
  // With the gang active the test leaves the containers unset, so the character has to find the
  // groups by their tags.
  character->GangActive = c.gangActive;
  if (!c.gangActive) {
    // Outside the corridor only the groups set on the character are known, hidden.
    for (const Gang& gang : {male, female}) gang.group->setActive(false);
    character->GangMaleContainer = male.group;
    character->GangFemaleContainer = female.group;
  }
  frames(1);
  // Collected in the order crown, wings, male group, female group, so the expected names follow
  // that order and not the order of the awards.
  std::vector<std::string> shown;
  for (GameObject* o :
       {character->CrownContainer, character->WingsContainer, male.group, female.group})
    if (o->activeSelf()) shown.push_back(o->name());
  EXPECT_THAT(shown, ElementsAreArray(c.shown));
}

// Both groups start out shown in the corridor rows. The two rows without Sociability therefore
// also check that they are hidden, and the Sociability rows that the group of the other gender is.
INSTANTIATE_TEST_SUITE_P(
    Awards, Awards,
    ::testing::Values(
        AwardCase{"DiligenceIsTheCrown", {"Diligence"}, true, true, {"CrownContainer"}},
        AwardCase{"KindnessIsTheWings",
                  {"Kindness", "Diligence"},
                  true,
                  true,
                  {"CrownContainer", "WingsContainer"}},
        AwardCase{"SociabilityIsTheMaleGang", {"Sociability"}, true, true, {"GangMaleContainer"}},
        AwardCase{
            "SociabilityIsTheFemaleGang", {"Sociability"}, true, false, {"GangFemaleContainer"}},
        AwardCase{"NoGangOutsideTheCorridor",
                  {"Sociability", "Kindness"},
                  false,
                  true,
                  {"WingsContainer"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterFixture, TheGangSnapsOneUnitBehindAndWalksTheFrameAfterEachMove) {
  const Gang gang = addGang(engine, "GangMaleContainer");
  auto* animator = gang.member->gameObject().getComponent<platform::Animator>();
  character->GangActive = true;
  profile->PersonlityAwards = {"Sociability"};
  student.transform().setPosition({5, 0, -0.5f});

  struct Frame {
    float studentX;
    const char* state;  // the member's state after the frame
    float memberX;      // and where it stands
  };
  // The group stands one unit behind the student in x. In the third frame the student goes from 5
  // to 6 and the member is at 5 at once, still Idle; Walk comes in the fourth, though nobody moves
  // in it, and the fifth is Idle again. The half step in the sixth does the same.
  const Frame frames[] = {
      {5, "", 4},  // shown and placed by the award; it starts next frame
      {5, "Idle", 4}, {6, "Idle", 5},       {6, "Walk", 5},
      {6, "Idle", 5}, {6.5f, "Idle", 5.5f}, {6.5f, "Walk", 5.5f},
  };
  int frame = 0;
  for (const Frame& f : frames) {
    student.transform().setPosition({f.studentX, 0, -0.5f});
    engine.step(1.0f / 60);
    ++frame;
    EXPECT_EQ(animator->currentState(), f.state) << "frame " << frame;
    const Vec3 at = gang.member->gameObject().transform().position();
    EXPECT_FLOAT_EQ(at.x, f.memberX) << "frame " << frame;
    EXPECT_FLOAT_EQ(at.y, 0.2f) << "frame " << frame;
    // The member's local z is 1.5, so the group stays at z = 0 and does not take on the student's
    // -0.5.
    EXPECT_FLOAT_EQ(at.z, 1.5f) << "frame " << frame;
  }
  EXPECT_EQ(gang.member->Character, character);
}

// --- The trigger body and its events ----------------------------------------------------

TEST_F(CharacterFixture, TheStudentBecomesATriggerBodyThatGravityLeavesAlone) {
  for (bool authored : {false, true}) {
    SCOPED_TRACE(authored ? "with a body and a capsule of its own" : "with neither");
    GameObject& s = engine.create("Student");
    if (authored) {
      s.addComponent<platform::RigidBody>();
      s.addComponent<platform::CapsuleCollider>().radius = 0.5f;
    }
    s.addComponent<Character>();
    frames(60);
    // Asserted, since the next line dereferences the body. One body means that an existing one is
    // reused and not joined by a second.
    ASSERT_EQ(s.getComponents<platform::RigidBody>().size(), 1u);
    EXPECT_FALSE(s.getComponent<platform::RigidBody>()->useGravity);
    ASSERT_EQ(s.getComponents<platform::CapsuleCollider>().size(), 1u);
    const auto& capsule = *s.getComponent<platform::CapsuleCollider>();
    EXPECT_TRUE(capsule.isTrigger);
    EXPECT_FLOAT_EQ(capsule.radius, 0.08f);
    EXPECT_EQ(capsule.center, Vec3(0, 0.5f, -0.05f));
    EXPECT_EQ(s.transform().position(), Vec3(0, 0, 0)) << "one second without falling";
  }
}

TEST_F(CharacterFixture, TriggerContactsReachEverySubscriberUntilItUnsubscribes) {
  auto& stop = engine.create("StopPoint");
  // The box is level with the capsule, whose centre is 0.5 up, and 2 away, so moving the student
  // by 2 in x brings them together.
  stop.transform().setPosition({2, 0.5f, 0});
  auto& box = stop.addComponent<platform::BoxCollider>();
  std::vector<std::string> calls;
  auto record = [&](const char* who) {
    return [&calls, who, &box](platform::Collider& other) {
      calls.push_back(std::string(who) + (&other == &box ? " box" : " other"));
    };
  };
  character->TriggerEnter.subscribe(record("enter1"));
  const auto second = character->TriggerEnter.subscribe(record("enter2"));
  const auto exit = character->TriggerExit.subscribe(record("exit"));
  frames(2);
  EXPECT_TRUE(calls.empty());

  student.transform().setPosition({2, 0, 0});
  frames(1);
  EXPECT_THAT(calls, ElementsAre("enter1 box", "enter2 box"));

  calls.clear();
  EXPECT_TRUE(character->TriggerEnter.unsubscribe(second));
  EXPECT_FALSE(character->TriggerEnter.unsubscribe(second));
  // Leaves and enters again, with a frame after each move, as contacts are worked out in a step;
  // both moves in one frame would cancel out.
  student.transform().setPosition({0, 0, 0});
  frames(1);
  student.transform().setPosition({2, 0, 0});
  frames(1);
  EXPECT_THAT(calls, ElementsAre("exit box", "enter1 box"));

  calls.clear();
  character->TriggerExit.unsubscribe(exit);
  student.transform().setPosition({0, 0, 0});
  frames(1);
  EXPECT_TRUE(calls.empty());
}

TEST(CharacterScene, AStudentInASceneWithoutAGameDataStoreSaysWhatIsMissingAndTheFrameGoesOn) {
  platform::Engine engine;
  engine.create("Settings").setTag(data::kSettingsTag);
  engine.findWithTag(data::kSettingsTag)->addComponent<Vantorel::Managers::Settings>();
  engine.create("Student").addComponent<Character>();
  // The error must come through the log: an exception leaving step would fail the test here.
  engine.step(1.0f / 60);
  engine.step(1.0f / 60);
  std::string errors;
  for (const auto& line : engine.log().takeLines())
    if (line.level == platform::Log::Level::Error) errors += line.text + "\n";
  EXPECT_THAT(errors, ::testing::HasSubstr("tagged \"GameData\""));
}

TEST(CharacterEvent, HandlersMayUnsubscribeAndSubscribeWhileItIsRaised) {
  platform::Engine engine;
  auto& collider = engine.create("Wall").addComponent<platform::BoxCollider>();
  Character::Event event;
  std::vector<std::string> calls;
  // Declared first because the handlers capture them by reference; the real tokens are assigned by
  // the subscribe calls before the event is raised.
  Character::Event::Token third = 0, self = 0;
  event.subscribe([&](platform::Collider&) {
    calls.push_back("first");
    event.unsubscribe(third);  // before its turn: not called
  });
  self = event.subscribe([&](platform::Collider&) {
    calls.push_back("self");
    event.unsubscribe(self);
    event.subscribe([&](platform::Collider&) { calls.push_back("late"); });
  });
  third = event.subscribe([&](platform::Collider&) { calls.push_back("third"); });
  // third is removed before its turn and is skipped, self still finishes its own call, and late,
  // added during the raise, has to wait for the next one. In the second raise first unsubscribes a
  // token that is already gone, without effect.
  event.raise(collider);
  EXPECT_THAT(calls, ElementsAre("first", "self"));
  calls.clear();
  event.raise(collider);
  EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST_F(CharacterFixture, ACopiedStudentStartsWithoutTheOriginalsSubscribers) {
  character->TriggerEnter.subscribe([](platform::Collider&) {});
  auto& copy = engine.instantiate(student);
  auto* copied = copy.getComponent<Character>();
  EXPECT_TRUE(copied->TriggerEnter.empty());
  // A pointer left on the original's container would make dressing the copy change the original
  // student.
  EXPECT_EQ(copied->GuitarContainer, copy.findChild("GuitarContainer"))
      << "containers point into the copy";
}

}  // namespace
