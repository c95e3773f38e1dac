// The content the game ships with: it loads, passes every check, and is the whole game an
// author promised — three or more levels per profile in both lists, each of 10 to 25 stop
// points with two or three classes, ending the level, every kind of stop along each line,
// items for every holder and a character for every level, which every item dresses.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "TempDirectory.h"
#include "app/core/GameSession.h"
#include "data/ContentCheck.h"
#include "data/ContentLoader.h"
#include "data/ContentPack.h"
#include "data/GameDataController.h"
#include "data/ScaledPack.h"
#include "data/SceneNames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/StringTable.h"
#include "run/Character.h"
#include "services/SceneShell.h"

namespace {

using Vantorel::Content::CharacterItem;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;

// One engine and one pack serve the whole suite, because gtest calls SetUpTestSuite once before
// the first of these tests and TearDownTestSuite once after the last. What a test does to the
// engine, such as loading a scene or writing to the log, therefore stays for the tests that run
// after it.
class ShippedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine_ = new platform::Engine();
    // The release hands the loaded pack over to the raw static pointer, so from here on
    // TearDownTestSuite owns it and must delete it.
    pack_ = data::loadContent(*engine_, HALLPASS_CONTENT_DIR, app::contentRules()).release();
  }
  static void TearDownTestSuite() {
    // Deleted in the reverse order of setup: the pack was loaded through the engine, so it goes
    // while the engine still exists.
    delete pack_;
    delete engine_;
  }
  static platform::Engine* engine_;
  static data::ContentPack* pack_;
};
platform::Engine* ShippedContent::engine_ = nullptr;
data::ContentPack* ShippedContent::pack_ = nullptr;

TEST(ShippedContentCheck, HasNoErrorAndEveryWarningIsExplainedInTheContentDocs) {
  platform::Engine engine;
  const auto report = data::inspectContent(engine, HALLPASS_CONTENT_DIR, app::contentRules());
  std::ifstream doc(std::string(HALLPASS_CONTENT_DIR) + "/../docs/content.md");
  // An assertion rather than an expectation: without the document's text each warning below would
  // be reported as unexplained, which would hide the real cause.
  ASSERT_TRUE(doc) << "docs/content.md lists the shipped pack's warnings";
  std::stringstream text;
  text << doc.rdbuf();
  for (const auto& fault : report.faults) {
    EXPECT_FALSE(fault.isError()) << fault.text();
    // The document must quote the file and the pointer joined by a colon, between backticks. A
    // warning that moves to another file or pointer no longer matches its old entry and fails here
    // until the document follows.
    EXPECT_NE(text.str().find("`" + fault.file + ":" + fault.pointer + "`"), std::string::npos)
        << "docs/content.md does not say why this warning stays: " << fault.text();
  }
}

TEST_F(ShippedContent, EveryProfileLineIsAWholeGameInBothGenderLists) {
  for (ProfileType profile : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) {
      const auto line = pack_->line(profile, male);
      const std::string who = Vantorel::Helpers::toString(profile) + (male ? " male" : " female");
      EXPECT_GE(line.size(), 3u) << who;
      // With at least as many characters as levels, a line of three levels needs three or more
      // looks for that profile and gender.
      EXPECT_GE(pack_->look(profile, male).characters.size(), line.size()) << who;
      // Gathered over all the levels of the line, so a single level may lack some kinds as long as
      // the others bring them.
      std::set<StopType> kinds;
      bool withImage = false, withoutImage = false;
      for (const auto* chapter : line) {
        const auto& stops = chapter->StopPoints;
        EXPECT_GE(stops.size(), 10u) << chapter->AssetName;
        EXPECT_LE(stops.size(), 25u) << chapter->AssetName;
        // Calling back on an empty vector is undefined, so this has to stop the test; the
        // expectations above only record their failure and go on.
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(stops.back().StopType, StopType::ChapterCompleted) << chapter->AssetName;
        int classes = 0;
        for (const auto& stop : stops) {
          kinds.insert(stop.StopType);
          classes += stop.StopType == StopType::SchoolClassCompleted ? 1 : 0;
          // The conditional picks which of the two flags to set, so each question marks one of
          // them, and the line needs both set at the end.
          if (stop.StopType == StopType::Question)
            (stop.Image.empty() ? withoutImage : withImage) = true;
        }
        EXPECT_GE(classes, 2) << chapter->AssetName;
        EXPECT_LE(classes, 3) << chapter->AssetName;
      }
      // The set holds each kind once however often it occurs, so its size is the number of
      // different kinds met between the first level and the last.
      EXPECT_EQ(kinds.size(), 12u) << who << " meets every kind of stop point";
      EXPECT_TRUE(withImage && withoutImage) << who << " has questions with and without a picture";
    }
}

TEST_F(ShippedContent, ItemsFillEveryHolderOfTheStudent) {
  std::set<CharacterItem::ContainerName> holders;
  for (const auto& item : pack_->items) {
    holders.insert(item.Container);
    EXPECT_NE(item.ObjectForMale, nullptr) << item.ItemUniqName;
    EXPECT_NE(item.ObjectForFemale, nullptr) << item.ItemUniqName;
  }
  // Four different containers among the items. The dressing test below relies on this spread,
  // since it picks one item for each container it finds.
  EXPECT_EQ(holders.size(), 4u);
}

TEST_F(ShippedContent, ChoicesMatterSomePunishSomeSendBackSomeNeedAnAdvert) {
  // Totals over the whole pack, not for each level. An option counts once as sending back when its
  // move is negative and once when it is rewarded, while punishments are counted by score, so an
  // option with two such scores adds two.
  int punishing = 0, back = 0, rewarded = 0;
  for (const auto& chapter : pack_->chapters)
    for (const auto& stop : chapter.StopPoints)
      for (const auto& option : stop.Options) {
        back += option.Move < 0 ? 1 : 0;
        rewarded += option.RewardActive ? 1 : 0;
        for (const auto& score : option.Scores)
          punishing +=
              score.PersonalityType == Vantorel::Helpers::PersonalityType::Punishment ? 1 : 0;
      }
  // More than nine, so ten of each are enough.
  EXPECT_GT(punishing, 9);
  EXPECT_GT(back, 9);
  EXPECT_GT(rewarded, 9);
}

TEST_F(ShippedContent, EveryCharacterWearsOneItemOfEachHolderWithoutAWarning) {
  std::vector<std::string> keys;
  std::set<CharacterItem::ContainerName> holders;
  // The insert reports true only the first time a container is seen, so the first item listed for
  // each one is taken. Items in containers A, A and B would give the keys of the first and the
  // third.
  for (const auto& item : pack_->items)
    if (holders.insert(item.Container).second) keys.push_back(item.ItemUniqName);
  // The lambda captures nothing and can still reach the pack because pack_ is a static member.
  engine_->scenes().add("Dressing",
                        [](platform::Engine& e) { services::createSceneShell(e, *pack_); });
  engine_->loadSceneNow("Dressing");
  // Looked up after the scene is loaded, and used for every student below; the reference holds
  // because no other scene is loaded during the loop.
  auto& store =
      *engine_->findComponentWithTag<Vantorel::Managers::GameDataController>(data::kGameDataTag);
  // Drops the lines logged so far. Otherwise a warning from loading the scene would be blamed on
  // the first character.
  engine_->log().takeLines();

  for (ProfileType profile : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false})
      for (platform::GameObject* model : pack_->look(profile, male).characters) {
        // The gender and the items are written to the selected profile before the student is made,
        // so they are in place from its first frame.
        store.SelectedProfile->Male = male;
        store.SelectedProfile->CharacterItems = keys;
        platform::GameObject& student = engine_->instantiate(*model);
        // The student is judged after one full frame, not straight after it is made.
        engine_->step(1.0f / 60);
        auto* character = student.getComponent<Vantorel::Managers::Character>();
        // The component and its container are dereferenced just below, so a missing one ends the
        // test here with the model's name.
        ASSERT_NE(character, nullptr) << model->name();
        ASSERT_NE(character->BackPackContainer, nullptr) << model->name();
        // Counts the container's active children. Exactly one must show: none means the item was
        // not put on, two means another was left visible.
        int shownBackpacks = 0;
        for (auto* pack : character->BackPackContainer->children())
          shownBackpacks += pack->activeSelf() ? 1 : 0;
        EXPECT_EQ(shownBackpacks, 1) << model->name();
        for (const char* part : {"Guitar", "TeddyBear", "HeadphoneContainer"}) {
          auto* shown = student.findInSubtree(part);
          EXPECT_TRUE(shown && shown->activeInHierarchy()) << model->name() << ": " << part;
        }
        EXPECT_NE(character->GainedCharacterAnimator, nullptr) << model->name();
        // Taking the lines once per student ties each warning to the model that was just dressed.
        for (const auto& line : engine_->log().takeLines())
          EXPECT_NE(line.level, platform::Log::Level::Warning)
              << model->name() << ": " << line.text;
        // Removed before the next one is made, so no two students stand in the scene together.
        engine_->destroy(student);
      }
}

// What the screens show for the counts they fill in, in the shipped table's words.
TEST(ShippedTexts, CountsReadRightInEveryTextThatShowsANumber) {
  platform::Log log;
  platform::StringTable table(log);
  table.loadFile(std::string(HALLPASS_CONTENT_DIR) + "/localization/en.json");
  struct Case {
    const char* key;
    long long count;
    const char* shows;
  };
  // Keys are looked up exactly as written, odd spelling and spacing included. The counts sit on
  // both sides of the change of wording: 1 gives "step", while 0, 2 and 30 give "steps".
  const Case cases[] = {
      {"Question Result 1 - direction", 0, "Oops! 0 steps back."},
      {"Question Result 1 - direction", 1, "Oops! 1 step back."},
      {"Question Result 1 - direction", 2, "Oops! 2 steps back."},
      {"Question Result 1 - direction", 30, "Oops! 30 steps back."},
      {"Question Result 2 - direction", 1, "Nice one! 1 step forward!"},
      {"Question Result 2 - direction", 6, "Nice one! 6 steps forward!"},
      {"Chance Card UI 1 - direction", 1, "Lucky you! Move 1 step forward."},
      {"Chance Card UI 1 - direction", 3, "Lucky you! Move 3 steps forward."},
      {"Chance Card UI 2- direction", 1, "Bad luck! Go back 1 step."},
      {"Chance Card UI 2- direction", 2, "Bad luck! Go back 2 steps."},
      {"Class Compelte UI - title", 1, "Class 1 complete!"},
      {"Class Compelte UI - title", 2, "Class 2 complete!"},
      {"School life is about to over - button 1", 1, "+1 and keep going"},
      {"School life is about to over - button 1", 20, "+20 and keep going"},
  };
  std::set<std::string> covered;
  for (const Case& c : cases) {
    EXPECT_EQ(table.textWithNumber(c.key, c.count), c.shows) << c.key << " for " << c.count;
    covered.insert(c.key);
  }
  // Fourteen cases share six different keys, and the set keeps each key once. A key added to
  // kNumberKeys without a case here makes the two sizes differ.
  EXPECT_EQ(covered.size(), std::size(data::kNumberKeys)) << "a case for every text with a number";
}

}  // namespace

// A pack a hundred times the shipped one (tests/data/ScaledPack.h) reads every copy: the load
// has no step that drops or merges records as packs grow. How long it takes is the content
// load benchmark's to say. Unoptimised and sanitized builds read three copies: ten take them
// over fifteen seconds.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALLPASS_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HALLPASS_SANITIZED
#endif
#if defined(NDEBUG) && !defined(HALLPASS_SANITIZED)
// Chosen only when NDEBUG is defined and neither check above found the address sanitizer: Clang
// answers through __has_feature, GCC defines __SANITIZE_ADDRESS__.
constexpr std::size_t kCopies = 100;
#else
constexpr std::size_t kCopies = 3;
#endif

TEST(ShippedContentManyTimesOver, ReadsEveryCopyOfEveryRecordWithoutAnError) {
  // The shipped pack and the copies get an engine each, so the two loads share no objects or log.
  platform::Engine shippedEngine;
  const auto shipped = data::loadContent(shippedEngine, HALLPASS_CONTENT_DIR, app::contentRules());
  testing_support::TempDirectory dir;
  const std::string copies = dir.path() + "/pack";
  scaled_pack::writeScaledPack(HALLPASS_CONTENT_DIR, copies, kCopies);

  platform::Engine engine;
  const auto report = data::inspectContent(engine, copies, app::contentRules());
  // Only errors stop the test; warnings are copied along with the records they concern. The check
  // comes before the pack is dereferenced.
  for (const auto& fault : report.faults) ASSERT_FALSE(fault.isError()) << fault.text();
  const data::ContentPack& pack = *report.pack;
  EXPECT_EQ(pack.chapters.size(), kCopies * shipped->chapters.size());
  EXPECT_EQ(pack.items.size(), kCopies * shipped->items.size());
  EXPECT_EQ(pack.templates.size(), kCopies * shipped->templates.size());
  EXPECT_EQ(pack.texts.size(), kCopies * shipped->texts.size());
  for (bool male : {true, false})
    EXPECT_EQ(pack.levels(male).size(), kCopies * shipped->levels(male).size());
  // The last copy is whole, and names its own copy's texts, items and templates.
  const std::string last = "-x" + std::to_string(kCopies);
  for (const auto& original : shipped->chapters) {
    const auto* copy = pack.chapterNamed(original.AssetName + last);
    ASSERT_NE(copy, nullptr) << original.AssetName + last;
    ASSERT_EQ(copy->StopPoints.size(), original.StopPoints.size()) << copy->AssetName;
    EXPECT_EQ(copy->LevelTitle, original.LevelTitle + last);
    // The title is a key, so it carries the suffix, while the text behind it must be unchanged. A
    // key missing from either table makes at throw, which fails the test.
    EXPECT_EQ(pack.texts.at(copy->LevelTitle), shipped->texts.at(original.LevelTitle));
    for (std::size_t i = 0; i < copy->StopPoints.size(); ++i) {
      // Stops without an item are passed over.
      if (const auto* item = copy->StopPoints[i].CharacterItem) {
        EXPECT_EQ(item->ItemUniqName, original.StopPoints[i].CharacterItem->ItemUniqName + last);
      }
    }
    // Guards the call to front in the next check.
    ASSERT_FALSE(copy->Blocks.empty());
    EXPECT_EQ(copy->Blocks.front()->name(), original.Blocks.front()->name() + last);
  }
}
