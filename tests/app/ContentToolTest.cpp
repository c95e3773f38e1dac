// The content tools: check-content's exit status and its output for people and editors, and
// the writer's views of a pack (a chapter in play order, the pack's size).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/tools/ContentTool.h"
#include "data/ContentFixture.h"

namespace {

using content_fixture::json;
using content_fixture::PackFiles;
using ::testing::HasSubstr;

// What a tool left behind. The path is kept because the summary prints it and the expected texts
// have to contain it.
struct ToolRun {
  int status;
  std::string out, err;
  std::string dir;  // the pack's folder, gone once the run returns
};

// Writes the pack to a temporary folder and passes that folder as the last argument, after the
// options. The result holds copies, so it outlives the folder.
ToolRun check(const PackFiles& files, std::vector<std::string> options = {}) {
  content_fixture::TempDir dir;
  files.write(dir.path());
  options.push_back(dir.path());
  std::ostringstream out, err;
  const int status = app::runCheckContentTool(options, out, err);
  return {status, out.str(), err.str(), dir.path()};
}

// Like check, but args begins with the subcommand, such as print or stats, and the folder follows
// its arguments.
ToolRun content(const PackFiles& files, std::vector<std::string> args) {
  content_fixture::TempDir dir;
  files.write(dir.path());
  args.push_back(dir.path());
  std::ostringstream out, err;
  const int status = app::runContentTool(args, out, err);
  return {status, out.str(), err.str(), dir.path()};
}

// A text under a key that nothing uses is worth a warning but no error.
PackFiles withWarning() {
  PackFiles files;
  files.texts["orphan"] = "nobody shows this";
  return files;
}

// Builds on withWarning, so this pack has exactly one error and one warning; the counts expected
// in the tests below rest on that.
PackFiles withError() {
  PackFiles files = withWarning();
  files.catalog["KeyForCool"] = -2;
  return files;
}

// Strictness matters only for a pack with warnings and no errors: the same pack gives 0 without
// --strict and 1 with it. An error gives 1 either way.
TEST(CheckContentTool, ExitsWithOneOnErrorsAndOnWarningsOnlyWhenStrict) {
  struct Case {
    PackFiles files;
    std::vector<std::string> options;
    int status;
  };
  for (const auto& [files, options, status] :
       {Case{PackFiles{}, {}, 0}, Case{PackFiles{}, {"--strict"}, 0}, Case{withWarning(), {}, 0},
        Case{withWarning(), {"--strict"}, 1}, Case{withError(), {}, 1}}) {
    const auto run = check(files, options);
    EXPECT_EQ(run.status, status) << ::testing::PrintToString(options) << run.out << run.err;
  }
}

// The findings go to the output even when the check fails, while the closing summary moves from
// the output to the error stream, so "content OK" must not show up beside an error.
TEST(CheckContentTool, PrintsEachFindingOnALineOfItsOwnThenTheSummary) {
  const auto warned = check(withWarning());
  EXPECT_EQ(warned.out,
            "localization/en.json:/orphan: warning: nothing shows this text: no chapter, item, "
            "catalog field or screen uses the key\n"
            "content OK: 3 chapters, 1 items, 15 templates, 30 texts in " +
                warned.dir + ", with 1 warning\n");
  const auto failed = check(withError());
  EXPECT_THAT(failed.out, HasSubstr("catalog.json:/KeyForCool: error: a key price is 0 or more"));
  EXPECT_THAT(failed.out, ::testing::Not(HasSubstr("content OK")));
  EXPECT_THAT(failed.err, HasSubstr("has 1 error and 1 warning"));
}

TEST(CheckContentTool, JsonListsEveryFindingForEditorsWithItsLine) {
  const PackFiles files = withError();
  const auto run = check(files, {"--json"});
  EXPECT_EQ(run.status, 1);
  const auto answer = nlohmann::json::parse(run.out);
  EXPECT_EQ(answer["errors"], 1);
  EXPECT_EQ(answer["warnings"], 1);
  // The expected line is worked out from the same text layout, indented by 2, that the pack's file
  // is expected to have: one more than the newlines before the key. A change to the fixture's
  // catalog then does not break the test.
  const std::string catalog = files.catalog.dump(2);
  const auto keyAt = catalog.find("\"KeyForCool\"");
  const auto line = 1 + std::count(catalog.begin(), catalog.begin() + keyAt, '\n');
  auto expected = nlohmann::json::parse(R"({"file": "catalog.json", "pointer": "/KeyForCool",
      "severity": "error", "message": "a key price is 0 or more; found -2"})");
  expected["line"] = line;
  // The error is listed before the warning, and comparing the whole object pins down the field
  // names that editors read.
  EXPECT_EQ(answer["faults"][0], expected);
  EXPECT_EQ(answer["faults"][1]["severity"], "warning");
}

// The name is well formed, so what makes it an error is the clash with a scene the game already
// has.
TEST(CheckContentTool, RefusesAnOutdoorSceneNamedLikeOneOfTheGamesOwn) {
  PackFiles files;
  files.catalog["OutdoorScenes"] = json::array({"Scenes/Start"});
  const auto run = check(files);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr("catalog.json:/OutdoorScenes/0: error: the game has a scene of "
                                 "its own called \"Scenes/Start\"; an outdoor scene needs another "
                                 "name"));
}

// With no folder given the tool checks the shipped pack. Without --strict its warnings would not
// fail this test, but a single error would.
TEST(CheckContentTool, PassesTheShippedPackWithTheGamesOwnRules) {
  std::ostringstream out, err;
  EXPECT_EQ(app::runCheckContentTool({"--json"}, out, err), 0) << out.str();
  EXPECT_EQ(nlohmann::json::parse(out.str())["errors"], 0);
}

// A wrong call gives status 2, apart from the 1 of a pack with errors, so a script can tell the
// two.
TEST(CheckContentTool, SaysHowItIsUsed) {
  std::ostringstream out, err;
  EXPECT_EQ(app::runCheckContentTool({"--quiet"}, out, err), 2);
  EXPECT_THAT(err.str(), HasSubstr("usage: hallpass check-content [--json] [--strict] [DIR]"));
  EXPECT_EQ(app::runContentTool({"show"}, out, err), 2);
}

TEST(ContentPrintTool, ShowsAChapterInPlayOrderInThePacksOwnWords) {
  PackFiles files;
  files.texts["Nerd 1 - title"] = "First day";
  files.texts["q - title"] = "Where is room 204?";
  files.texts["a1"] = "Upstairs";
  // A reference, so the edits land in files before content writes it out; a copy would leave the
  // pack as it was.
  auto& question = files.chapters["nerd-1"]["StopPoints"][0];
  question["Options"][1]["RewardActive"] = true;
  question["Options"][1]["Scores"] = json::parse(R"([{ "PersonalityType": "Kindness", "Score": -2 },
                      { "PersonalityType": "Punishment", "Score": -1 }])");
  const auto run = content(files, {"print", "nerd-1"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The number in brackets is the distance from the stop before: 6 - 4 = 2, 9 - 6 = 3, 14 - 9 = 5.
  // Texts are looked up by key, so "Upstairs" appears under both questions that use a1. A negative
  // Kindness is marked as not applied, while the punishment is shown without that mark.
  EXPECT_EQ(run.out,
            "nerd-1: \"First day\" (Nerd, 14 steps, 4 stop points)\n"
            "\n"
            "step 4 (+4)  Question  \"Where is room 204?\"\n"
            "    1. \"Upstairs\"  runs 2 steps forward, Diligence +5, 3k chose it\n"
            "    2. \"a2\"  walks 1 step back, Kindness -2 (not applied), Punishment -1, 1k chose "
            "it, after an advert\n"
            "\n"
            "step 6 (+2)  GainCharacterItem  \"Cap - name\" (cap)\n"
            "\n"
            "step 9 (+3)  WhereIsQuestion  \"Where is room 204?\"\n"
            "    q1 \"Where is room 204?\"\n"
            "       1. \"Upstairs\"  right\n"
            "       2. \"a2\"  wrong\n"
            "       3. \"a3\"  wrong\n"
            "\n"
            "step 14 (+5)  ChapterCompleted\n");
}

// The typed name ends in the letter l instead of the digit 1, one character off. An unknown
// chapter gives status 1, not the 2 of a wrong call.
TEST(ContentPrintTool, SuggestsAChapterForAMistypedName) {
  const auto run = content(PackFiles{}, {"print", "nerd-l"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("no chapter is called \"nerd-l\"; did you mean \"nerd-1\"? The "
                                 "chapters are: cool-1, nerd-1, rich-1"));
}

TEST(ContentStatsTool, CountsStopPointsOptionsTextsAndWordsPerChapterAndInAll) {
  PackFiles files;
  files.texts["q - title"] = "Where is room 204?";
  // Changing one chapter's question makes the columns differ: rich-1 moves from the Question row
  // to the YesNoQuestion row, while its total of 4 stop points stays.
  files.chapters["rich-1"]["StopPoints"][0]["StopType"] = "YesNoQuestion";
  const auto run = content(files, {"stats"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The options of a where-is question are counted too: 2 + 3 = 5 per chapter. For texts and words
  // the last column is not the sum of the others: three times 6 is 18, yet it says 29, so it takes
  // in texts from outside the chapters.
  EXPECT_EQ(run.out,
            "                        cool-1  nerd-1  rich-1     all\n"
            "stop points                  4       4       4      12\n"
            "  Question                   1       1       0       2\n"
            "  ChapterCompleted           1       1       1       3\n"
            "  YesNoQuestion              0       0       1       1\n"
            "  GainCharacterItem          1       1       1       3\n"
            "  WhereIsQuestion            1       1       1       3\n"
            "options                      5       5       5      15\n"
            "texts                        6       6       6      29\n"
            "words                       12      12      12      64\n");
}

}  // namespace
