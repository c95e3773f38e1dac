// The executable's command line: what it refuses before the game starts, and --help.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "TempDirectory.h"

namespace {

// A status of -1 means that the program did not exit by itself.
struct Outcome {
  int status = -1;
  std::string output;  // standard output, then standard error
};

Outcome hallpass(const std::string& args) {
  // The shell splits args, so callers quote their paths. Input comes from /dev/null, so a run that
  // reads it meets the end at once instead of waiting, and 2>&1 brings error messages into the
  // same pipe.
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + HALLPASS_EXE + "' " +
                              args + " < /dev/null 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  // The pipe is read to its end before pclose, which waits for the program: one with more to say
  // than the pipe holds could not finish otherwise.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    outcome.output.append(buffer, n);
  const int raw = pclose(pipe);
  // pclose returns a wait status, not the exit code. A program killed by a signal becomes -1,
  // which matches neither the 0 nor the 2 the tests expect.
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

TEST(Options, PathsThatCannotServeAreRefusedAtStartWithStatusTwo) {
  testing_support::TempDirectory dir;
  const std::string folder = dir.path(), file = dir.file("/file.txt");
  std::ofstream(file) << "frames 1\n";
  struct Case {
    std::string args;
    std::string message;
  };
  // Each message is a piece of the expected output, some starting in the middle of the path so
  // that the temporary folder's name need not be spelled out.
  const std::vector<Case> cases{
      {"--headless --script '" + folder + "'",
       "--script names \"" + folder + "\", a folder; it needs a file of driver commands"},
      {"--headless --script '" + dir.file("/none.txt") + "'", "none.txt\", which does not exist"},
      {"--headless --save-dir '" + file + "'",
       "--save-dir names \"" + file + "\", which is a file, not a folder"},
      {"--headless --save-dir ''", "--save-dir needs a folder, not an empty path"},
      {"--save-dir ''", "--save-dir needs a folder, not an empty path"},
      {"--headless --content '" + folder + "'",
       "which is not a content pack: it has no catalog.json"},
      {"--screenshot x.png --content '" + file + "'", "file.txt\", which is not a folder"},
      {"--headless --record '" + folder + "'", "a folder; it needs a file to write to"},
      {"--headless --expect '" + folder + "'", "a folder; it needs a file that --record wrote"},
      {"--record '" + file + "'", "--record works only with --headless"},
  };
  for (const Case& c : cases) {
    // A save folder of the test's own, unless the case names one (the last one counts).
    const Outcome run = hallpass("--save-dir '" + dir.file("/saves") + "' " + c.args);
    EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST(Options, HelpPrintsTheUsageAndSucceeds) {
  const Outcome run = hallpass("--help");
  EXPECT_EQ(run.status, 0);
  // A search backwards from position 0 can match only there, so this asks that the output begin
  // with the usage line.
  EXPECT_EQ(run.output.rfind("usage: hallpass", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("--record FILE"), std::string::npos) << run.output;
}

}  // namespace
