// `hallpass balance`: which autoplay commands the options make, and the report it writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempDirectory.h"
#include "app/autoplay/BalancePlan.h"
#include "app/tools/BalanceTool.h"

namespace {

using namespace Vantorel::Autoplay;
using ::testing::HasSubstr;
using Vantorel::Helpers::ProfileType;

// Puts a command into one short line, such as "Nerd f random x12 @1 line": profile, gender,
// policy, runs, first seed, and "line" when the whole line of levels is played. Expected plans can
// then be compared as plain strings.
std::string describe(const BalancePlay& play) {
  return Vantorel::Helpers::toString(play.options.profile) + (play.options.male ? " m " : " f ") +
         play.label + " x" + std::to_string(play.options.runs) + " @" +
         std::to_string(play.options.seed) + (play.wholeLine ? " line" : "");
}

// GoogleTest's ASSERT macros need a function that returns void, so a refused plan is reported with
// EXPECT and the check before the loop keeps it from being dereferenced.
std::vector<std::string> plays(const std::vector<std::string>& args) {
  std::string error;
  const auto plan = planBalance(args, error);
  EXPECT_TRUE(plan) << error;
  std::vector<std::string> out;
  if (plan)
    for (const BalancePlay& play : plan->plays) out.push_back(describe(play));
  return out;
}

// Each command's first seed is the previous one's plus its runs, so no two runs share a seed: 1 +
// 12 = 13, then 13 + 12 = 25. One profile takes 2 * (12 + 2 + 4 + 4) = 44 runs, three take 132,
// and the last command, with 4 runs, starts at 129.
TEST(BalancePlan, MixesWhatTheOptionsLeaveOpenWithSeedsThatFollowOn) {
  const auto mix = plays({"--out", "report"});
  ASSERT_EQ(mix.size(), 3u * 4u * 2u);  // profiles, policies, genders
  EXPECT_EQ(mix[0], "Nerd f random x12 @1 line");
  EXPECT_EQ(mix[1], "Nerd m random x12 @13 line");
  EXPECT_EQ(mix[2], "Nerd f best x2 @25 line");
  EXPECT_EQ(mix.back(), "Rich m every x4 @129 line");

  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> plays;
  };
  // A count given with --runs is shared between the genders, while a single gender gets all of it.
  // Giving --levels turns off playing the whole line, so the second case has no "line" at its end.
  for (const auto& [args, expected] : {
           Case{{"--profile", "Cool", "--policy", "worst", "--out", "r", "--seed", "40"},
                {"Cool f worst x4 @40 line", "Cool m worst x4 @44 line"}},
           Case{{"--profile", "Rich", "--gender", "male", "--policy", "best", "--runs", "3",
                 "--levels", "2", "--out", "r"},
                {"Rich m best x3 @1"}},
           // An odd count of runs: the first gender takes the odd one; none gets no runs.
           Case{{"--out", "r", "--profile", "Nerd", "--policy", "every", "--runs", "1"},
                {"Nerd f every x1 @1 line"}},
       }) {
    EXPECT_EQ(plays(args), expected) << ::testing::PrintToString(args);
  }
}

// Each command saves into a subfolder of --save-dir named after profile, gender and policy, so the
// commands do not meet each other's saves.
TEST(BalancePlan, KeepsAutoplaysOtherOptionsAndGivesEachCommandItsOwnSaveFolder) {
  std::string error;
  const auto plan = planBalance({"--ads", "take", "--content", "pack", "--save-dir", "saves",
                                 "--profile", "Nerd", "--policy", "best", "--out", "r"},
                                error);
  ASSERT_TRUE(plan) << error;
  ASSERT_EQ(plan->plays.size(), 2u);
  EXPECT_EQ(plan->outDir, "r");
  EXPECT_EQ(plan->plays[0].options.ads, AdvertChoice::Take);
  EXPECT_EQ(plan->plays[0].options.contentDir, "pack");
  EXPECT_EQ(plan->plays[0].options.saveDir, "saves/Nerd-female-best");
  EXPECT_EQ(plan->plays[1].options.saveDir, "saves/Nerd-male-best");
  // The best policy plays 2 runs for each gender by default, which makes 4 runs and the seeds 1 to
  // 4.
  EXPECT_THAT(describePlan(*plan)[0], HasSubstr("4 autoplay runs from fresh saves, seeds 1 to 4"));
}

// A refused plan comes back empty with its reason in error. The texts are compared whole, since
// they are what the user gets to read.
TEST(BalancePlan, RefusesBadOptionsNamingTheArgument) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  for (const auto& [args, expected] : {
           Case{{}, "--out DIR is required: the folder the report goes to"},
           Case{{"--out"}, "--out needs a folder"},
           Case{{"--out", "r", "--colour", "red"}, "unknown argument \"--colour\""},
           Case{{"--out", "r", "extra"}, "unknown argument \"extra\""},
           Case{{"--out", "r", "--policy", "lucky"},
                "--policy takes random, best, worst or every, not \"lucky\""},
       }) {
    std::string error;
    EXPECT_FALSE(planBalance(args, error)) << ::testing::PrintToString(args);
    EXPECT_EQ(error, expected);
  }
}

// Runs the whole tool on the real pack, kept to one run of one level so that it stays quick. The
// report folder does not exist beforehand; the tool has to create it.
TEST(BalanceTool, PlaysTheRunsAndWritesTheReportAndARunsFile) {
  testing_support::TempDirectory dir;
  std::ostringstream out, err;
  const int status = app::runBalanceTool(
      {"--profile", "Nerd", "--gender", "male", "--policy", "best", "--runs", "1", "--levels", "1",
       "--content", HALLPASS_CONTENT_DIR, "--out", dir.path() + "/report"},
      out, err);
  ASSERT_EQ(status, 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("Nerd male best: 1 runs from seed 1, 1 levels played"));
  std::ifstream page(dir.path() + "/report/index.html"), runs(dir.path() + "/report/runs.txt");
  const std::string html{std::istreambuf_iterator<char>(page), {}};
  const std::string lines{std::istreambuf_iterator<char>(runs), {}};
  EXPECT_THAT(html, HasSubstr("<h2 id=\"level-nerd-1\">Nerd 1: "));
  EXPECT_THAT(html, HasSubstr("1 autoplay runs from fresh saves, seeds 1 to 1"));
  EXPECT_THAT(lines, HasSubstr("Nerd male best: seed 1 level 1 Nerd 1 - title: "));

  // Zero runs is a usage error: status 2, with the usage text on the error stream.
  std::ostringstream noOut, usage;
  EXPECT_EQ(app::runBalanceTool({"--runs", "0", "--out", "r"}, noOut, usage), 2);
  EXPECT_THAT(usage.str(), HasSubstr("usage: hallpass balance"));
}

}  // namespace
