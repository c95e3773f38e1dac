// What a readable pack must also satisfy to be played, and what its writer is warned about:
// each rule broken in the minimal pack gives a message naming the place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "data/ContentFixture.h"
#include "data/ContentPack.h"

namespace {

using content_fixture::findings;
using content_fixture::json;
using content_fixture::PackFiles;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The pointer is a path such as /StopPoints/0/Options, with indices from 0. On a json that is not
// const, the lookup adds a missing last key instead of failing, so a rule can set a field the
// minimal pack does not have, and a mistyped path would quietly add one. The reference points into
// root.
json& at(json& root, const char* pointer) { return root[json::json_pointer(pointer)]; }

// The other tests start from this pack and change it, so it has to be free of findings, warnings
// included, for a finding to be the work of the change.
TEST(ContentCheck, TheMinimalPackHasNoFindings) { EXPECT_THAT(findings(PackFiles{}), IsEmpty()); }

// One broken rule: change is applied to a fresh minimal pack, and message must then turn up among
// the findings.
struct Rule {
  // Becomes the last part of the test's name, so GoogleTest needs it unique within its suite and
  // made of letters, digits and underscores.
  const char* name;
  std::function<void(PackFiles&)> change;
  // Matched as a substring, so it may stop short of the finding's end, as several rows do; the
  // file and path at its start pin down the place.
  const char* message;
};

// Without state of its own: both tables, errors and warnings, run the one test body below.
class ContentCheckRules : public ::testing::TestWithParam<Rule> {};

TEST_P(ContentCheckRules, AreReportedWhenBroken) {
  PackFiles files;
  GetParam().change(files);
  // Contains lets other findings stand beside the expected one, since a change can cause several:
  // a title of 91 letters is reported both at a stop point and at a quiz question that share it.
  EXPECT_THAT(findings(files), Contains(HasSubstr(GetParam().message)));
}

// Complete in itself, with three options and one Move above 0, so that adding copies breaks no
// rule but the limit on their number.
json whereIsQuestion() {
  return json::parse(R"({ "QuestionTitle": "q - title",
    "Options": [ { "Title": "a1", "Move": 1 }, { "Title": "a2" }, { "Title": "a3" } ] })");
}

// Gives a reference into the pack, so assigning to it or erasing from it changes the chapter. The
// index counts from 0, and the minimal chapters end with their ChapterCompleted at 3.
json& stop(PackFiles& f, const char* chapter, int index) {
  return f.chapters[chapter]["StopPoints"][index];
}

// Two of these add up to more than 32 bits with a sign can hold, which the rules on totals use.
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Everything the game refuses or cannot play.
INSTANTIATE_TEST_SUITE_P(
    Errors, ContentCheckRules,
    ::testing::Values(
        Rule{"MissingKey", [](PackFiles& f) { f.texts.erase("Cool 1 - title"); },
             "chapters/cool-1.json:/LevelTitle: error: the localization key \"Cool 1 - title\" is "
             "not in localization/en.json"},
        Rule{"MistypedKey",
             [](PackFiles& f) { stop(f, "nerd-1", 0)["QuestionTitle"] = "q - titel"; },
             "chapters/nerd-1.json:/StopPoints/0/QuestionTitle: error: the localization key \"q - "
             "titel\" is not in localization/en.json; did you mean \"q - title\"?"},
        Rule{"MissingOptionKey",
             [](PackFiles& f) {
               // Reaches the third answer of a question nested in a stop point, showing that keys
               // are checked at that depth too.
               at(f.chapters["rich-1"], "/StopPoints/2/SkipByQuestions/0/Options/2/Title") = "a9";
             },
             "chapters/rich-1.json:/StopPoints/2/SkipByQuestions/0/Options/2/Title: error: the "
             "localization key \"a9\""},
        Rule{"MissingItemName", [](PackFiles& f) { at(f.items, "/0/ItemName") = "Hat - name"; },
             "items.json:/0/ItemName: error: the localization key \"Hat - name\""},
        Rule{"MissingAwardKey", [](PackFiles& f) { f.catalog["KindnessRewardTitle"] = "Angel"; },
             "catalog.json:/KindnessRewardTitle: error: the localization key \"Angel\""},
        Rule{"MissingScreenKey", [](PackFiles& f) { f.texts.erase("Chance Card UI 2- direction"); },
             "localization/en.json: error: the key \"Chance Card UI 2- direction\", which a "
             "screen shows, is missing"},
        Rule{"MissingSceneTemplate",
             [](PackFiles& f) { f.templates["awards"].erase("preview-bully"); },
             "templates: error: no template is called \"preview-bully\"; the game scene copies it "
             "whatever the level"},
        Rule{"NumberKeyWithoutNumber",
             [](PackFiles& f) { f.texts["Class Compelte UI - title"] = "Class complete"; },
             "localization/en.json:/Class Compelte UI - title: error: the text must contain "
             "\"[number]\""},
        Rule{"NoChapterCompleted",
             [](PackFiles& f) { at(f.chapters["nerd-1"], "/StopPoints").erase(3); },
             "chapters/nerd-1.json:/StopPoints: error: a chapter ends with a ChapterCompleted stop "
             "point (the level is completed only there); the last is WhereIsQuestion"},
        Rule{"ChapterCompletedBeforeTheLast",
             [](PackFiles& f) { stop(f, "nerd-1", 1) = stop(f, "nerd-1", 3); },
             "chapters/nerd-1.json:/StopPoints/1: error: the level ends at a ChapterCompleted stop "
             "point, so it is the last one; the 2 after it would never be reached"},
        Rule{"TwoChapterCompleted",
             [](PackFiles& f) {
               // The copy lands at index 4, but the finding names index 3, the first stop point
               // that ends the level, and counts the 1 after it.
               f.chapters["cool-1"]["StopPoints"].push_back(stop(f, "cool-1", 3));
             },
             "chapters/cool-1.json:/StopPoints/3: error: the level ends at a ChapterCompleted stop "
             "point, so it is the last one; the 1 after it would never be reached"},
        Rule{"ChapterCompletedWithoutObject",
             [](PackFiles& f) { stop(f, "rich-1", 3).erase("Object"); },
             "chapters/rich-1.json:/StopPoints/3/Object: error: the ChapterCompleted stop point "
             "needs an Object: the level ends when the student touches it"},
        Rule{"OneBlock", [](PackFiles& f) { at(f.chapters["cool-1"], "/Blocks").erase(1); },
             "chapters/cool-1.json:/Blocks: error: a chapter needs at least two blocks"},
        Rule{
            "YesNoWithThreeOptions",
            [](PackFiles& f) {
              // The type has to change as well, because a Question may hold up to 4 options and
              // the third would be allowed.
              stop(f, "nerd-1", 0)["StopType"] = "YesNoQuestion";
              stop(f, "nerd-1", 0)["Options"].push_back(json{{"Title", "a3"}});
            },
            "chapters/nerd-1.json:/StopPoints/0/Options: error: a YesNoQuestion stop point holds 1 "
            "to 2 options (its screen's answer slots); found 3"},
        Rule{"EmojiOptionWithoutPicture",
             [](PackFiles& f) {
               stop(f, "cool-1", 0)["StopType"] = "EmojiQuestion";
               // Option 0 gets its picture, so the check has to go on to option 1 to find one
               // without.
               stop(f, "cool-1", 0)["Options"][0]["Emoji"] = "emoji-smile";
             },
             "chapters/cool-1.json:/StopPoints/0/Options/1/Emoji: error: an option of "
             "EmojiQuestion is a picture and nothing else; give it an Emoji"},
        Rule{"FindTheDifferentOptionWithoutPicture",
             [](PackFiles& f) { stop(f, "cool-1", 0)["StopType"] = "FindTheDifferent"; },
             "chapters/cool-1.json:/StopPoints/0/Options/0/Emoji: error: an option of "
             "FindTheDifferent is a picture"},
        Rule{"FireWithoutOptions",
             [](PackFiles& f) {
               stop(f, "rich-1", 0)["StopType"] = "FireQuestion";
               // The lower end of the 1 to 2 range; the yes-or-no rule above tests the upper end.
               stop(f, "rich-1", 0)["Options"] = json::array();
             },
             "chapters/rich-1.json:/StopPoints/0/Options: error: a FireQuestion stop point holds 1 "
             "to 2 options (its screen's answer slots); found 0"},
        Rule{"SkipByQuestionWithoutOptions",
             [](PackFiles& f) {
               // As a WhereIsQuestion the stop point would fall under the demand for 3 options;
               // under the new type one answer is enough, and none is the error.
               stop(f, "rich-1", 2)["StopType"] = "SkipByQuestion";
               stop(f, "rich-1", 2)["SkipByQuestions"][0]["Options"] = json::array();
             },
             "chapters/rich-1.json:/StopPoints/2/SkipByQuestions/0/Options: error: a skip-by "
             "question needs an answer"},
        Rule{"WhereIsWithTwoOptions",
             [](PackFiles& f) {
               // Erases by index, which takes the third option and leaves two.
               at(f.chapters["nerd-1"], "/StopPoints/2/SkipByQuestions/0/Options").erase(2);
             },
             "chapters/nerd-1.json:/StopPoints/2/SkipByQuestions/0/Options: error: a where-is "
             "question needs at least 3 options (the screen shows three); found 2"},
        Rule{"WhereIsWithTwoRightAnswers",
             [](PackFiles& f) {
               // An option before it already has a Move above 0, so the third makes the count 2.
               // What counts is being above 0, not the size of the Move.
               at(f.chapters["nerd-1"], "/StopPoints/2/SkipByQuestions/0/Options/2/Move") = 4;
             },
             "chapters/nerd-1.json:/StopPoints/2/SkipByQuestions/0/Options: error: a where-is "
             "question has exactly one right answer (a Move above 0) among its first three "
             "options; found 2"},
        Rule{"WhereIsWithTheRightAnswerNotShown",
             [](PackFiles& f) {
               auto& options = at(f.chapters["cool-1"], "/StopPoints/2/SkipByQuestions/0/Options");
               // The copy must be made before the Move is erased. The right answer then stands
               // fourth, outside the three that are shown, and the count among those falls to 0.
               options.push_back(options[0]);
               options[0].erase("Move");
             },
             "chapters/cool-1.json:/StopPoints/2/SkipByQuestions/0/Options: error: a where-is "
             "question has exactly one right answer (a Move above 0) among its first three "
             "options; found 0"},
        Rule{"WhereIsWithMoreQuestionsThanRows",
             [](PackFiles& f) {
               auto& questions = at(f.chapters["nerd-1"], "/StopPoints/2/SkipByQuestions");
               // Runs while the size is at most the number of rows and so stops one past it: with
               // 5 rows the round ends at 6 questions.
               while (questions.size() <= data::kWhereIsResultRows)
                 questions.push_back(whereIsQuestion());
             },
             "chapters/nerd-1.json:/StopPoints/2/SkipByQuestions: error: a where-is round holds "
             "at most 5 questions (the result page's rows); found 6"},
        Rule{"FakeAnswerCountTotalZero",
             [](PackFiles& f) {
               // The total is what is checked, so both options are set to 0.
               at(f.chapters["rich-1"], "/StopPoints/0/Options/0/FakeAnswerCount") = 0;
               at(f.chapters["rich-1"], "/StopPoints/0/Options/1/FakeAnswerCount") = 0;
             },
             "chapters/rich-1.json:/StopPoints/0/Options: error: a question's options need a "
             "positive FakeAnswerCount total"},
        Rule{"FakeAnswerCountTotalOverflows",
             [](PackFiles& f) {
               // 2147483647 + 2147483647 = 4294967294, which 32 signed bits cannot hold, so the
               // check has to add in a wider type to name the true total.
               at(f.chapters["rich-1"], "/StopPoints/0/Options/0/FakeAnswerCount") = kInt32Max;
               at(f.chapters["rich-1"], "/StopPoints/0/Options/1/FakeAnswerCount") = kInt32Max;
             },
             "chapters/rich-1.json:/StopPoints/0/Options: error: the FakeAnswerCount total is "
             "4294967294, more than the answer bars can share (at most 2147483647)"},
        Rule{"StepsOverflow",
             [](PackFiles& f) {
               // Steps are summed over the chapter: two of 2147483647 and 5 from the other stop
               // points make 4294967299.
               stop(f, "cool-1", 0)["Step"] = kInt32Max;
               stop(f, "cool-1", 3)["Step"] = kInt32Max;
             },
             "chapters/cool-1.json:/StopPoints: error: the steps add up to 4294967299, more than "
             "a position along the level can hold (2147483647)"},
        Rule{"NegativeKeyPrice", [](PackFiles& f) { f.catalog["KeyForRich"] = -1; },
             "catalog.json:/KeyForRich: error: a key price is 0 or more; found -1"},
        Rule{"AwardPointZero", [](PackFiles& f) { f.catalog["KindnessRewardPoint"] = 0; },
             "catalog.json:/KindnessRewardPoint: error: an award point is above 0 (every banked "
             "score would reach it at once); found 0"},
        Rule{"AwardPointNegative", [](PackFiles& f) { f.catalog["SociabiltyRewardPoint"] = -5; },
             "catalog.json:/SociabiltyRewardPoint: error: an award point is above 0"},
        Rule{
            "QuestionWithoutOptions",
            [](PackFiles& f) { at(f.chapters["nerd-1"], "/StopPoints/0/Options") = json::array(); },
            "chapters/nerd-1.json:/StopPoints/0/Options: error: a Question stop point holds 1 to 4 "
            "options (its screen's answer slots); found 0"},
        Rule{"GenderListsDiffer",
             [](PackFiles& f) { f.catalog["SchoolLevelsForFemale"].push_back("cool-1"); },
             "catalog.json: error: the Cool line has 1 chapters in SchoolLevelsForMale and 2 in "
             "SchoolLevelsForFemale"},
        Rule{"ProfileWithoutChapter",
             [](PackFiles& f) {
               // Both lists lose the chapter, as a chapter missing from one alone would make the
               // genders differ, and its file goes too, or it would be reported as unlisted.
               f.catalog["SchoolLevelsForMale"] = json::array({"nerd-1", "cool-1"});
               f.catalog["SchoolLevelsForFemale"] = json::array({"nerd-1", "cool-1"});
               f.chapters.erase("rich-1");
             },
             "catalog.json:/SchoolLevelsForMale: error: the Rich line has no chapter"},
        Rule{"NoCharacterForALevelIndex",
             [](PackFiles& f) { f.catalog["Characters"]["RichFemale"] = json::array(); },
             "catalog.json:/Characters/RichFemale: error: no character model for level index 0: "
             "the Rich line of that gender has 1 chapters, and 0 models are listed"},
        Rule{"NoOutdoorScene", [](PackFiles& f) { f.catalog["OutdoorScenes"] = json::array(); },
             "catalog.json:/OutdoorScenes: error: one outdoor scene per level index: the longest "
             "line has 1 chapters, and 0 scenes are listed"},
        Rule{"NoItemGiven",
             [](PackFiles& f) { at(f.chapters["cool-1"], "/StopPoints/1").erase("CharacterItem"); },
             "chapters/cool-1.json:/StopPoints/1/CharacterItem: error: a GainCharacterItem stop "
             "point names the item it gives"},
        Rule{"MissingTemplateOfTheScenesAroundTheCorridor",
             [](PackFiles& f) { f.templates["scenes"].erase("room-detention"); },
             "templates: error: no template is called \"room-detention\"; the outdoor scenes, the "
             "escape run and the endings copy it"},
        Rule{"MissingFeedbackRole",
             [](PackFiles& f) { at(f.catalog, "/Feedbacks/IOS").erase("WalkStepFeedBack"); },
             "catalog.json:/Feedbacks/IOS: error: no feedback player for the role "
             "WalkStepFeedBack"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a writer wants to know; none of it stops the pack from loading.
INSTANTIATE_TEST_SUITE_P(
    Warnings, ContentCheckRules,
    ::testing::Values(
        Rule{"QuestionTitleTooLongForAPhone",
             [](PackFiles& f) { f.texts["q - title"] = std::string(91, 'q'); },
             "chapters/cool-1.json:/StopPoints/0/QuestionTitle: warning: the text of a question "
             "has 91 letters, more than the 90 a phone screen fits"},
        Rule{"QuizQuestionTitleTooLongForAPhone",
             [](PackFiles& f) { f.texts["q - title"] = std::string(91, 'q'); },
             "chapters/cool-1.json:/StopPoints/2/SkipByQuestions/0/QuestionTitle: warning: the "
             "text of a question has 91 letters"},
        Rule{"OptionTooLongForAPhone", [](PackFiles& f) { f.texts["a2"] = std::string(41, 'a'); },
             "chapters/nerd-1.json:/StopPoints/0/Options/1/Title: warning: the text of an option "
             "has 41 letters, more than the 40 a phone screen fits"},
        Rule{"NegativeScoreShownButNotApplied",
             [](PackFiles& f) {
               // The list has one entry, hence Scores/0 in the path. The negative sign draws the
               // warning; the type is one that answers can add to.
               stop(f, "nerd-1", 0)["Options"][1]["Scores"] =
                   json::parse(R"([{ "PersonalityType": "Kindness", "Score": -3 }])");
             },
             "chapters/nerd-1.json:/StopPoints/0/Options/1/Scores/0/Score: warning: a Kindness "
             "change of -3 is never applied: answers only add gains to Diligence, Kindness and "
             "Sociability, yet the result panel would show it"},
        Rule{"StopWithinAChanceCardsReach",
             [](PackFiles& f) {
               stop(f, "rich-1", 1)["StopType"] = "Chance";
               // The item belonged to the stop point's former type. The next one is 3 steps on and
               // the longest card moves 20, and the warning is placed at the stop point that would
               // be passed, not at the Chance.
               stop(f, "rich-1", 1).erase("CharacterItem");
             },
             "chapters/rich-1.json:/StopPoints/2: warning: this WhereIsQuestion is 3 steps after "
             "the Chance at /StopPoints/1, within its longest forward card (20 steps): a player "
             "moved that far passes it without seeing it"},
        Rule{"StopWithinAQuizSkip",
             [](PackFiles& f) {
               // The same distance of 3 steps, this time against the 20 steps of the advert's
               // jump.
               stop(f, "rich-1", 1)["StopType"] = "SkipByQuestion";
               stop(f, "rich-1", 1).erase("CharacterItem");
             },
             "chapters/rich-1.json:/StopPoints/2: warning: this WhereIsQuestion is 3 steps after "
             "the SkipByQuestion at /StopPoints/1, within the jump its advert gives (20 steps)"},
        Rule{"StopWithinAnOptionsMove",
             [](PackFiles& f) {
               // Stop point 1 lies 2 steps on and option 0 moves 2, so landing exactly on it
               // counts as within the move. The item stop point that stood here gives no finding
               // at the same distance, as the minimal pack shows, so the type of the stop point
               // matters.
               stop(f, "cool-1", 1)["StopType"] = "BullyQuestion";
               stop(f, "cool-1", 1).erase("CharacterItem");
             },
             "chapters/cool-1.json:/StopPoints/1: warning: this BullyQuestion is 2 steps after the "
             "Question at /StopPoints/0, within the move of its option 0 (2 steps)"},
        Rule{"StopWithoutObject", [](PackFiles& f) { stop(f, "cool-1", 1).erase("Object"); },
             "chapters/cool-1.json:/StopPoints/1: warning: a stop point without an Object is "
             "never reached: nothing in the corridor stands for it"},
        Rule{"UnusedKey", [](PackFiles& f) { f.texts["orphan"] = "nobody"; },
             "localization/en.json:/orphan: warning: nothing shows this text: no chapter, item, "
             "catalog field or screen uses the key"},
        Rule{"UnusedTemplate", [](PackFiles& f) { f.templates["world"]["spare"] = json::object(); },
             "templates/world.json:/spare: warning: nothing uses this template: no chapter, item, "
             "character list or other template names it"},
        Rule{"UnlistedChapter",
             [](PackFiles& f) { f.chapters["nerd-2"] = content_fixture::minimalChapter("Nerd"); },
             "chapters/nerd-2.json: warning: no level list of catalog.json names this chapter, so "
             "it is never played"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit for an option is 40 letters. The accented letter takes two bytes in UTF-8, so a count
// of bytes would reach 41 and bring a warning.
TEST(ContentCheck, TextLengthsCountLettersNotBytes) {
  PackFiles files;
  files.texts["a2"] = "Caf\xC3\xA9 " + std::string(35, 'x');  // 40 letters, 41 bytes
  EXPECT_THAT(findings(files), IsEmpty());
}

TEST(ContentCheck, LinesCountChaptersOfTheirProfileOnly) {
  PackFiles files;
  // Makes the Nerd line two chapters long, while Cool and Rich keep one.
  files.chapters["nerd-2"] = content_fixture::minimalChapter("Nerd");
  // Both genders get the chapter, so the lists still agree and that rule stays silent.
  for (auto* list :
       {&files.catalog["SchoolLevelsForMale"], &files.catalog["SchoolLevelsForFemale"]})
    list->push_back("nerd-2");
  // The male line now has a model for level index 1 and the female one does not, so one of the two
  // is reported.
  files.catalog["Characters"]["NerdMale"].push_back("student");
  // ElementsAre takes exactly these findings in this order. If chapters of all profiles were
  // counted together, the Cool and Rich lines would be reported for missing models too.
  EXPECT_THAT(findings(files),
              ElementsAre(HasSubstr("/Characters/NerdFemale: error: no character model for level "
                                    "index 1: the Nerd line of that gender has 2 chapters"),
                          HasSubstr("/OutdoorScenes: error: one outdoor scene per level index: "
                                    "the longest line has 2 chapters")));
}

}  // namespace
