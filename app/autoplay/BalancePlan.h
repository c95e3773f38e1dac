#pragma once
// What `hallpass balance` plays: autoplay's options, and for each one the command leaves out
// a mix (every profile, both genders, every policy), as autoplay commands of their own.
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"

namespace Vantorel::Autoplay {

// Runs a policy plays per profile when --runs is not given: the random player most, since it
// is the closest to a person finding their way; every policy enough runs to cover each option.
struct PolicyRuns {
  Policy policy;
  int runs;
};
inline constexpr PolicyRuns kDefaultMix[] = {
    {Policy::Random, 24}, {Policy::Best, 4}, {Policy::Worst, 8}, {Policy::Every, 8}};

// One autoplay command of the mix; its runs go into the report under label (the policy).
struct BalancePlay {
  std::string label;
  AutoplayOptions options;
  bool wholeLine = false;  // levels left out: each run plays the profile's whole line
};

struct BalancePlan {
  std::vector<BalancePlay> plays;  // seeds follow on from play to play, none played twice
  std::string outDir;
};

// args are the words after "balance": autoplay's options and --out DIR. Returns nothing and
// sets error, naming the argument, when one is bad or --out is missing.
std::optional<BalancePlan> planBalance(const std::vector<std::string>& args, std::string& error);

// The plan in a few sentences, for the report's reader.
std::vector<std::string> describePlan(const BalancePlan& plan);

const char* balanceUsage();

}  // namespace Vantorel::Autoplay
