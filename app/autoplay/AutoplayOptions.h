#pragma once
// What an autoplay command asks of the bot: whom to play, how many levels and runs, and how
// to choose at stop points and adverts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"

namespace Vantorel::Autoplay {

enum class Policy {
  Random,  // any option
  Best,    // the option whose score changes and move add up highest
  Worst,   // the lowest
  Every,   // across the runs of one command, each option of each stop point at least once
};
enum class AdvertChoice { Take, Refuse, Random };

struct AutoplayOptions {
  Helpers::ProfileType profile = Helpers::ProfileType::Nerd;
  bool male = false;
  int levels = 3;  // levels played in each run, a failed one counting again when replayed
  int runs = 1;
  std::uint64_t seed = 1;  // run r plays with seed + r
  Policy policy = Policy::Random;
  AdvertChoice ads = AdvertChoice::Random;
  std::string contentDir;  // empty: the shipped pack
  std::string saveDir;     // each run saves in a folder run-<r> under it; empty: a fresh one
                           // in /dev/shm (or $TMPDIR), removed afterwards

  // For the soak: adverts that are not ready, closed or failing at random, pauses at random
  // while walking, and presses on the heads-up display's boosts and panel.
  bool chaos = false;
  double levelTimeLimit = 1800;  // game seconds a level may take before the run stalls
};

std::string toString(Policy policy);
std::string toString(AdvertChoice choice);

// The options of `hallpass autoplay` (and of commands built on it). Words it does not know go
// to rest when given, each with the value after it when that is not a flag; without rest they
// are an error. Returns nothing and sets error, naming the argument, when one is bad.
std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& args,
                                                    std::string& error,
                                                    std::vector<std::string>* rest = nullptr);

// The options' part of a usage text, one flag a line.
const char* autoplayUsage();

}  // namespace Vantorel::Autoplay
