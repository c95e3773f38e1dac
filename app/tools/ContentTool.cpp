/*
 * Checks a content pack, or prints a chapter or the statistics of one, always starting from the
 * report that inspectContent makes of the folder. The check turns that report into text or JSON
 * and into an exit code, and content errors make it fail. The print and stats commands just
 * mention errors on the error stream and go on with the pack in the report. Results go to standard
 * output and complaints to the error stream, so the JSON can be piped on by itself.
 */
#include "app/tools/ContentTool.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/core/ContentFolder.h"
#include "app/core/GameSession.h"
#include "app/tools/ChapterPrint.h"
#include "app/tools/ContentStats.h"
#include "data/ContentLoader.h"
#include "data/ContentReader.h"
#include "platform/Engine.h"

namespace app {

namespace {

constexpr const char* kCheckUsage = "usage: hallpass check-content [--json] [--strict] [DIR]\n";
constexpr const char* kContentUsage =
    "usage: hallpass content print CHAPTER [DIR] | content stats [DIR]\n";

std::string plural(std::size_t count, const char* word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

// Errors and warnings share one list, so the warnings are the list's size less the errors. dir is
// given back as the caller named it, or as the shipped folder.
nlohmann::json asJson(const std::string& dir, const data::ContentReport& report) {
  nlohmann::json faults = nlohmann::json::array();
  for (const auto& fault : report.faults) {
    nlohmann::json entry = {{"file", fault.file},
                            {"pointer", fault.pointer},
                            {"severity", fault.isError() ? "error" : "warning"},
                            {"message", fault.message}};
    // The field is left out when the line is not above zero, so a reader of the JSON must not
    // count on it.
    if (fault.line > 0) entry["line"] = fault.line;
    faults.push_back(std::move(entry));
  }
  return {{"pack", dir},
          {"errors", report.errorCount()},
          {"warnings", report.faults.size() - report.errorCount()},
          {"faults", std::move(faults)}};
}

}  // namespace

int runCheckContentTool(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  bool json = false, strict = false;
  std::vector<std::string> dirs;
  for (const auto& arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg == "--strict") {
      strict = true;
    } else if (!arg.empty() && arg[0] == '-') {
      err << "hallpass: check-content has no option \"" << arg << "\"\n" << kCheckUsage;
      return 2;
    } else {
      dirs.push_back(arg);
    }
  }
  if (dirs.size() > 1) {
    err << "hallpass: check-content checks one pack\n" << kCheckUsage;
    return 2;
  }
  const std::string dir = dirs.empty() ? shippedContentDir() : dirs.front();
  platform::Engine engine;
  const data::ContentReport report = data::inspectContent(engine, dir, contentRules());
  const std::size_t errors = report.errorCount();
  const std::size_t warnings = report.faults.size() - errors;
  // In this mode the JSON object is all that reaches standard output, since the "content OK" line
  // would break a parser.
  if (json) {
    out << asJson(dir, report).dump(2) << '\n';
  } else {
    for (const auto& fault : report.faults) out << fault.text() << '\n';
    // Warnings do not hold back this line, they are added at its end. The pack is dereferenced
    // just when there are no errors.
    if (errors == 0) {
      const auto& pack = *report.pack;
      out << "content OK: " << pack.chapters.size() << " chapters, " << pack.items.size()
          << " items, " << pack.templates.size() << " templates, " << pack.texts.size()
          << " texts in " << dir << (warnings ? ", with " + plural(warnings, "warning") : "")
          << "\n";
    }
  }
  // One warning and no errors gives 0, but 1 with --strict. This test is the same for text and
  // JSON output.
  if (errors > 0 || (strict && warnings > 0)) {
    err << "hallpass: the content pack " << dir << " has " << plural(errors, "error") << " and "
        << plural(warnings, "warning") << (errors == 0 ? " (--strict fails on warnings)" : "")
        << "\n";
    return 1;
  }
  return 0;
}

int runContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // print takes a chapter and perhaps a folder, stats perhaps a folder. A wrong number of words
  // leaves both flags false and ends in the usage text.
  const bool print = !args.empty() && args[0] == "print" && (args.size() == 2 || args.size() == 3);
  const bool stats = !args.empty() && args[0] == "stats" && args.size() <= 2;
  if (!print && !stats) {
    err << "hallpass: " << kContentUsage;
    return 2;
  }
  // The folder follows the chapter for print and the command itself for stats, so it is args[2] or
  // args[1].
  const std::size_t dirAt = print ? 2 : 1;
  const std::string dir = args.size() > dirAt ? args[dirAt] : shippedContentDir();
  platform::Engine engine;
  const data::ContentReport report = data::inspectContent(engine, dir, contentRules());
  if (report.hasErrors())
    err << "hallpass: the content pack " << dir << " has " << plural(report.errorCount(), "error")
        << " (check-content lists them); showing what could be read\n";
  const data::ContentPack& pack = *report.pack;
  if (stats) {
    printContentStats(pack, out);
    return 0;
  }
  // A chapter may be given as a file path: "chapters/Intro.json" loses its ending, then everything
  // up to the last slash, and is looked up as "Intro". The size test keeps a bare ".json" from
  // becoming an empty name.
  std::string name = args[1];
  if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
    name.erase(name.size() - 5);
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto* chapter = pack.chapterNamed(name)) {
    printChapter(pack, *chapter, out);
    return 0;
  }
  // NearestWord needs a fault list to be built with, and nothing here reads this one afterwards.
  data::ContentFaults scratch;
  data::NearestWord nearest(name, scratch);
  std::string known;
  // A single pass offers each name as a possible near match and builds the list of choices for the
  // message.
  for (const auto& chapter : pack.chapters) {
    nearest.consider(chapter.AssetName);
    known += (known.empty() ? "" : ", ") + chapter.AssetName;
  }
  err << "hallpass: no chapter is called \"" << name << "\""
      << (known.empty() ? "; the pack has none"
                        : data::withChoices(nearest.phrase(), "chapters are: " + known))
      << "\n";
  return 1;
}

}  // namespace app
