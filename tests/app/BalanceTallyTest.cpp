// The balance report's figures: many run records summed up per level, what reading a chapter
// by hand shows, and the flags that put a level at the top of the report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/autoplay/BalanceTally.h"
#include "app/autoplay/LevelFlags.h"
#include "app/autoplay/PackFindings.h"

namespace {

using namespace Vantorel::Autoplay;
using ::testing::ElementsAre;
using ::testing::Pair;
using Vantorel::Content::Chapter;
using Vantorel::Content::StopPoint;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;
using Vantorel::Models::Option;

// Every record starts with the same title and the default profile and level index, so tallyRuns
// gathers them into one LevelTally unless a test changes one of those three. With totalSteps at
// 100, an endPosition also reads as a percentage of the way.
RunRecord run(RunOutcome outcome, int endPosition = 0, int decidingStop = -1) {
  RunRecord record;
  record.levelTitle = "Nerd 1 - title";
  record.totalSteps = 100;
  record.outcome = outcome;
  record.endPosition = endPosition;
  record.decidingStop = decidingStop;
  return record;
}

// An option of -1 stands for a stop passed without a choice: such a visit counts towards
// stopsReached but adds nothing to optionsChosen.
StopVisit visit(int stop, int option = -1, bool advert = false) {
  return {stop, 0, StopType::Question, option, advert};
}

// The quartiles are interpolated at position q * (count - 1) of the sorted values. For {2, 1} the
// first quartile lies at 0.25 between 1 and 2, so 1.25; for the five values it falls exactly on
// index 1, so 2. The inputs are unsorted on purpose, as Spread::of has to put them in order
// itself.
TEST(Spread, GivesQuartilesBetweenTheSortedValues) {
  struct Case {
    std::vector<double> values;
    Spread expected;
  };
  for (const auto& [values, e] : {
           // An empty list has to give the same figures as a default Spread, so a level without
           // values for some figure still has numbers to show.
           Case{{}, {}},
           Case{{7}, {1, 7, 7, 7, 7, 7, 7}},
           Case{{2, 1}, {2, 1, 1.25, 1.5, 1.75, 2, 1.5}},
           Case{{5, 1, 4, 2, 3}, {5, 1, 2, 3, 4, 5, 3}},
       }) {
    const Spread s = Spread::of(values);
    EXPECT_EQ(s.count, e.count);
    EXPECT_DOUBLE_EQ(s.min, e.min);
    EXPECT_DOUBLE_EQ(s.q1, e.q1);
    EXPECT_DOUBLE_EQ(s.median, e.median);
    EXPECT_DOUBLE_EQ(s.q3, e.q3);
    EXPECT_DOUBLE_EQ(s.max, e.max);
    EXPECT_DOUBLE_EQ(s.mean, e.mean);
  }
}

TEST(BalanceTally, CountsOutcomesAndWhereAndWhyFailedRunsEnded) {
  const auto levels =
      tallyRuns({run(RunOutcome::Completed, 100), run(RunOutcome::Detention, 40, 3),
                 run(RunOutcome::ScoreAtZero, 70, 5), run(RunOutcome::Detention, 40, 3),
                 run(RunOutcome::Stalled, 12, 2)});
  // One tally for all five runs, since nothing in their keys differs; the checks below depend on
  // there being a levels[0].
  ASSERT_EQ(levels.size(), 1u);
  const LevelTally& level = levels[0];
  EXPECT_EQ(level.runs, 5);
  EXPECT_EQ(level.totalSteps, 100);
  EXPECT_EQ(level.count(RunOutcome::Completed), 1);
  EXPECT_EQ(level.count(RunOutcome::Detention), 2);
  // The share is taken of all runs, the stalled one included: 1 of 5 is 0.2, where leaving out the
  // stalled run would give 0.25.
  EXPECT_DOUBLE_EQ(level.share(RunOutcome::ScoreAtZero), 0.2);
  EXPECT_EQ(level.count(RunOutcome::Stalled), 1);
  ASSERT_EQ(level.failures.size(), 3u);  // a stalled run is no failure of the player's
  // Failures stay in the order the runs were given: 40, 70, 40. Sorted by position either way,
  // index 1 would hold 40.
  EXPECT_EQ(level.failures[1].position, 70);
  EXPECT_EQ(level.failures[1].outcome, RunOutcome::ScoreAtZero);
  // Pairs of stop index and number of failed runs it decided. Stop 2 is missing because its run
  // stalled, and the completed run's -1 adds no entry.
  EXPECT_THAT(level.decidingStops, ElementsAre(Pair(3, 2), Pair(5, 1)));
}

// Reaching a stop and choosing there are counted differently: stopsReached counts runs, so going
// back does not inflate it, while optionsChosen counts each answer given.
TEST(BalanceTally, CountsAStopOncePerRunAndEveryChoiceMadeThere) {
  RunRecord first = run(RunOutcome::Completed);
  // Sent back past stop 1, the run meets it again and answers otherwise.
  first.visits = {visit(0, 2), visit(1, 0), visit(1, 3, true), visit(2)};
  RunRecord second = run(RunOutcome::Completed);
  second.visits = {visit(0, 2), visit(2)};
  const LevelTally level = tallyRuns({first, second})[0];
  // The first run visits stop 1 twice but adds 1 to it; stops 0 and 2 are met by both runs and so
  // stand at 2.
  EXPECT_THAT(level.stopsReached, ElementsAre(Pair(0, 2), Pair(1, 1), Pair(2, 2)));
  // The key is the pair of stop and option. Both of the first run's answers at stop 1, 0 and then
  // 3, are kept, and option 2 at stop 0 gets one count from each run.
  EXPECT_THAT(level.optionsChosen,
              ElementsAre(Pair(Pair(0, 2), 2), Pair(Pair(1, 0), 1), Pair(Pair(1, 3), 1)));
  // This takes in just the choices whose visit has the advert flag; the same choice is counted in
  // optionsChosen as well.
  EXPECT_THAT(level.advertChoices, ElementsAre(Pair(Pair(1, 3), 1)));
}

// Two unlike runs show which figures are added up over the runs, which keep one value per run, and
// which take in just some of the runs.
TEST(BalanceTally, GathersScoresAtEachClassEndEarningsAdvertsAndTime) {
  RunRecord first = run(RunOutcome::Completed);
  first.classEnds = {{4, {25, 20, 22, 3}}, {9, {31, 24, 22, 2}}};
  first.moneyEarned = 50;
  first.keysEarned = 1;
  first.awards = {"Diligence", "Diligence"};
  first.advertsOffered = 4;
  first.advertsTaken = 1;
  first.gameSeconds = 120;
  first.stepsWalkedByHand = 60;
  first.stepsMovedForThem = 40;
  RunRecord second = run(RunOutcome::Detention, 30);
  second.classEnds = {{4, {21, 26, 20, 1}}};
  second.gameSeconds = 45;
  second.stepsWalkedByHand = 30;
  const LevelTally level = tallyRuns({first, second})[0];
  ASSERT_EQ(level.classEnds.size(), 2u);
  // classEnds goes from the class end's stop index to one list per score, and each list has a
  // value for every run that got there, in run order: 25 from the first run, 21 from the second.
  EXPECT_THAT(level.classEnds.at(4)[0], ElementsAre(25, 21));
  EXPECT_THAT(level.classEnds.at(4)[3], ElementsAre(3, 1));
  // The second run was over before the class end at stop 9, so it leaves no value there rather
  // than a zero that would pull the spread down.
  EXPECT_THAT(level.classEnds.at(9)[1], ElementsAre(24));
  // A run that earned nothing still adds its 0, unlike a class end not reached, so the list has
  // one entry per run.
  EXPECT_THAT(level.money, ElementsAre(50, 0));
  EXPECT_THAT(level.keys, ElementsAre(1, 0));
  // The first run has the award twice and the count is still 1: a repeat within a run is not
  // counted again.
  EXPECT_THAT(level.awards, ElementsAre(Pair("Diligence", 1)));
  EXPECT_EQ(level.advertsOffered, 4);
  EXPECT_EQ(level.advertsTaken, 1);
  EXPECT_EQ(level.runsOfferedAnAdvert, 1);
  EXPECT_THAT(level.gameSeconds, ElementsAre(120, 45));
  // The failed run's 45 seconds stay out, since a run cut short says nothing about how long the
  // whole level takes.
  EXPECT_THAT(level.completedSeconds, ElementsAre(120));
  // The level's share pools the steps of both runs, (60 + 30) / (100 + 30), about 0.69, so longer
  // runs weigh more. The mean of the per-run shares below would be 0.8.
  EXPECT_DOUBLE_EQ(level.handShare(), 90.0 / 130.0);
  EXPECT_THAT(level.handShares, ElementsAre(0.6, 1.0));
}

// Levels are ordered by profile first, then place, then title. The records go in as the exact
// reverse of that order, so neither keeping the input order nor a partial sort would pass.
TEST(BalanceTally, KeepsLevelsApartByProfilePlaceAndTitleInLevelOrder) {
  RunRecord cool = run(RunOutcome::Completed);
  cool.profile = ProfileType::Cool;
  RunRecord second = run(RunOutcome::Completed);
  second.levelIndex = 1;
  RunRecord retitled = run(RunOutcome::Completed);
  retitled.levelTitle = "Another title";
  const auto levels = tallyRuns({cool, second, run(RunOutcome::Completed), retitled});
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(levels[0].key.levelTitle, "Another title");
  EXPECT_EQ(levels[1].key.levelTitle, "Nerd 1 - title");
  EXPECT_EQ(levels[2].key.levelIndex, 1);
  // This record has the default level index and still comes after the one with index 1, because
  // the profile weighs more than the place.
  EXPECT_EQ(levels[3].key.profile, ProfileType::Cool);
}

// --- What a chapter shows by hand --------------------------------------------------------

Option option(int move, std::vector<std::pair<PersonalityType, int>> scores = {},
              bool advert = false) {
  // RewardActive is what tells an advert answer from a plain one in the findings, so the advert
  // argument decides which side of the comparisons an option lands on.
  Option out;
  out.Move = move;
  out.RewardActive = advert;
  for (const auto& [type, score] : scores) out.Scores.push_back({type, score, 0});
  return out;
}

// Every stop gets the same Step, because the checks on findings and coverage refer to stops by
// their index in the chapter.
StopPoint stop(StopType type, std::vector<Option> options = {}) {
  StopPoint out;
  out.Step = 10;
  out.StopType = type;
  out.Options = std::move(options);
  return out;
}

// D, K, S is also the order of the three-value results such as plain, fresh and firstAwardClass;
// Punishment has no slot in them.
constexpr auto D = PersonalityType::Diligence;
constexpr auto K = PersonalityType::Kindness;
constexpr auto S = PersonalityType::Sociability;
constexpr auto P = PersonalityType::Punishment;

// One threshold for all three traits, so a difference in firstAwardClass can come only from the
// points a chapter gives.
data::CatalogValues awardsAt(int points) {
  data::CatalogValues catalog;
  catalog.DiligenceRewardPoint = catalog.KindnessRewardPoint = catalog.SociabiltyRewardPoint =
      points;
  return catalog;
}

// Move, gains per trait and punishment are compared one by one, and no strength makes up for a
// weakness: moving 3 instead of 2 does not help an option that also punishes. Equal options do not
// dominate each other, as one strict advantage is needed.
TEST(PackFindings, AnOptionDominatesOnlyWhenNoWorseInEverythingAndBetterInOne) {
  struct Case {
    Option a, b;
    bool aDominatesB;
  };
  for (const auto& [a, b, expected] : {
           Case{option(3, {{D, 4}}), option(2, {{D, 4}}), true},            // farther
           Case{option(3, {{D, 5}}), option(3, {{D, 4}}), true},            // gains more
           Case{option(3, {{D, 4}}), option(3, {{D, 4}}), false},           // the same
           Case{option(4, {{D, 4}}), option(3, {{K, 2}}), false},           // another trait
           Case{option(3, {{D, 4}, {P, -1}}), option(2, {{D, 4}}), false},  // punishes
           Case{option(3, {{D, 4}, {S, -3}}), option(3, {{D, 4}}), false},  // losses never count
       }) {
    EXPECT_EQ(OptionEffect::of(a).dominates(OptionEffect::of(b)), expected)
        << a.Move << " vs " << b.Move;
  }
}

// The three flags are judged apart, and each is false in at least one row. Farthest needs a strict
// lead, so two moves of 6 give false. Best compares points across traits, Sociability 8 beating
// Diligence 4 but not 9, and a punishment rules it out.
TEST(PackFindings, TellsWhetherTheAdvertAnswerIsTheLastTheFarthestAndTheBest) {
  struct Case {
    std::vector<Option> options;
    bool last, farthest, best;
  };
  for (const auto& [options, last, farthest, best] : {
           Case{{option(3, {{D, 4}}), option(-2), option(6, {{S, 8}}, true)}, true, true, true},
           Case{{option(6, {{S, 8}}, true), option(3, {{D, 4}})}, false, true, true},
           Case{{option(6, {{D, 4}}), option(6, {{S, 8}}, true)}, true, false, true},
           Case{{option(3, {{D, 9}}), option(6, {{S, 8}}, true)}, true, true, false},
           Case{{option(3, {{D, 4}}), option(6, {{S, 8}, {P, -1}}, true)}, true, true, false},
       }) {
    Chapter chapter;
    chapter.StopPoints = {stop(StopType::Question, options)};
    const ChapterFindings findings = readChapter(chapter, awardsAt(45));
    ASSERT_EQ(findings.adverts.size(), 1u);
    const AdvertAnswer& advert = findings.adverts[0];
    EXPECT_EQ(advert.last, last);
    EXPECT_EQ(advert.farthest, farthest);
    EXPECT_EQ(advert.best, best);
    // An advert answer counts towards the formula only when all three flags hold together.
    EXPECT_EQ(findings.formulaAdverts(), last && farthest && best ? 1 : 0);
  }
}

TEST(PackFindings, ListsGoodAnswersBeatenByAnotherPlainAnswerOfTheirStop) {
  Chapter chapter;
  chapter.StopPoints = {
      // 1 is beaten by 0; 2 is a wrong answer, which is meant to be worse; 3 loses only to the
      // advert, which is no plain answer.
      stop(StopType::Question, {option(3, {{D, 4}}), option(2, {{D, 3}}), option(-2),
                                option(1, {{S, 2}}), option(6, {{S, 8}}, true)}),
      stop(StopType::YesNoQuestion, {option(2, {{K, 4}}), option(2, {{K, 4}})}),
  };
  const ChapterFindings findings = readChapter(chapter, awardsAt(45));
  // The yes/no question adds nothing, because its two answers are equal and neither has the strict
  // advantage that dominance asks for.
  ASSERT_EQ(findings.dominated.size(), 1u);
  EXPECT_EQ(findings.dominated[0].stopIndex, 0);
  EXPECT_EQ(findings.dominated[0].option, 1);
  EXPECT_EQ(findings.dominated[0].by, 0);
}

// Wrong answers are compared by their whole effect. In the second round one of them moves back 2
// and punishes while the others move back 1, which is enough to make the round not identical.
TEST(PackFindings, FindsFindTheDifferentRoundsWhoseWrongAnswersAllDoTheSame) {
  Chapter chapter;
  chapter.StopPoints = {
      stop(StopType::FindTheDifferent, {option(-1), option(-1), option(3, {{D, 3}}), option(-1)}),
      stop(StopType::FindTheDifferent,
           {option(-1), option(-2, {{P, -1}}), option(3, {{D, 3}}), option(-1)}),
      stop(StopType::FindTheDifferent, {option(3, {{D, 3}}), option(-1)}),
  };
  const ChapterFindings findings = readChapter(chapter, awardsAt(45));
  // Every round is listed whether or not its wrong answers agree; the identical flag tells them
  // apart, and identicalWrongAnswers counts just the flagged ones.
  ASSERT_EQ(findings.findTheDifferent.size(), 3u);
  // These are the option indices of the wrong answers; the right one, index 2, is left out.
  EXPECT_THAT(findings.findTheDifferent[0].options, ElementsAre(0, 1, 3));
  EXPECT_TRUE(findings.findTheDifferent[0].identical);
  EXPECT_FALSE(findings.findTheDifferent[1].identical);
  EXPECT_FALSE(
      findings.findTheDifferent[2].identical);  // one wrong answer has nothing to differ from
  EXPECT_EQ(findings.identicalWrongAnswers(), 1);
}

// For each trait the best gain at each stop is added up until the class ends. The traits are taken
// separately, so one stop may give its Diligence from one option and its Kindness from another,
// although a player can choose just one.
TEST(PackFindings, AddsUpEachClassBestGainsAndTheFirstClassThatCanGiveAnAward) {
  Chapter chapter;
  chapter.StopPoints = {
      stop(StopType::Question,
           {option(3, {{D, 10}}), option(2, {{K, 4}}), option(6, {{D, 20}}, true)}),
      stop(StopType::YesNoQuestion, {option(2, {{D, 6}, {K, 2}}), option(-2)}),
      stop(StopType::SchoolClassCompleted),
      stop(StopType::Question, {option(3, {{D, 10}}), option(3, {{S, 3}})}),
      stop(StopType::SchoolClassCompleted),
      stop(StopType::ChapterCompleted),
  };
  const ChapterFindings findings = readChapter(chapter, awardsAt(45));
  ASSERT_EQ(findings.classes.size(), 2u);
  EXPECT_EQ(findings.classes[0].classEndStop, 2);
  // Diligence 10 + 6 = 16 and Kindness 4 + 2 = 6. With adverts allowed, the 20 replaces the 10 and
  // Diligence becomes 26.
  EXPECT_THAT(findings.classes[0].plain, ElementsAre(16, 6, 0));
  EXPECT_THAT(findings.classes[0].withAdverts, ElementsAre(26, 6, 0));
  // Each class starts again from zero, so this is 10 and not 26, and the ChapterCompleted stop
  // opens no third class.
  EXPECT_THAT(findings.classes[1].plain, ElementsAre(10, 0, 3));
  // A new player starts with 20 in each trait. Awards are worked out from the plain gains: with
  // adverts Diligence would be at 46 after class 1 already. Kindness ends at 26 and Sociability at
  // 23, and their 0 means no class, since classes count from 1.
  EXPECT_THAT(findings.fresh, ElementsAre(20, 20, 20));
  // Diligence: 20 + 16 = 36 after class 1, 46 after class 2; the others never get there.
  EXPECT_THAT(findings.firstAwardClass, ElementsAre(2, 0, 0));
}

// --- Flags -------------------------------------------------------------------------------

std::vector<std::string> flagTexts(const std::vector<LevelFlag>& flags, Concern concern) {
  // The order levelFlags gave is kept, so the tests check the order within one concern but not how
  // the two concerns are mixed.
  std::vector<std::string> out;
  for (const LevelFlag& flag : flags)
    if (flag.concern == concern) out.push_back(flag.text);
  return out;
}

TEST(LevelFlags, PutFewFinishersStallsAndUnplayedPartsFirstAndNoChoicesSecond) {
  struct Case {
    int completed, failed, stalled;
    std::vector<std::string> attention;
  };
  // Coverage and findings are filled in by hand, so the Look flags are the same in all three cases
  // and only the run outcomes change the Attention ones.
  Coverage gaps;
  gaps.stopsNeverReached = {7};
  gaps.optionsNeverChosen = {{1, 2}, {3, 0}};
  ChapterFindings findings;
  // The second advert answer is not the farthest, which gives the "1 of 2" in the text expected
  // below.
  findings.adverts = {{0, 3, true, true, true}, {4, 3, true, false, true}};
  findings.dominated = {{0, 1, 0}};
  findings.findTheDifferent = {{5, {0, 1, 3}, true}};
  for (const auto& [completed, failed, stalled, attention] : {
           Case{1, 9, 0, {"nearly nobody finishes (10%)", "1 stop point never reached"}},
           Case{4, 6, 0, {"fewer than half finish (40%)", "1 stop point never reached"}},
           Case{9, 0, 1, {"1 run stalls", "1 stop point never reached"}},
       }) {
    std::vector<RunRecord> runs;
    for (int i = 0; i < completed; ++i) runs.push_back(run(RunOutcome::Completed));
    for (int i = 0; i < failed; ++i) runs.push_back(run(RunOutcome::Detention));
    for (int i = 0; i < stalled; ++i) runs.push_back(run(RunOutcome::Stalled));
    const auto flags = levelFlags(tallyRuns(runs)[0], &gaps, &findings);
    // Finishers are a share of all runs: 1 of 10 is 10%, 4 of 10 is 40%. In the third case 9 of 10
    // finish, so no flag about finishing appears, but a single stalled run is enough for one of
    // its own.
    EXPECT_EQ(flagTexts(flags, Concern::Attention), attention);
    EXPECT_THAT(flagTexts(flags, Concern::Look),
                ElementsAre("2 options never chosen",
                            "1 of 2 advert answers are the last, the farthest and the best",
                            "1 good answer strictly worse than another",
                            "1 find-the-different with identical wrong answers"));
  }
  // Null pointers stand for a level whose chapter is not in the pack. With every run finished,
  // that is the one thing left to draw attention.
  const auto clean = levelFlags(tallyRuns({run(RunOutcome::Completed)})[0], nullptr, nullptr);
  EXPECT_THAT(flagTexts(clean, Concern::Attention),
              ElementsAre("the pack has no chapter of this title at this place"));
}

// The chapter has four stops, but its end offers nothing to cover and is not counted, which leaves
// 3 stops and 2 + 0 + 2 options.
TEST(Coverage, ListsStopsNeverReachedAndOptionsNeverChosenLeavingOutTheChapterEnd) {
  Chapter chapter;
  chapter.StopPoints = {stop(StopType::Question, {option(2), option(-1)}), stop(StopType::Chance),
                        stop(StopType::YesNoQuestion, {option(1), option(-1)}),
                        stop(StopType::ChapterCompleted)};
  RunRecord played = run(RunOutcome::Detention);
  played.visits = {visit(0, 0), visit(1)};
  const Coverage coverage = coverageOf(tallyRuns({played})[0], chapter);
  EXPECT_EQ(coverage.stops, 3);
  EXPECT_EQ(coverage.options, 4);
  EXPECT_THAT(coverage.stopsNeverReached, ElementsAre(2));
  // Options of a stop that was not reached count as never chosen too, so both answers of stop 2
  // are listed beside the one passed over at stop 0.
  EXPECT_THAT(coverage.optionsNeverChosen, ElementsAre(Pair(0, 1), Pair(2, 0), Pair(2, 1)));
}

}  // namespace
