// `hallpass autoplay`: the bot plays the shipped levels through the game's own screens; the
// same options print the same bytes, and bad options are refused with status 2.
#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/Autoplay.h"
#include "app/tools/AutoplayTool.h"

namespace {

// What one run of the tool leaves behind: its exit status and the text of both streams.
struct Played {
  int status;
  std::string out, err;
};

// Runs the tool inside the test process with string streams in place of the console, so its output
// can be compared byte for byte.
Played autoplay(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = app::runAutoplayTool(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(AutoplayCommand, TheSameSeedPrintsTheSameBytesAndAnotherSeedPlaysOtherwise) {
  const std::vector<std::string> args = {"--levels", "2", "--seed", "7", "--policy", "random"};
  const Played first = autoplay(args), again = autoplay(args);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out.find("seed 7 level 1 "), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("never reached"), std::string::npos) << "two levels leave stops unseen";
  EXPECT_NE(autoplay({"--levels", "2", "--seed", "8"}).out, first.out);
}

TEST(AutoplayCommand, RefusesBadOptionsWithStatusTwoNamingThem) {
  // Spelling out the first element's type fixes the type of the whole list, and the brace-only
  // cases convert to it. Each case starts with its offending flag, because bad.front() is also the
  // text looked for in the error.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--policy", "clever"},
                                              {"--levels", "0"},
                                              {"--profile", "nerd"},
                                              {"--gender", "x"},
                                              {"--ads", "sometimes"},
                                              {"--runs"},
                                              {"--frobnicate", "1"}}) {
    const Played played = autoplay(bad);
    EXPECT_EQ(played.status, 2) << bad.front();
    EXPECT_NE(played.err.find(bad.front()), std::string::npos) << played.err;
    // A refused call prints nothing to the output stream, so a reader of that stream never takes
    // an error for results.
    EXPECT_TRUE(played.out.empty());
  }
  EXPECT_EQ(autoplay({"--help"}).status, 0);
}

TEST(AutoplayOptions, LeaveAnotherCommandsFlagsWithTheirValuesForIt) {
  std::string error;
  std::vector<std::string> rest;
  // "--open" stands without a value: the next word is "--runs", which must still be read as an
  // option, giving runs = 5 and leaving "--open" alone in rest.
  const auto options = Vantorel::Autoplay::parseAutoplayOptions(
      {"--out", "/tmp/report", "--levels", "2", "--open", "--runs", "5"}, error, &rest);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->levels, 2);
  EXPECT_EQ(options->runs, 5);
  EXPECT_EQ(rest, (std::vector<std::string>{"--out", "/tmp/report", "--open"}));
  // Passing rest excuses only flags the parser does not know; a known flag without its value still
  // fails.
  EXPECT_FALSE(Vantorel::Autoplay::parseAutoplayOptions({"--seed"}, error, &rest));
  EXPECT_EQ(error, "--seed needs a value");
}

// The bot reads how good each option is from the screen; the best choices finish where the
// worst ones fail, and every level of a run is recorded with its stops and classes.
TEST(Autoplay, BestChoicesWithAdvertsFinishTheLineWhereWorstChoicesWithoutFail) {
  Vantorel::Autoplay::AutoplayOptions best;
  best.levels = 3;
  best.policy = Vantorel::Autoplay::Policy::Best;
  best.ads = Vantorel::Autoplay::AdvertChoice::Take;
  const auto records = Vantorel::Autoplay::playRuns(best);
  // One run over three levels gives three records, one per level; the loop below indexes them,
  // hence ASSERT.
  ASSERT_EQ(records.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const auto& r = records[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.levelIndex, i);
    EXPECT_EQ(r.outcome, Vantorel::Autoplay::RunOutcome::Completed) << r.levelTitle;
    EXPECT_EQ(r.classEnds.size(), 3u);
    EXPECT_GE(r.moneyEarned, 100) << "the ending's coins for an advert";
    EXPECT_GT(r.stepsWalkedByHand, 0);
    for (const auto& visit : r.visits) {
      // Only a question has an answer to record, so option is left unchecked for other kinds of
      // stop.
      if (visit.type == Vantorel::Helpers::StopType::Question) {
        EXPECT_GE(visit.option, 0);
      }
    }
  }
  // Copying best keeps every option not set below equal, so the two plays differ in level count,
  // policy and adverts.
  Vantorel::Autoplay::AutoplayOptions worst = best;
  worst.levels = 1;
  worst.policy = Vantorel::Autoplay::Policy::Worst;
  worst.ads = Vantorel::Autoplay::AdvertChoice::Refuse;
  const auto failed = Vantorel::Autoplay::playRuns(worst);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].outcome, Vantorel::Autoplay::RunOutcome::Detention);
  // decidingStop is an index, so 0 or more means the record names the stop that decided the
  // failure.
  EXPECT_GE(failed[0].decidingStop, 0);
  EXPECT_EQ(failed[0].advertsTaken, 0);
}

// `every` steers its runs so that each run chooses what the runs before it left out.
TEST(Autoplay, EveryPolicyLeavesFewerOptionsUnchosenThanTheSameRunsAtRandom) {
  Vantorel::Autoplay::AutoplayOptions options;
  options.levels = 1;
  options.runs = 4;
  options.ads = Vantorel::Autoplay::AdvertChoice::Take;
  // The level line is taken once and both plays are measured against it; only the policy changes
  // between them, so the two counts are comparable.
  const auto line = Vantorel::Autoplay::levelLine(options);
  const auto random = Vantorel::Autoplay::neverReached(line, Vantorel::Autoplay::playRuns(options));
  options.policy = Vantorel::Autoplay::Policy::Every;
  const auto every = Vantorel::Autoplay::neverReached(line, Vantorel::Autoplay::playRuns(options));
  // Strictly fewer: an equal count would mean that steering the runs gained nothing over chance.
  EXPECT_LT(every.size(), random.size());
}

}  // namespace
