#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
  enum class Mode { Window, Headless, Screenshot, Tool, Help };
  Mode mode = Mode::Window;
  std::string saveDir;     // empty: the platform's per-user data folder
  std::string contentDir;  // empty: the shipped content
  std::uint32_t seed = 1;
  std::string script;      // headless: commands from this file instead of standard input
  std::string record;      // headless: the transcript of the run goes to this file
  std::string expect;      // headless: the transcript the run's answers must match
  std::string screenshot;  // screenshot: the PNG to write
  int frames = 60;         // screenshot: frames to run first
  int width = 720;
  int height = 1280;
  std::string scene;                  // start in this scene instead of the game's first
  bool debugPanel = false;            // screenshot: with the debug panel open
  bool frameStats = false;            // window: log the frame rate and frame times
  bool drawEveryFrame = false;        // window: draw even while nothing moves
  std::vector<std::string> toolArgs;  // tool: the words after the executable's name
};

// Parses the arguments (without the program name). Returns the options, or sets error to a
// message that names the bad argument.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

// What is wrong with the files and folders the options name, as found on disk before the
// game starts (a script that is a folder, a save folder that is a file, a content folder
// that is not a pack), or empty when nothing is.
std::string checkOptionPaths(const Options& options);

const char* usageText();

}  // namespace app
