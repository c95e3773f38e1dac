// What a readable pack must also satisfy to be played: each rule broken in the minimal pack
// gives a message naming the place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/ContentFixture.h"
#include "data/ContentPack.h"

namespace {

using content_fixture::json;
using content_fixture::loadMessages;
using content_fixture::PackFiles;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

json& at(json& root, const char* pointer) { return root[json::json_pointer(pointer)]; }

TEST(ContentCheck, TheMinimalPackHasNoProblems) {
  EXPECT_THAT(loadMessages(PackFiles{}), IsEmpty());
}

struct Rule {
  const char* name;
  std::function<void(PackFiles&)> change;
  const char* message;
};

class ContentCheckRules : public ::testing::TestWithParam<Rule> {};

TEST_P(ContentCheckRules, AreReportedWhenBroken) {
  PackFiles files;
  GetParam().change(files);
  EXPECT_THAT(loadMessages(files), Contains(HasSubstr(GetParam().message)));
}

json whereIsQuestion() {
  return json::parse(R"({ "QuestionTitle": "q - title",
    "Options": [ { "Title": "a1" }, { "Title": "a2" }, { "Title": "a3" } ] })");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContentCheckRules,
    ::testing::Values(
        Rule{"MissingKey", [](PackFiles& f) { f.texts.erase("Cool 1 - title"); },
             "chapters/cool-1.json /LevelTitle: the localization key \"Cool 1 - title\" is not "
             "in localization/en.json"},
        Rule{"MissingOptionKey",
             [](PackFiles& f) {
               at(f.chapters["rich-1"], "/StopPoints/2/SkipByQuestions/0/Options/2/Title") = "a9";
             },
             "chapters/rich-1.json /StopPoints/2/SkipByQuestions/0/Options/2/Title: the "
             "localization key \"a9\""},
        Rule{"MissingItemName", [](PackFiles& f) { at(f.items, "/0/ItemName") = "Hat - name"; },
             "items.json /0/ItemName: the localization key \"Hat - name\""},
        Rule{"MissingAwardKey", [](PackFiles& f) { f.catalog["KindnessRewardTitle"] = "Angel"; },
             "catalog.json /KindnessRewardTitle: the localization key \"Angel\""},
        Rule{"MissingScreenKey", [](PackFiles& f) { f.texts.erase("Chance Card UI 2- direction"); },
             "localization/en.json: the key \"Chance Card UI 2- direction\", which a screen "
             "shows, is missing"},
        Rule{"NumberKeyWithoutNumber",
             [](PackFiles& f) { f.texts["Class Compelte UI - title"] = "Class complete"; },
             "localization/en.json /Class Compelte UI - title: the text must contain \"[number]\""},
        Rule{"NoChapterCompleted",
             [](PackFiles& f) { at(f.chapters["nerd-1"], "/StopPoints").erase(3); },
             "chapters/nerd-1.json /StopPoints: a chapter ends with a ChapterCompleted stop "
             "point (the level is completed only there); the last is WhereIsQuestion"},
        Rule{"OneBlock", [](PackFiles& f) { at(f.chapters["cool-1"], "/Blocks").erase(1); },
             "chapters/cool-1.json /Blocks: a chapter needs at least two blocks"},
        Rule{"WhereIsWithTwoOptions",
             [](PackFiles& f) {
               at(f.chapters["nerd-1"], "/StopPoints/2/SkipByQuestions/0/Options").erase(2);
             },
             "chapters/nerd-1.json /StopPoints/2/SkipByQuestions/0/Options: a where-is question "
             "needs at least 3 options (the screen shows three); found 2"},
        Rule{"SkipByQuestionWithoutAnswers",
             [](PackFiles& f) {
               at(f.chapters["rich-1"], "/StopPoints/2/StopType") = "SkipByQuestion";
               at(f.chapters["rich-1"], "/StopPoints/2/SkipByQuestions/0/Options") = json::array();
             },
             "chapters/rich-1.json /StopPoints/2/SkipByQuestions/0/Options: a skip-by question "
             "needs an answer"},
        Rule{"WhereIsWithMoreQuestionsThanRows",
             [](PackFiles& f) {
               auto& questions = at(f.chapters["nerd-1"], "/StopPoints/2/SkipByQuestions");
               while (questions.size() <= data::kWhereIsResultRows)
                 questions.push_back(whereIsQuestion());
             },
             "chapters/nerd-1.json /StopPoints/2/SkipByQuestions: a where-is round holds at "
             "most 5 questions (the result page's rows); found 6"},
        Rule{"FakeAnswerCountTotalZero",
             [](PackFiles& f) {
               at(f.chapters["rich-1"], "/StopPoints/0/Options/0/FakeAnswerCount") = 0;
               at(f.chapters["rich-1"], "/StopPoints/0/Options/1/FakeAnswerCount") = 0;
             },
             "chapters/rich-1.json /StopPoints/0/Options: a question's options need a positive "
             "FakeAnswerCount total"},
        Rule{
            "QuestionWithoutOptions",
            [](PackFiles& f) { at(f.chapters["nerd-1"], "/StopPoints/0/Options") = json::array(); },
            "chapters/nerd-1.json /StopPoints/0/Options: a Question stop point holds 1 to 4 "
            "options (its screen's answer slots); found 0"},
        Rule{"YesNoWithMoreAnswersThanItsDesigns",
             [](PackFiles& f) {
               auto& stop = at(f.chapters["cool-1"], "/StopPoints/0");
               stop["StopType"] = "YesNoQuestion";
               stop["Options"].push_back(stop["Options"][0]);
             },
             "chapters/cool-1.json /StopPoints/0/Options: a YesNoQuestion stop point holds 1 to 2 "
             "options (its screen's answer slots); found 3"},
        Rule{"GenderListsDiffer",
             [](PackFiles& f) { f.catalog["SchoolLevelsForFemale"].push_back("cool-1"); },
             "catalog.json: the Cool line has 1 chapters in SchoolLevelsForMale and 2 in "
             "SchoolLevelsForFemale"},
        Rule{"ProfileWithoutChapter",
             [](PackFiles& f) {
               f.catalog["SchoolLevelsForMale"] = json::array({"nerd-1", "cool-1"});
               f.catalog["SchoolLevelsForFemale"] = json::array({"nerd-1", "cool-1"});
               f.chapters.erase("rich-1");
             },
             "the Rich line has no chapter"},
        Rule{"NoCharacterForALevelIndex",
             [](PackFiles& f) { f.catalog["Characters"]["RichFemale"] = json::array(); },
             "catalog.json /Characters/RichFemale: no character model for level index 0: the "
             "Rich line of that gender has 1 chapters, and 0 models are listed"},
        Rule{"NoOutdoorScene", [](PackFiles& f) { f.catalog["OutdoorScenes"] = json::array(); },
             "catalog.json /OutdoorScenes: one outdoor scene per level index: the longest line "
             "has 1 chapters, and 0 scenes are listed"},
        Rule{"NoItemGiven",
             [](PackFiles& f) { at(f.chapters["cool-1"], "/StopPoints/1").erase("CharacterItem"); },
             "chapters/cool-1.json /StopPoints/1/CharacterItem: a GainCharacterItem stop point "
             "names the item it gives"},
        Rule{"MissingSceneTemplate",
             [](PackFiles& f) { f.templates["awards"].erase("preview-bully"); },
             "templates/: no template is called \"preview-bully\"; the game scene copies it "
             "whatever the level"},
        Rule{"MissingTemplateOfTheScenesAroundTheCorridor",
             [](PackFiles& f) { f.templates["scenes"].erase("room-detention"); },
             "templates/: no template is called \"room-detention\"; the outdoor scenes, the "
             "escape run and the endings copy it"},
        Rule{"MissingFeedbackRole",
             [](PackFiles& f) { at(f.catalog, "/Feedbacks/IOS").erase("WalkStepFeedBack"); },
             "catalog.json /Feedbacks/IOS: no feedback player for the role WalkStepFeedBack"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentCheck, LinesCountChaptersOfTheirProfileOnly) {
  PackFiles files;
  files.chapters["nerd-2"] = content_fixture::minimalChapter("Nerd");
  for (auto* list :
       {&files.catalog["SchoolLevelsForMale"], &files.catalog["SchoolLevelsForFemale"]})
    list->push_back("nerd-2");
  files.catalog["Characters"]["NerdMale"].push_back("student");
  EXPECT_THAT(loadMessages(files),
              ElementsAre(HasSubstr("/Characters/NerdFemale: no character model for level index "
                                    "1: the Nerd line of that gender has 2 chapters"),
                          HasSubstr("/OutdoorScenes: one outdoor scene per level index: the "
                                    "longest line has 2 chapters")));
}

}  // namespace
