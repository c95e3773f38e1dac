/*
 * Pins down the arithmetic that turns a chapter's stop points and step count into a corridor:
 * block positions, step numbers, props still ahead and running question numbers. The chapters are
 * built by hand, with steps counted from the stop point before, so absolute positions come from
 * adding them up. The numbering tests pass pointers to stop points inside those chapters, which
 * therefore have to stay alive and unchanged while they are used.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Engine.h"
#include "run/CorridorLayout.h"
#include "run/RunningNumbers.h"

namespace {

using Vantorel::Content::Chapter;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::StopType;

// For 125 steps, 125 / 10 rounds down to 12, and 12 + 26 gives 38 blocks. The first stands at -25,
// so the last is at -25 + 37 * 5 = 160.
TEST(TheCorridor, PlacesFloorOfATenthOfItsStepsPlus26BlocksFiveUnitsApart) {
  const run::CorridorBlocks row = run::layOutBlocks(125, 4);
  ASSERT_EQ(row.blocks.size(), 38u);
  EXPECT_FLOAT_EQ(row.blocks.front().x, -25);
  EXPECT_FLOAT_EQ(row.blocks[1].x, -20);
  EXPECT_FLOAT_EQ(row.blocks.back().x, 160);
  EXPECT_FLOAT_EQ(row.baseCameraX, 150);
}

// With 3 kinds the index runs 0, 1, 0, 1 and never reaches 2. A single kind leaves nothing to
// alternate, hence the exception.
TEST(TheCorridor, UsesEveryBlockButTheLastInTurn) {
  const run::CorridorBlocks row = run::layOutBlocks(0, 3);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(row.blocks[i].block, i % 2) << "block " << i;
  EXPECT_THROW(run::layOutBlocks(10, 1), std::invalid_argument);
}

// 1.25 and 1.75 are exact in binary, so doubling gives true ties: 2.5 goes to 2 and 3.5 to 4.
// Rounding halves away from zero would give 3 and -3 for the first and last cases.
TEST(TheStepNumber, IsTwiceTheDistanceRoundedHalvesToEven) {
  EXPECT_EQ(run::stepNumber(1.25f), 2);
  EXPECT_EQ(run::stepNumber(1.75f), 4);
  EXPECT_EQ(run::stepNumber(0.2f), 0);
  EXPECT_EQ(run::stepNumber(-1.25f), -2);
}

Chapter chapterWithStops(std::vector<std::pair<int, StopType>> stops,
                         platform::GameObject* object) {
  Chapter chapter;
  for (auto [step, type] : stops) {
    StopPoint stop;
    stop.Step = step;
    stop.StopType = type;
    stop.Object = object;
    chapter.StopPoints.push_back(stop);
  }
  return chapter;
}

TEST(StopPointObjects, StandOnlyAheadOfTheSavedStep) {
  platform::Engine engine;
  platform::GameObject* prop = &engine.createTemplate("Prop");
  Chapter chapter = chapterWithStops(
      {{20, StopType::Question}, {20, StopType::Chance}, {20, StopType::ChapterCompleted}}, prop);
  chapter.StopPoints[1].Object = nullptr;
  // The copy goes in after the object was cleared, so the cleared stop point moves to index 2. The
  // absolute steps are now 20, 20, 40 and 60, with no object at 40.
  chapter.StopPoints.insert(chapter.StopPoints.begin() + 1, chapter.StopPoints[0]);
  chapter.StopPoints[1].Step = 0;  // a second prop on step 20
  const auto ahead = run::stopPointsAhead(chapter, 19);
  ASSERT_EQ(ahead.size(), 3u);
  EXPECT_EQ(ahead[0].step, 20);
  EXPECT_EQ(ahead[1].step, 20);
  EXPECT_EQ(ahead[2].step, 60) << "the stop point without an object gets none";
  EXPECT_EQ(run::stopPointsAhead(chapter, 37).size(), 1u);
  // A stop point on the saved step itself no longer counts as ahead.
  EXPECT_TRUE(run::stopPointsAhead(chapter, 60).empty());
}

TEST(RunningNumbers, CountTheGroupOverEarlierChaptersAndPlaceInTheCurrentOne) {
  std::vector<std::pair<int, StopType>> first(5, {1, StopType::Question});
  first.push_back({1, StopType::Chance});
  std::vector<std::pair<int, StopType>> second(6, {1, StopType::EmojiQuestion});
  second.push_back({1, StopType::WhereIsQuestion});
  const Chapter a = chapterWithStops(first, nullptr);
  const Chapter b = chapterWithStops(second, nullptr);
  const Chapter c = chapterWithStops({{1, StopType::Chance},
                                      {1, StopType::FireQuestion},
                                      {1, StopType::SchoolClassCompleted},
                                      {1, StopType::YesNoQuestion},
                                      {1, StopType::SchoolClassCompleted},
                                      {1, StopType::SkipByQuestion},
                                      {1, StopType::SchoolClassCompleted}},
                                     nullptr);
  const run::Chapters levels = {&a, &b, &c};

  // Index 5 is the third question here, after the fire and yes/no ones: 5 + 7 + 3 = 15.
  EXPECT_EQ(run::runningNumber(levels, 2, &c.StopPoints[5], Vantorel::Helpers::isQuestionKind), 15)
      << "the third question of the chapter after 5 and 7";
  EXPECT_EQ(run::runningNumber(levels, 2, &c.StopPoints[0], Vantorel::Helpers::isQuestionKind), 12)
      << "a chance card is no question";
  EXPECT_EQ(run::runningNumber(levels, 2, &c.StopPoints[0], run::isChanceCard), 2);
  EXPECT_EQ(run::numberInChapter(c, &c.StopPoints[6], run::isClassEnd), 3);
}

}  // namespace
