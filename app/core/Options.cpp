/*
 * Reads the command line into an Options and explains what is wrong with it. Parsing looks only at
 * the words themselves, stops at the first bad one and touches no files. Checking the named files
 * and folders is a separate step on the finished Options, so it can report problems on disk before
 * the game starts. Both give their problem as text for the caller to show.
 */
#include "app/core/Options.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/core/WholeNumber.h"

namespace app {

const char* usageText() {
  return "usage: hallpass [--save-dir DIR] [--content DIR] [--seed N] [--scene NAME]\n"
         "                [--frame-stats] [--draw-every-frame]\n"
         "       hallpass --headless [--save-dir DIR] [--content DIR] [--seed N] [--scene NAME]\n"
         "                [--size WxH] [--script FILE] [--record FILE] [--expect FILE]\n"
         "       hallpass --screenshot FILE [--frames N] [--size WxH] [--scene NAME] "
         "[--debug-panel]\n"
         "       hallpass save dump FILE | save check [DIR]\n"
         "       hallpass check-content [--json] [--strict] [DIR]\n"
         "       hallpass content print CHAPTER [DIR] | content stats [DIR]\n"
         "       hallpass autoplay [--profile P] [--gender G] [--levels N] [--runs N] [--seed N]\n"
         "                [--policy random|best|worst|every] [--ads take|refuse|random]\n"
         "                [--content DIR] [--save-dir DIR]   (autoplay --help says more)\n"
         "       hallpass balance [autoplay's options] --out DIR\n"
         "       hallpass --help\n"
         "The window plays the game. --headless reads driver commands (docs/driver.md) from\n"
         "standard input or --script and answers each with a line of JSON; --record writes the\n"
         "session's transcript and --expect compares the answers with one. --screenshot draws\n"
         "N frames off screen and writes the last as a PNG. check-content lists every fault of\n"
         "a content pack (docs/content.md); content print and stats show what a pack holds.\n"
         "autoplay has a bot play levels headless and prints a line per level (docs/autoplay.md);\n"
         "balance plays many such runs and writes an HTML report on them (docs/balance.md).\n"
         "--frame-stats has the window log when its first frame showed and, every few seconds,\n"
         "its frame rate and frame times; --draw-every-frame has it draw 60 frames a second even\n"
         "while nothing moves, to see what a frame of a still screen costs.\n";
}

// Goes through the words once from left to right. A flag given twice keeps its last value, and of
// --headless and --screenshot the later one sets the mode.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the word after the flag and moves i onto it, so that the loop does not read the value
    // as a flag of its own. In "--seed 7" i goes from 0 to 1, and the loop then continues at 2.
    // When the flag is the last word it sets error and returns null, which each caller turns into
    // nullopt.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    // A file or folder: an empty one is refused here, the rest by checkOptionPaths.
    auto path = [&](const char* what) -> const std::string* {
      const std::string* v = value(what);
      // arg is bound to the flag's own element, so the message still names the flag although
      // value() has moved i on.
      if (v && v->empty()) {
        error = arg + " needs " + what + ", not an empty path";
        return nullptr;
      }
      return v;
    };
    long long number = 0;
    // Returns at once: words after --help are not looked at, and the check for headless-only flags
    // at the end is skipped.
    if (arg == "--help" || arg == "-h") {
      options.mode = Options::Mode::Help;
      return options;
    } else if (arg == "--headless") {
      options.mode = Options::Mode::Headless;
    } else if (arg == "--save-dir") {
      const std::string* v = path("a folder");
      if (!v) return std::nullopt;
      options.saveDir = *v;
    } else if (arg == "--content") {
      const std::string* v = path("a folder");
      if (!v) return std::nullopt;
      options.contentDir = *v;
    } else if (arg == "--seed") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      // The upper limit is the largest 32-bit unsigned value, so the cast below loses nothing.
      if (!parseWholeNumber(*v, 0, 4294967295LL, number)) {
        error = "--seed takes a whole number from 0 to 4294967295, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.seed = static_cast<std::uint32_t>(number);
    } else if (arg == "--script") {
      const std::string* v = path("a file");
      if (!v) return std::nullopt;
      options.script = *v;
    } else if (arg == "--record" || arg == "--expect") {
      const std::string* v = path("a transcript file");
      if (!v) return std::nullopt;
      (arg == "--record" ? options.record : options.expect) = *v;
    } else if (arg == "--screenshot") {
      const std::string* v = value("a PNG file name");
      if (!v) return std::nullopt;
      options.mode = Options::Mode::Screenshot;
      options.screenshot = *v;
    } else if (arg == "--frames") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      // At least one frame is required, as the last frame drawn is the one written to the PNG.
      if (!parseWholeNumber(*v, 1, 100000, number)) {
        error = "--frames takes a whole number from 1 to 100000, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.frames = static_cast<int>(number);
    } else if (arg == "--size") {
      const std::string* v = value("WIDTHxHEIGHT");
      if (!v) return std::nullopt;
      // Splits at the first x: "720x1280" gives "720" and "1280". In "720x" the second part is
      // empty and in "720x1280x2" it is "1280x2"; neither is wholly a number, so both are refused.
      const auto x = v->find('x');
      long long w = 0, h = 0;
      // The test for a missing x must come first: npos + 1 wraps round to 0, and the second part
      // would be the whole text.
      if (x == std::string::npos || !parseWholeNumber(v->substr(0, x), 64, 8192, w) ||
          !parseWholeNumber(v->substr(x + 1), 64, 8192, h)) {
        error = "--size takes WIDTHxHEIGHT with each from 64 to 8192, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.width = static_cast<int>(w);
      options.height = static_cast<int>(h);
    } else if (arg == "--debug-panel") {
      options.debugPanel = true;
    } else if (arg == "--frame-stats") {
      options.frameStats = true;
    } else if (arg == "--draw-every-frame") {
      options.drawEveryFrame = true;
    } else if (arg == "--scene") {
      const std::string* v = value("a scene name");
      if (!v) return std::nullopt;
      options.scene = *v;
    } else if (i == 0 && !arg.empty() && arg[0] != '-') {
      // A plain word picks a tool only as the very first argument; later on it is an unknown
      // argument. The tool gets all the words, its own name included, and reads its flags itself,
      // so parsing ends here.
      options.mode = Options::Mode::Tool;
      options.toolArgs.assign(args.begin(), args.end());
      return options;
    } else {
      error = "unknown argument \"" + arg + "\"";
      return std::nullopt;
    }
  }
  // Done after the loop because the mode is known only then: "--script f --headless" is as good as
  // the other order.
  if (options.mode != Options::Mode::Headless)
    for (const auto& [flag, file] : {std::pair{"--script", &options.script},
                                     {"--record", &options.record},
                                     {"--expect", &options.expect}})
      if (!file->empty()) {
        error = std::string(flag) + " works only with --headless";
        return std::nullopt;
      }
  return options;
}

// Returns the first problem found, in the order script, expect, record, save folder, content
// folder. Options left empty are skipped, since they mean that a default or nothing is used.
std::string checkOptionPaths(const Options& options) {
  namespace fs = std::filesystem;
  // Passing an error code keeps the filesystem calls from throwing. They return false on failure,
  // so a path that cannot be looked up is treated like one that is not there.
  std::error_code ignored;
  const auto named = [](const char* flag, const std::string& path) {
    return std::string(flag) + " names \"" + path + "\"";
  };
  // These two files are read, so they must exist already. The loop holds pointers to the options'
  // own fields, which lets the message below tell the script from the transcript by address.
  for (const auto& [flag, file] :
       {std::pair{"--script", &options.script}, {"--expect", &options.expect}}) {
    if (file->empty()) continue;
    if (!fs::exists(*file, ignored)) return named(flag, *file) + ", which does not exist";
    if (fs::is_directory(*file, ignored))
      return named(flag, *file) + ", a folder; it needs a file" +
             (file == &options.script ? " of driver commands" : " that --record wrote");
  }
  if (!options.record.empty()) {
    if (fs::is_directory(options.record, ignored))
      return named("--record", options.record) + ", a folder; it needs a file to write to";
    // The transcript may be new, but its folder must be there: "out/run.txt" needs "out". A bare
    // "run.txt" has an empty parent, meaning the working directory, and needs no check.
    const fs::path folder = fs::path(options.record).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ignored))
      return named("--record", options.record) + ", but there is no folder " + folder.string();
  }
  // A save folder that does not exist yet is accepted; only something else already standing at
  // that path is refused.
  if (!options.saveDir.empty() && fs::exists(options.saveDir, ignored) &&
      !fs::is_directory(options.saveDir, ignored))
    return named("--save-dir", options.saveDir) + ", which is a file, not a folder";
  if (!options.contentDir.empty()) {
    if (!fs::is_directory(options.contentDir, ignored))
      return named("--content", options.contentDir) + ", which is not a folder";
    // A catalog.json is what marks a folder as a pack here; what the file holds is not looked at.
    if (!fs::exists(fs::path(options.contentDir) / "catalog.json", ignored))
      return named("--content", options.contentDir) +
             ", which is not a content pack: it has no catalog.json (see docs/content.md)";
  }
  return {};
}

}  // namespace app
