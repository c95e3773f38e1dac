/*
 * Turns command-line words into AutoplayOptions and holds the usage text for them.
 * parseAutoplayOptions starts from the defaults and walks the words in order, each known flag
 * taking the next word as its value; the first bad one ends the parse with error set. Words
 * outside kFlags are an error or go back through rest, which lets another command add flags of its
 * own. The flag list, the branches of the parser and the usage text name the same flags and have
 * to change together.
 */
#include "app/autoplay/AutoplayOptions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "app/core/WholeNumber.h"

namespace Vantorel::Autoplay {

namespace {

// Matches whole words with case counting; no match gives nullopt, which callers turn into an
// error.
template <class T>
std::optional<T> pick(const std::string& word,
                      std::initializer_list<std::pair<const char*, T>> choices) {
  for (const auto& [name, value] : choices)
    if (word == name) return value;
  return std::nullopt;
}

// A flag needs both an entry here and a branch in the parser: without the entry its branch is
// never reached, and without the branch its value is skipped unread.
constexpr std::string_view kFlags[] = {"--profile", "--gender", "--levels",  "--runs",    "--seed",
                                       "--policy",  "--ads",    "--content", "--save-dir"};

}  // namespace

// These are the words --policy accepts. planBalance also uses them as labels and in save folder
// names, so changing one changes those too.
std::string toString(Policy policy) {
  switch (policy) {
    case Policy::Random:
      return "random";
    case Policy::Best:
      return "best";
    case Policy::Worst:
      return "worst";
    case Policy::Every:
      return "every";
  }
  // Reached only by a value outside the enum; with no default case, compilers can warn when a new
  // enumerator is left out above.
  return "unknown";
}

std::string toString(AdvertChoice choice) {
  switch (choice) {
    case AdvertChoice::Take:
      return "take";
    case AdvertChoice::Refuse:
      return "refuse";
    case AdvertChoice::Random:
      return "random";
  }
  return "unknown";
}

const char* autoplayUsage() {
  return "  --profile Nerd|Cool|Rich        whom to play (Nerd)\n"
         "  --gender male|female            (female)\n"
         "  --levels N                      levels played in each run, 1 to 100000 (3)\n"
         "  --runs N                        runs, each from a fresh save, 1 to 100000 (1)\n"
         "  --seed N                        run r plays with seed N + r (1)\n"
         "  --policy random|best|worst|every  how options are chosen (random)\n"
         "  --ads take|refuse|random        what the bot does when offered an advert (random)\n"
         "  --content DIR                   the content pack (the shipped one)\n"
         "  --save-dir DIR                  keep each run's save folder as DIR/run-<r>\n";
}

std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& args,
                                                    std::string& error,
                                                    std::vector<std::string>* rest) {
  AutoplayOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The whole word has to match, so "--runs=5" is not known here.
    const bool known = std::find(std::begin(kFlags), std::end(kFlags), arg) != std::end(kFlags);
    // Checked before args[i + 1] is read below.
    if (known && i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    if (!known) {
      if (!rest) {
        error = "unknown argument \"" + arg + "\"";
        return std::nullopt;
      }
      // Another command's flag, with its value when one follows.
      rest->push_back(arg);
      // The test for "--" keeps a known flag from being taken as a value: "--out report" passes on
      // both words, while "--out --runs 5" passes on "--out" and still parses --runs.
      if (arg.rfind("--", 0) == 0 && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
        rest->push_back(args[++i]);
      continue;
    }
    const std::string& value = args[i + 1];
    long long number = 0;
    // Sets the error and yields nullopt, so a branch can refuse in one return.
    const auto refuse = [&](const std::string& what) {
      error = arg + " takes " + what + ", not \"" + value + "\"";
      return std::nullopt;
    };
    if (arg == "--profile") {
      const auto profile = Helpers::parseProfileType(value);
      if (!profile) return refuse("Nerd, Cool or Rich");
      options.profile = *profile;
    } else if (arg == "--gender") {
      // An optional<bool>: !male asks whether a word matched, *male which one, so "female" passes
      // the check and holds false.
      const auto male = pick<bool>(value, {{"male", true}, {"female", false}});
      if (!male) return refuse("male or female");
      options.male = *male;
    } else if (arg == "--levels" || arg == "--runs") {
      if (!app::parseWholeNumber(value, 1, 100000, number))
        return refuse("a whole number from 1 to 100000");
      (arg == "--levels" ? options.levels : options.runs) = static_cast<int>(number);
    } else if (arg == "--seed") {
      // The limit is the largest 32-bit number; the field is 64 bits wide, so adding a run number
      // to it does not wrap.
      if (!app::parseWholeNumber(value, 0, 4294967295LL, number))
        return refuse("a whole number from 0 to 4294967295");
      options.seed = static_cast<std::uint64_t>(number);
    } else if (arg == "--policy") {
      const auto policy = pick<Policy>(value, {{"random", Policy::Random},
                                               {"best", Policy::Best},
                                               {"worst", Policy::Worst},
                                               {"every", Policy::Every}});
      if (!policy) return refuse("random, best, worst or every");
      options.policy = *policy;
    } else if (arg == "--ads") {
      const auto ads = pick<AdvertChoice>(value, {{"take", AdvertChoice::Take},
                                                  {"refuse", AdvertChoice::Refuse},
                                                  {"random", AdvertChoice::Random}});
      if (!ads) return refuse("take, refuse or random");
      options.ads = *ads;
    } else if (arg == "--content" || arg == "--save-dir") {
      // An empty folder already means the shipped pack or a throwaway save, so an empty word is
      // refused instead of quietly choosing that.
      if (value.empty()) return refuse("a folder");
      (arg == "--content" ? options.contentDir : options.saveDir) = value;
    }
    // Steps over the value; the loop's own step then reaches the next flag. A flag given twice
    // keeps its last value.
    ++i;
  }
  return options;
}

}  // namespace Vantorel::Autoplay
