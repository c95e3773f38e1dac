/*
 * Plays bot-driven headless runs of the game and sets what they saw against the stop points a
 * content pack holds. playRuns gives each run its own save folder, game session and Bot, steps the
 * bot frame by frame and gathers its records, while one ChosenOptions object goes to every bot.
 * levelLine loads the pack without a session and turns each chapter into a list of stop positions.
 * neverReached then matches that plan with the records by level and stop index, so both have to
 * come from the same profile, gender and pack.
 */
#include "app/autoplay/Autoplay.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/autoplay/Bot.h"
#include "app/core/ContentFolder.h"
#include "app/core/GameSession.h"
#include "data/ContentError.h"
#include "data/ContentLoader.h"

namespace Vantorel::Autoplay {

namespace fs = std::filesystem;

namespace {

app::Options sessionOptions(const AutoplayOptions& options) {
  app::Options session;
  session.mode = app::Options::Mode::Headless;
  session.contentDir = options.contentDir;
  return session;
}

// Where throwaway saves go: memory where the system offers it, since every step the bot takes
// is saved and flushed to disk; else the temporary folder.
fs::path scratchFolder() {
  std::error_code ignored;
  // A set TMPDIR wins even where /dev/shm exists, and a failed look at /dev/shm counts as its not
  // being there instead of throwing.
  if (!std::getenv("TMPDIR") && fs::is_directory("/dev/shm", ignored)) return "/dev/shm";
  return fs::temp_directory_path();
}

// A run's save folder, empty, and whether it goes when the run ends.
struct SaveFolder {
  fs::path path;
  bool temporary = false;

  SaveFolder(const AutoplayOptions& options, int run) {
    temporary = options.saveDir.empty();
    // The process id keeps commands running side by side apart, and the run number keeps the runs
    // of one command apart.
    path = temporary ? scratchFolder() / ("hallpass-autoplay-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(run))
                     : fs::path(options.saveDir) / ("run-" + std::to_string(run));
    std::error_code error;
    // Cleared before it is made, because a named run-<r> folder may still hold the saves of an
    // earlier command.
    fs::remove_all(path, error);
    fs::create_directories(path, error);
    if (error)
      throw std::runtime_error("cannot make the save folder " + path.string() + ": " +
                               error.message());
  }
  // A copy's destructor would remove the folder while the first object still uses it.
  SaveFolder(const SaveFolder&) = delete;
  ~SaveFolder() {
    std::error_code ignored;
    if (temporary) fs::remove_all(path, ignored);
  }
};

}  // namespace

std::vector<RunRecord> playRuns(const AutoplayOptions& options, const Progress& progress,
                                const FrameWatch& watch) {
  // Declared outside the loop so that the same object goes to each run's bot.
  ChosenOptions chosen;
  std::vector<RunRecord> all;
  const int total = options.runs * options.levels;
  for (int r = 0; r < options.runs; ++r) {
    // Order matters: locals go in reverse, so the bot is destroyed before the game whose engine it
    // was given, and the folder is removed last.
    const SaveFolder folder(options, r);
    app::Options session = sessionOptions(options);
    session.saveDir = folder.path.string();
    // The bot gets the full 64-bit seed and the session its low 32 bits: seed 4294967295 in run 1
    // gives the bot 4294967296 and the session 0.
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(r);
    session.seed = static_cast<std::uint32_t>(seed);
    std::string error;
    const std::unique_ptr<app::GameSession> game = app::startGameSession(session, error);
    if (!game) throw std::runtime_error("the game could not start: " + error);
    Bot bot(*game->engine, options, seed, chosen);
    // How many of this run's records progress has heard of, so each is told once. With three
    // records from run 0, the first of run 1 is told as 3 + 0 + 1 = 4.
    std::size_t told = 0;
    const auto tell = [&](const std::vector<RunRecord>& records) {
      for (; told < records.size(); ++told)
        if (progress) progress(records[told], static_cast<int>(all.size() + told) + 1, total);
    };
    while (!bot.done()) {
      bot.playFrame();
      if (watch) watch(*game->engine);
      tell(bot.finished());
    }
    std::vector<RunRecord> records = bot.takeRecords();
    // Tells any record that finished() had not shown by the last frame; told still holds, so none
    // is repeated.
    tell(records);
    for (auto& record : records) all.push_back(std::move(record));
  }
  return all;
}

std::vector<LevelPlan> levelLine(const AutoplayOptions& options) {
  platform::Engine engine;
  std::unique_ptr<data::ContentPack> pack;
  const std::string dir = app::contentDirFor(sessionOptions(options));
  try {
    pack = data::loadContent(engine, dir, app::contentRules());
  } catch (const data::ContentError& fault) {
    std::string message = "the content pack " + dir + " cannot be played:";
    for (const auto& m : fault.messages()) message += "\n  " + m;
    throw std::runtime_error(message);
  }
  std::vector<LevelPlan> line;
  for (const Content::Chapter* chapter : pack->levels(options.male)) {
    // Chapters of other profiles take no place in the line, so an index counts within the profile.
    if (chapter->ProfileType != options.profile) continue;
    LevelPlan level{chapter->LevelTitle, {}};
    // Step is the distance from the stop before, so positions are running sums: steps 10, 5 and 15
    // give 10, 15 and 30.
    int position = 0;
    for (const auto& stop : chapter->StopPoints) {
      position += stop.Step;
      level.stops.push_back({stop.StopType, position, static_cast<int>(stop.Options.size())});
    }
    line.push_back(std::move(level));
  }
  return line;
}

std::vector<std::string> neverReached(const std::vector<LevelPlan>& line,
                                      const std::vector<RunRecord>& records) {
  // Sets, so replays and repeated runs count once. A visit with a negative option marks its stop
  // as reached but no option as chosen.
  std::set<std::pair<int, int>> reached;
  std::set<std::tuple<int, int, int>> chosen;
  for (const RunRecord& record : records)
    for (const StopVisit& visit : record.visits) {
      reached.insert({record.levelIndex, visit.stopIndex});
      if (visit.option >= 0) chosen.insert({record.levelIndex, visit.stopIndex, visit.option});
    }
  std::vector<std::string> lines;
  for (int l = 0; l < static_cast<int>(line.size()); ++l) {
    const LevelPlan& level = line[static_cast<std::size_t>(l)];
    for (int s = 0; s < static_cast<int>(level.stops.size()); ++s) {
      const StopPlan& stop = level.stops[static_cast<std::size_t>(s)];
      // The chapter's end has no screen of its own: reaching it is the happy ending.
      if (stop.type == Helpers::StopType::ChapterCompleted) continue;
      const std::string where = "level " + std::to_string(l + 1) + " (" + level.title + "): stop " +
                                std::to_string(s) + " (" + Helpers::toString(stop.type) +
                                " at step " + std::to_string(stop.position) + ")";
      // An unreached stop gets this one line; listing its options as well would only repeat it.
      if (!reached.count({l, s})) {
        lines.push_back(where + " never reached");
        continue;
      }
      for (int o = 0; o < stop.optionCount; ++o)
        if (!chosen.count({l, s, o}))
          lines.push_back(where + " option " + std::to_string(o) + " never chosen");
    }
  }
  return lines;
}

}  // namespace Vantorel::Autoplay
