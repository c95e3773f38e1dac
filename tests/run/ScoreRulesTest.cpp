/*
 * Checks the score rules as plain functions on profiles and options built in memory, with no
 * engine or scene. A player's answer keeps gains pending and changes the detention allowance,
 * stored as the Punishment score, at once, while an automatic pass banks gains and losses
 * directly. The later tests put questions to a profile: whether an alert opens, whether the run
 * has to stop and which award is due.
 */
#include <gtest/gtest.h>

#include <vector>

#include "run/ScoreRules.h"

namespace {

using run::PersonalityType;
using Vantorel::Models::Option;
using Vantorel::Models::PersonalityScore;
using Vantorel::Models::UserProfile;
using P = PersonalityType;

UserProfile profileWith(int diligence, int kindness, int sociability, int punishment) {
  UserProfile profile;
  profile.PersonalityScores = std::vector<PersonalityScore>{{P::Diligence, diligence, 0},
                                                            {P::Kindness, kindness, 0},
                                                            {P::Sociability, sociability, 0},
                                                            {P::Punishment, punishment, 0}};
  return profile;
}

Option optionWith(std::vector<PersonalityScore> scores, int move = 0) {
  Option option;
  option.Scores = std::move(scores);
  option.Move = move;
  return option;
}

struct AnswerCase {
  const char* name;
  // The Punishment score before the answer; the three traits start at 20.
  int allowance;
  std::vector<PersonalityScore> changes;
  // When set, a loss of allowance is skipped and a raise is kept pending instead of being capped
  // at three.
  bool ignorePunishment;
  int allowanceAfter;
  int allowancePending;
  int kindnessPending;
  // What took effect, in order and after the cap: a raise of 2 from an allowance of 2 is listed as
  // 1, and one from 3 is not listed.
  std::vector<std::pair<P, int>> applied;
};

class AnAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnAnswer, ChangesTheScoresAndSaysWhatReachedTheProfile) {
  const AnswerCase& c = GetParam();
  UserProfile profile = profileWith(20, 20, 20, c.allowance);
  const auto applied = run::applyAnswerScores(profile, optionWith(c.changes), c.ignorePunishment);

  EXPECT_EQ(profile.score(P::Punishment)->Score, c.allowanceAfter);
  EXPECT_EQ(profile.score(P::Punishment)->TempScore, c.allowancePending);
  EXPECT_EQ(profile.score(P::Kindness)->TempScore, c.kindnessPending);
  EXPECT_EQ(profile.score(P::Sociability)->Score, 20) << "banked scores wait for the class end";
  EXPECT_EQ(profile.score(P::Sociability)->TempScore, 0) << "a loss of a trait is dropped";
  // The sizes have to match before the loop, which indexes both lists.
  ASSERT_EQ(applied.size(), c.applied.size());
  for (std::size_t i = 0; i < applied.size(); ++i) {
    EXPECT_EQ(applied[i].type, c.applied[i].first);
    EXPECT_EQ(applied[i].amount, c.applied[i].second);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, AnAnswer,
    testing::Values(
        // name, allowance, changes, waived, allowance after, its pending, kindness pending, applied
        AnswerCase{"GainGoesToTempScoreAndALossIsDropped", 3,
                   {{P::Kindness, 5, 0}, {P::Sociability, -3, 0}}, false, 3, 0, 5, {{P::Kindness, 5}}},
        AnswerCase{"PunishmentLowersTheAllowanceAtOnce", 3, {{P::Punishment, -1, 0}}, false, 2, 0, 0,
                   {{P::Punishment, -1}}},
        AnswerCase{"ARaiseStopsAtThree", 2, {{P::Punishment, 2, 0}}, false, 3, 0, 0,
                   {{P::Punishment, 1}}},
        AnswerCase{"ARaiseAtThreeChangesNothing", 3, {{P::Punishment, 2, 0}}, false, 3, 0, 0, {}},
        AnswerCase{"ARaiseNeverLowersABoostedAllowance", 4, {{P::Punishment, 1, 0}}, false, 4, 0, 0, {}},
        AnswerCase{"AWaivedPunishmentChangesNothing", 3, {{P::Punishment, -1, 0}}, true, 3, 0, 0, {}},
        AnswerCase{"AWaivedRaiseGoesToTempScore", 3, {{P::Punishment, 2, 0}}, true, 3, 2, 0,
                   {{P::Punishment, 2}}},
        AnswerCase{"NoScoresChangeNothing", 3, {}, false, 3, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(AnAnswer, MovesEachChangedEntryToTheEndOfTheList) {
  UserProfile profile = profileWith(20, 20, 20, 3);
  // The list starts as Diligence, Kindness, Sociability, Punishment. The Kindness gain moves that
  // entry last, the dropped Diligence loss leaves its entry first, and the Punishment change then
  // moves its entry behind Kindness.
  run::applyAnswerScores(
      profile, optionWith({{P::Kindness, 5, 0}, {P::Diligence, -1, 0}, {P::Punishment, -1, 0}}),
      false);
  std::vector<P> order;
  for (const auto& entry : *profile.PersonalityScores) order.push_back(entry.PersonalityType);
  EXPECT_EQ(order, (std::vector<P>{P::Diligence, P::Sociability, P::Kindness, P::Punishment}));
}

// Unlike an answer, a pass takes the loss too: Kindness goes from 20 to 17. The allowance would be
// 2 + 5 = 7 and stops at 3.
TEST(AnAutomaticPass, BanksEveryChangeAndStillCapsTheAllowance) {
  UserProfile profile = profileWith(20, 20, 20, 2);
  run::applyPassScores(
      profile, optionWith({{P::Diligence, 4, 0}, {P::Kindness, -3, 0}, {P::Punishment, 5, 0}}));
  EXPECT_EQ(profile.score(P::Diligence)->Score, 24);
  EXPECT_EQ(profile.score(P::Diligence)->TempScore, 0);
  EXPECT_EQ(profile.score(P::Kindness)->Score, 17);
  EXPECT_EQ(profile.score(P::Punishment)->Score, 3);
}

TEST(AnAutomaticPass, TakesTheFirstOptionWithTheLargestForwardMove) {
  // The list needs a name because the result points into it. Of the two moves of 3 the earlier one
  // wins.
  const std::vector<Option> options = {optionWith({}, -2), optionWith({}, 3), optionWith({}, 3),
                                       optionWith({}, 1)};
  EXPECT_EQ(run::bestForwardOption(options), &options[1]);
  // A move of 0 is not forward, so there is nothing to choose.
  EXPECT_EQ(run::bestForwardOption({optionWith({}, 0), optionWith({}, -4)}), nullptr);
}

// The kind of entry decides, not its sign: a raise opens the alert as well. An allowance of 1 is
// too low.
TEST(TheDetentionAlert, OpensForAnyPunishmentEntryFromAnAllowanceOfTwo) {
  const Option punished = optionWith({{P::Punishment, -1, 0}});
  const Option raised = optionWith({{P::Punishment, 1, 0}});
  EXPECT_TRUE(run::opensDetentionAlert(profileWith(20, 20, 20, 3), punished));
  EXPECT_TRUE(run::opensDetentionAlert(profileWith(20, 20, 20, 2), raised));
  EXPECT_FALSE(run::opensDetentionAlert(profileWith(20, 20, 20, 1), punished));
  EXPECT_FALSE(
      run::opensDetentionAlert(profileWith(20, 20, 20, 3), optionWith({{P::Kindness, -1, 0}})));
}

TEST(ARunStops, AtAnyScoreOfZeroOrBelowTheAllowanceFirst) {
  EXPECT_EQ(run::runStopOf(profileWith(20, 20, 20, 3)), run::RunStop::None);
  // Kindness is 0 as well, but the allowance is looked at first.
  EXPECT_EQ(run::runStopOf(profileWith(20, 0, 20, 0)), run::RunStop::DetentionOver);
  EXPECT_EQ(run::runStopOf(profileWith(20, -2, 20, 1)), run::RunStop::Recover);
  EXPECT_EQ(run::runStopOf(UserProfile{}), run::RunStop::None) << "a profile with no scores";
}

// Against 45 points each, 50 in Diligence and Kindness qualify and 10 in Sociability does not. An
// award already held is passed over by its name, so the second call moves on to Kindness.
TEST(AClassEnd, OffersOneAwardAtATimeDiligenceFirst) {
  UserProfile profile = profileWith(50, 50, 10, 3);
  const run::AwardPoints points{45, 45, 45};
  EXPECT_EQ(run::awardDue(profile, points), P::Diligence);
  profile.PersonlityAwards = std::vector<std::string>{"Diligence"};
  EXPECT_EQ(run::awardDue(profile, points), P::Kindness);
  profile.PersonlityAwards->push_back("Kindness");
  EXPECT_EQ(run::awardDue(profile, points), std::nullopt);
}

}  // namespace
