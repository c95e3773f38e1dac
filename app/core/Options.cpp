#include "app/core/Options.h"

#include <stdexcept>

namespace app {

namespace {

bool parseInt(const std::string& text, long long min, long long max, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == text.size() && out >= min && out <= max;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

const char* usageText() {
  return "usage: hallpass [--save-dir DIR] [--content DIR] [--seed N] [--scene NAME]\n"
         "       hallpass --headless [--save-dir DIR] [--content DIR] [--seed N] [--script FILE]\n"
         "                           [--scene NAME]\n"
         "       hallpass --screenshot FILE [--frames N] [--size WxH] [--scene NAME] "
         "[--debug-panel]\n"
         "       hallpass save dump FILE | save check [DIR]\n"
         "       hallpass check-content [--json] [--strict] [DIR]\n"
         "       hallpass content print CHAPTER [DIR] | content stats [DIR]\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    long long number = 0;
    if (arg == "--headless") {
      options.mode = Options::Mode::Headless;
    } else if (arg == "--save-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      options.saveDir = *v;
    } else if (arg == "--content") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      options.contentDir = *v;
    } else if (arg == "--seed") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      if (!parseInt(*v, 0, 4294967295LL, number)) {
        error = "--seed takes a whole number from 0 to 4294967295, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.seed = static_cast<std::uint32_t>(number);
    } else if (arg == "--script") {
      const std::string* v = value("a file");
      if (!v) return std::nullopt;
      options.script = *v;
    } else if (arg == "--screenshot") {
      const std::string* v = value("a PNG file name");
      if (!v) return std::nullopt;
      options.mode = Options::Mode::Screenshot;
      options.screenshot = *v;
    } else if (arg == "--frames") {
      const std::string* v = value("a number");
      if (!v) return std::nullopt;
      if (!parseInt(*v, 1, 100000, number)) {
        error = "--frames takes a whole number from 1 to 100000, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.frames = static_cast<int>(number);
    } else if (arg == "--size") {
      const std::string* v = value("WIDTHxHEIGHT");
      if (!v) return std::nullopt;
      const auto x = v->find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !parseInt(v->substr(0, x), 64, 8192, w) ||
          !parseInt(v->substr(x + 1), 64, 8192, h)) {
        error = "--size takes WIDTHxHEIGHT with each from 64 to 8192, not \"" + *v + "\"";
        return std::nullopt;
      }
      options.width = static_cast<int>(w);
      options.height = static_cast<int>(h);
    } else if (arg == "--debug-panel") {
      options.debugPanel = true;
    } else if (arg == "--scene") {
      const std::string* v = value("a scene name");
      if (!v) return std::nullopt;
      options.scene = *v;
    } else if (i == 0 && !arg.empty() && arg[0] != '-') {
      options.mode = Options::Mode::Tool;
      options.toolArgs.assign(args.begin(), args.end());
      return options;
    } else {
      error = "unknown argument \"" + arg + "\"";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace app
