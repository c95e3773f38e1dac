#pragma once
// A driver script played to its end in process, as `hallpass --headless` plays it on the
// shipped content.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/Driver.h"

namespace testing_support {

// The commands, one a line.
inline std::string scriptOf(const std::vector<std::string>& commands) {
  std::string script;
  for (const auto& command : commands) script += command + "\n";
  return script;
}

// The answers, one a line, of a headless session over saveDir that played the script from the
// game's first scene, or from `scene`; the session must end with status 0.
inline std::vector<nlohmann::json> playHeadless(const std::string& saveDir,
                                                const std::string& script,
                                                const std::string& scene = {}) {
  app::Options options;
  options.mode = app::Options::Mode::Headless;
  options.saveDir = saveDir;
  options.scene = scene;
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(app::runHeadless(options, in, out, err), 0) << err.str() << out.str();
  std::vector<nlohmann::json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  return answers;
}

}  // namespace testing_support
