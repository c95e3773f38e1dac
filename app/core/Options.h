#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
  enum class Mode { Window, Headless, Screenshot, Tool };
  Mode mode = Mode::Window;
  std::string saveDir;     // empty: the platform's per-user data folder
  std::string contentDir;  // empty: the shipped content
  std::uint32_t seed = 1;
  std::string script;      // headless: commands from this file instead of standard input
  std::string screenshot;  // screenshot: the PNG to write
  int frames = 60;         // screenshot: frames to run first
  int width = 720;
  int height = 1280;
  std::string scene;                  // start in this scene instead of the game's first
  bool debugPanel = false;            // screenshot: with the debug panel open
  std::vector<std::string> toolArgs;  // tool: the words after the executable's name
};

// Parses the arguments (without the program name). Returns the options, or sets error to a
// message that names the bad argument.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usageText();

}  // namespace app
