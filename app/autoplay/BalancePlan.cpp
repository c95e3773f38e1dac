/*
 * Expands one balance command into a list of autoplay commands and describes that list in words.
 * planBalance lets the autoplay parser take its own flags first, looks for --out in what is left,
 * then crosses profiles, policies and genders, giving each play its share of the runs and the next
 * stretch of seeds. describePlan reads the finished plan back and relies on how planBalance built
 * it: seeds without gaps, and the same levels and advert choice in every play.
 */
#include "app/autoplay/BalancePlan.h"

#include <algorithm>
#include <map>

namespace Vantorel::Autoplay {

namespace {

// Looks at the words themselves, since the parsed options cannot tell a default from the same
// value typed out, as with "--runs 1".
bool given(const std::vector<std::string>& args, const char* flag) {
  return std::find(args.begin(), args.end(), flag) != args.end();
}

// Gives "a", "a and b" or "a, b and c", and an empty string for no words.
std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i)
    out += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
  return out;
}

}  // namespace

std::optional<BalancePlan> planBalance(const std::vector<std::string>& args, std::string& error) {
  std::vector<std::string> rest;
  const auto options = parseAutoplayOptions(args, error, &rest);
  if (!options) return std::nullopt;
  BalancePlan plan;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // An --out with no word after it or an empty one falls through to the error below; given
    // twice, the last folder counts.
    if (rest[i] == "--out" && i + 1 < rest.size() && !rest[i + 1].empty()) {
      plan.outDir = rest[++i];
      continue;
    }
    error = rest[i] == "--out" ? "--out needs a folder" : "unknown argument \"" + rest[i] + "\"";
    return std::nullopt;
  }
  if (plan.outDir.empty()) {
    error = "--out DIR is required: the folder the report goes to";
    return std::nullopt;
  }
  std::vector<Helpers::ProfileType> profiles(std::begin(Helpers::kProfileTypes),
                                             std::end(Helpers::kProfileTypes));
  if (given(args, "--profile")) profiles = {options->profile};
  std::vector<bool> genders = {false, true};
  if (given(args, "--gender")) genders = {options->male};
  std::vector<PolicyRuns> mix(std::begin(kDefaultMix), std::end(kDefaultMix));
  if (given(args, "--policy")) {
    // The result is used unchecked: kDefaultMix has an entry for each Policy, and a policy added
    // to the enum needs one there too.
    const auto found = std::find_if(
        mix.begin(), mix.end(), [&](const PolicyRuns& m) { return m.policy == options->policy; });
    mix = {*found};
  }
  // Moves on by each play's share, so no two plays use the same seed. From seed 1 the default mix
  // gives the first profile's random runs 1 to 12 female and 13 to 24 male, and best starts at 25.
  std::uint64_t seed = options->seed;
  for (Helpers::ProfileType profile : profiles)
    for (const PolicyRuns& policy : mix) {
      // --runs counts for each pair of profile and policy, not for the whole command.
      const int runs = given(args, "--runs") ? options->runs : policy.runs;
      // With 5 runs and both genders, female plays 3 and male 2.
      for (std::size_t g = 0; g < genders.size(); ++g) {
        // The runs are shared out between the genders, the first taking any odd one.
        const int share = runs / static_cast<int>(genders.size()) +
                          (static_cast<int>(g) < runs % static_cast<int>(genders.size()) ? 1 : 0);
        // With --runs 1 the second gender has nothing to play and gets no entry.
        if (share == 0) continue;
        // Starts from a copy of the parsed options, so the advert choice, content folder and level
        // count carry over; only the fields set below differ.
        BalancePlay play{toString(policy.policy), *options, !given(args, "--levels")};
        play.options.profile = profile;
        play.options.male = genders[g];
        play.options.policy = policy.policy;
        play.options.runs = share;
        play.options.seed = seed;
        // Run numbers start from 0 in each play and playRuns clears run-<r> before using it, so
        // plays sharing a folder would wipe each other's saves.
        if (!options->saveDir.empty())
          play.options.saveDir = options->saveDir + "/" + Helpers::toString(profile) +
                                 (genders[g] ? "-male-" : "-female-") + play.label;
        seed += static_cast<std::uint64_t>(share);
        plan.plays.push_back(std::move(play));
      }
    }
  return plan;
}

std::vector<std::string> describePlan(const BalancePlan& plan) {
  // A map, so the policies are listed by name: best, every, random, worst. Profiles and genders
  // keep the order of the plays.
  std::map<std::string, int> runsByPolicy;
  std::vector<std::string> profiles, genders;
  int runs = 0;
  for (const BalancePlay& play : plan.plays) {
    runsByPolicy[play.label] += play.options.runs;
    runs += play.options.runs;
    const std::string profile = Helpers::toString(play.options.profile);
    const std::string gender = play.options.male ? "male" : "female";
    if (std::find(profiles.begin(), profiles.end(), profile) == profiles.end())
      profiles.push_back(profile);
    if (std::find(genders.begin(), genders.end(), gender) == genders.end())
      genders.push_back(gender);
  }
  std::vector<std::string> policies;
  for (const auto& [policy, count] : runsByPolicy)
    policies.push_back(policy + " " + std::to_string(count));
  // Has to come before front(), which needs at least one play.
  if (plan.plays.empty()) return {"No runs were played."};
  const AutoplayOptions& first = plan.plays.front().options;
  // The first play speaks for all, as planBalance gives each the same levels and adverts.
  const std::string levels = plan.plays.front().wholeLine
                                 ? "the profile's whole line of levels"
                                 : std::to_string(first.levels) + " levels";
  // The last seed is worked out, not looked up: from seed 1, the default 44 runs for each of three
  // profiles make 132 runs and seeds 1 to 132.
  return {std::to_string(runs) + " autoplay runs from fresh saves, seeds " +
              std::to_string(first.seed) + " to " + std::to_string(first.seed + runs - 1) +
              ", each playing " + levels + " (a failed level is played again and counts again): " +
              joined(profiles) + ", " + joined(genders) + "; runs by policy: " + joined(policies) +
              "; adverts " + toString(first.ads) + ".",
          "Policies: random picks any option; best the one whose score changes and move add up "
          "highest (a detention chance weighing eight points); worst the lowest; every steers "
          "the runs so that each option of each stop point is chosen at least once. Figures "
          "are on the game clock; the same options write the same report."};
}

// The run counts are written out by hand here and have to follow kDefaultMix.
const char* balanceUsage() {
  return "usage: hallpass balance [autoplay's options] --out DIR\n"
         "  writes DIR/index.html, the balance report, and DIR/runs.txt, a line per level "
         "played.\n"
         "  Left out, --profile plays all three, --gender both, --policy each of random (24 "
         "runs),\n"
         "  best (4), worst (8) and every (8) a profile, shared between the genders, and "
         "--levels\n"
         "  the profile's whole line.\n";
}

}  // namespace Vantorel::Autoplay
