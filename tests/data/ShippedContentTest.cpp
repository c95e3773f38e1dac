// The content the game ships with: it loads, passes every check, and is the whole game an
// author promised — three or more levels per profile in both lists, each of 10 to 25 stop
// points with two or three classes, ending the level, every kind of stop along each line,
// items for every holder and a character for every level.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "data/ContentLoader.h"
#include "data/ContentPack.h"
#include "platform/Engine.h"

namespace {

using Vantorel::Content::CharacterItem;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;

// Loads the pack once for the whole suite. The tests share it and only read it, so none depends on
// the order they run in.
class ShippedContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine_ = new platform::Engine();
    // release() gives up the smart pointer's ownership, so TearDownTestSuite() has to delete the
    // pack.
    pack_ = data::loadContent(*engine_, HALLPASS_CONTENT_DIR).release();
  }
  static void TearDownTestSuite() {
    // The pack goes before the engine it was loaded with, so that it never outlives that engine.
    delete pack_;
    delete engine_;
  }
  static platform::Engine* engine_;
  static data::ContentPack* pack_;
};
platform::Engine* ShippedContent::engine_ = nullptr;
data::ContentPack* ShippedContent::pack_ = nullptr;

// Runs outside the fixture because it needs the report of faults and not just the pack. An error
// fails at once; a warning passes if the document quotes its location.
TEST(ShippedContentCheck, HasNoErrorAndEveryWarningIsExplainedInTheContentDocs) {
  platform::Engine engine;
  const auto report = data::inspectContent(engine, HALLPASS_CONTENT_DIR, {});
  std::ifstream doc(std::string(HALLPASS_CONTENT_DIR) + "/../docs/content.md");
  ASSERT_TRUE(doc) << "docs/content.md lists the shipped pack's warnings";
  std::stringstream text;
  text << doc.rdbuf();
  for (const auto& fault : report.faults) {
    EXPECT_FALSE(fault.isError()) << fault.text();
    // The backticks are part of the search, so the whole location has to match: a documented
    // `a.json:/x/y` does not cover a warning at `a.json:/x`.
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
      // Characters are picked by level index, so a line of 3 chapters needs at least 3 of them;
      // spare ones are allowed.
      EXPECT_GE(pack_->look(profile, male).characters.size(), line.size()) << who;
      // These collect over the whole line, so a kind of stop may appear in just one of its
      // chapters.
      std::set<StopType> kinds;
      bool withImage = false, withoutImage = false;
      for (const auto* chapter : line) {
        const auto& stops = chapter->StopPoints;
        EXPECT_GE(stops.size(), 10u) << chapter->AssetName;
        EXPECT_LE(stops.size(), 25u) << chapter->AssetName;
        // The size check above lets the test go on after a failure, and back() on an empty list is
        // undefined, so this one stops it.
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(stops.back().StopType, StopType::ChapterCompleted) << chapter->AssetName;
        int classes = 0;
        for (const auto& stop : stops) {
          kinds.insert(stop.StopType);
          classes += stop.StopType == StopType::SchoolClassCompleted ? 1 : 0;
          // The conditional yields one of the two flags as an lvalue, and the assignment sets that
          // one.
          if (stop.StopType == StopType::Question)
            (stop.Image.empty() ? withoutImage : withImage) = true;
        }
        EXPECT_GE(classes, 2) << chapter->AssetName;
        EXPECT_LE(classes, 3) << chapter->AssetName;
      }
      EXPECT_EQ(kinds.size(), 12u) << who << " meets every kind of stop point";
      EXPECT_TRUE(withImage && withoutImage) << who << " has questions with and without a picture";
    }
}

// The set counts each container once however many items share it, so 4 means that four different
// containers are used. Every item needs an object for both genders.
TEST_F(ShippedContent, ItemsFillEveryHolderOfTheStudent) {
  std::set<CharacterItem::ContainerName> holders;
  for (const auto& item : pack_->items) {
    holders.insert(item.Container);
    EXPECT_NE(item.ObjectForMale, nullptr) << item.ItemUniqName;
    EXPECT_NE(item.ObjectForFemale, nullptr) << item.ItemUniqName;
  }
  EXPECT_EQ(holders.size(), 4u);
}

// The totals run over the whole pack, not per chapter, and "greater than 9" asks for at least ten
// of each.
TEST_F(ShippedContent, ChoicesMatterSomePunishSomeSendBackSomeNeedAnAdvert) {
  int punishing = 0, back = 0, rewarded = 0;
  for (const auto& chapter : pack_->chapters)
    for (const auto& stop : chapter.StopPoints)
      for (const auto& option : stop.Options) {
        // A negative Move sends the player back along the line of stops.
        back += option.Move < 0 ? 1 : 0;
        rewarded += option.RewardActive ? 1 : 0;
        // Counts scores and not options: an option with two Punishment scores adds 2.
        for (const auto& score : option.Scores)
          punishing +=
              score.PersonalityType == Vantorel::Helpers::PersonalityType::Punishment ? 1 : 0;
      }
  EXPECT_GT(punishing, 9);
  EXPECT_GT(back, 9);
  EXPECT_GT(rewarded, 9);
}

}  // namespace
