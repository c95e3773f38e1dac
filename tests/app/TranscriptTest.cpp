// A driver session records itself and replays against its transcript; a run that failed
// ends with status 1 and one line saying why.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "app/core/DemoScene.h"
#include "app/driver/Driver.h"

namespace {

using nlohmann::json;

// What one headless run leaves behind: its exit status and the full text of both streams, kept
// apart so a test can compare answers without the messages.
struct Outcome {
  int status = 0;
  std::string out, err;
};

// Takes options by value, so the mode and scene set here never reach the caller's copy; record,
// expect and saveDir pass through as given.
Outcome headless(const std::string& script, app::Options options) {
  options.mode = app::Options::Mode::Headless;
  options.scene = app::kDemoSceneName;
  std::istringstream in(script);
  std::ostringstream out, err;
  Outcome run;
  run.status = app::runHeadless(options, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// A file that can't be opened gives an empty list, so callers check the count before indexing.
std::vector<std::string> linesOf(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Replaces the file's former content; the stream closes on return, so a run started afterwards
// reads all the lines.
void writeLines(const std::string& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const auto& line : lines) out << line << '\n';
}

class Transcript : public testing::Test {
 protected:
  // A session on the demo scene, recorded.
  const std::string script = "# a press and a look\ntap HUD/PressMe\nwait 0.5\nstate\ntap Nope\n";

  // Records anew for each test, as gtest builds a fresh fixture every time.
  Transcript() {
    app::Options options;
    options.saveDir = saves.file("/record");
    options.record = transcript;
    recorded = headless(script, options);
  }

  // The same session replayed against the transcript after change made it its own.
  Outcome replay(const std::function<void(std::vector<std::string>&)>& change = {}) {
    // Read again from the untouched recording on each call, so changes from one case don't pile up
    // in the next.
    std::vector<std::string> lines = linesOf(transcript);
    if (change) change(lines);
    writeLines(expected, lines);
    app::Options options;
    // Apart from the recording's folder, so the replay doesn't start from saves that session left.
    options.saveDir = saves.file("/replay");
    options.expect = expected;
    return headless(script, options);
  }

  // Must stay declared before the two paths below, whose initializers call it; members are
  // initialized in declaration order.
  testing_support::TempDirectory saves;
  const std::string transcript = saves.file("/session.jsonl");
  const std::string expected = saves.file("/expected.jsonl");
  Outcome recorded;
};

TEST_F(Transcript, HoldsEachCommandWithItsAnswerAsWritten) {
  const std::vector<std::string> lines = linesOf(transcript);
  std::vector<std::string> answers;
  std::istringstream out(recorded.out);
  for (std::string line; std::getline(out, line);) answers.push_back(line);
  // Five script lines give four entries, as the leading comment gets no answer. The counts are
  // asserted because the loop indexes both lists.
  ASSERT_EQ(lines.size(), 4u);
  ASSERT_EQ(answers.size(), 4u);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(json::parse(lines[i])["answer"], json::parse(answers[i])) << lines[i];
  EXPECT_EQ(json::parse(lines[0])["command"], "tap HUD/PressMe");
  EXPECT_EQ(json::parse(lines[3])["command"], "tap Nope");
}

TEST_F(Transcript, ASessionReplaysToTheSameAnswers) {
  const Outcome run = replay();
  EXPECT_EQ(run.out, recorded.out);
  // The error text needn't be empty: tap Nope fails in this script too, so only a complaint about
  // the transcript is ruled out.
  EXPECT_EQ(run.err.find("transcript"), std::string::npos) << run.err;
}

TEST_F(Transcript, TheFirstAnswerThatDiffersIsReportedWithItsLineFrameAndTime) {
  struct Case {
    const char* change;
    std::function<void(std::vector<std::string>&)> apply;
    const char* report;
  };
  // Changes the first match only. If from is absent, find gives npos and replace throws, so an
  // outdated pattern fails the test instead of replaying an unchanged transcript.
  const auto replaceIn = [](std::string& line, const std::string& from, const std::string& to) {
    line.replace(line.find(from), from.size(), to);
  };
  const std::vector<Case> cases{
      {"an answer", [&](auto& lines) { replaceIn(lines[2], "Presses: 1", "Presses: 2"); },
       "answer 3 (input line 4 \"state\", frame 31, time 0.516667) differs from the "
       "transcript's line 3: at /shown/8/text it has \"Presses: 1\", not \"Presses: 2\""},
      {"a time", [&](auto& lines) { replaceIn(lines[1], "0.516667", "0.5"); },
       "answer 2 (input line 3 \"wait 0.5\", frame 31, time 0.516667) differs from the "
       "transcript's line 2: at /time it has 0.516667, not 0.5"},
      {"a command", [&](auto& lines) { replaceIn(lines[0], "tap HUD/PressMe", "tap PressMe"); },
       "answer 1 (input line 2 \"tap HUD/PressMe\", frame 1, time 0.016667) is to another "
       "command than the transcript's line 1, \"tap PressMe\""},
      {"one more entry", [](auto& lines) { lines.push_back(lines.back()); },
       "the input ended after 4 answers, but the transcript's line 5 has another"},
      {"one entry fewer", [](auto& lines) { lines.pop_back(); },
       "answer 4 (input line 5 \"tap Nope\", frame 31, time 0.516667) is past the transcript's "
       "end (it holds 3 answers)"},
  };
  for (const Case& c : cases) {
    const Outcome run = replay(c.apply);
    // The script's tap Nope is itself a failed answer, so the report text below is what tells
    // these cases apart.
    EXPECT_EQ(run.status, 1) << c.change;
    EXPECT_EQ(run.out, recorded.out) << "the answers stay as they are";
    EXPECT_NE(run.err.find(c.report), std::string::npos) << c.change << ": " << run.err;
  }
}

TEST_F(Transcript, ThatIsNotOneIsRefusedBeforeTheGameStarts) {
  const Outcome run = replay([](auto& lines) { lines[1] = "{\"ok\":true}"; });
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("expected.jsonl:2: expected a transcript entry"), std::string::npos)
      << run.err;
}

TEST(HeadlessVerdict, AFailedRunEndsWithStatusOneAndOneLineOnStandardError) {
  testing_support::TempDirectory saves;
  app::Options options;
  options.saveDir = saves.path();
  const Outcome failed = headless("tap Nope\nframes 1\n", options);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err,
            "hallpass: the run failed: 1 of 2 answers was not ok (the first: line 1 \"tap Nope\": "
            "no shown object matches the path \"Nope\")\n");
  // The output holds one JSON answer per line, so only the text before the first newline is
  // parsed.
  EXPECT_EQ(json::parse(failed.out.substr(0, failed.out.find('\n')))["ok"], false);
  EXPECT_EQ(headless("frames 1\n", options).status, 0);
}

}  // namespace
