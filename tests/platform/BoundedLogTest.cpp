/*
 * Checks that the log and the recorded ad events keep only a fixed number of their newest entries,
 * and that an echoing log writes to a stream and a file. The two stores report a loss differently:
 * taking the log's lines puts a warning in front, while the events have a counter that taking them
 * resets.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Engine.h"
#include "platform/HeadlessAdsKit.h"

namespace {

using platform::Engine;
using platform::Log;

TEST(BoundedLogs, ALongSessionKeepsTheNewestLinesAndEventsAndSaysHowManyWent) {
  Engine engine;
  Log& log = engine.log();
  for (std::size_t i = 0; i < Log::kKeptLines + 25; ++i) log.info("line " + std::to_string(i));
  EXPECT_EQ(log.lines().size(), Log::kKeptLines);
  EXPECT_EQ(log.lines().front().text, "line 25");
  const auto taken = log.takeLines();
  // The extra entry is the warning, added on taking: lines() above still held exactly kKeptLines.
  ASSERT_EQ(taken.size(), Log::kKeptLines + 1);
  EXPECT_EQ(taken[0].level, Log::Level::Warning);
  EXPECT_NE(taken[0].text.find("25 older log lines were dropped"), std::string::npos)
      << taken[0].text;
  EXPECT_EQ(taken[1].text, "line 25");
  log.info("fresh");
  EXPECT_EQ(log.takeLines().size(), 1u) << "the drop is told once";

  auto& ads = dynamic_cast<platform::HeadlessAdsKit&>(engine.ads());
  for (std::size_t i = 0; i < platform::HeadlessAdsKit::kKeptEvents + 3; ++i)
    ads.logEvent("tick", {{"n", static_cast<int>(i)}});
  // Has to be read before takeEvents, which sets it back to 0.
  EXPECT_EQ(ads.droppedEvents(), 3u);
  const auto events = ads.takeEvents();
  ASSERT_EQ(events.size(), platform::HeadlessAdsKit::kKeptEvents);
  EXPECT_EQ(std::get<int>(events.front().params[0].second), 3);
  EXPECT_EQ(ads.droppedEvents(), 0u);
}

TEST(BoundedLogs, AnEchoedLogWritesEveryLineToTheStreamAndToAFileInAFreshFolder) {
  // The process id keeps runs at the same time apart, and the "save" folder is left missing so
  // that echoTo has to create it.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("hallpass-log-" + std::to_string(::getpid())) / "save";
  std::filesystem::remove_all(folder.parent_path());
  Log log;
  log.warning("before the echo");
  std::ostringstream out;
  log.echoTo(out, (folder / "hallpass.log").string());
  log.error("after it");

  const std::string expected = "[warning] before the echo\n[error] after it\n";
  EXPECT_EQ(out.str(), expected);
  // The log is still alive here, so its lines must reach the file without waiting for its
  // destructor.
  std::ifstream file(folder / "hallpass.log");
  std::stringstream written;
  written << file.rdbuf();
  EXPECT_EQ(written.str(), expected);
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
