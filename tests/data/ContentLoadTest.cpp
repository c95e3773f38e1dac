// Reading a content pack folder: a good pack becomes records and templates; every reading
// fault is reported with its file, JSON pointer and what was expected.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/ContentFixture.h"
#include "data/ContentTemplates.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/VirtualCamera.h"

namespace {

using content_fixture::findings;
using content_fixture::findingsIn;
using content_fixture::json;
using content_fixture::PackFiles;
using content_fixture::TempDir;
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Vantorel::Helpers::MoveType;
using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Helpers::StopType;

// Follows one pack through loadContent() and compares the records with the fixture's values.
// References are checked by identity, so a chapter, item or look has to point at the very template
// or item the pack returns by name.
TEST(ContentLoad, AMinimalPackBecomesChaptersItemsLooksAndTemplates) {
  TempDir dir;
  PackFiles files;
  // Sets one key count and leaves KeyForCool out, so the checks at the end see both a value that
  // was read and a default.
  files.catalog["KeyForRich"] = 5;
  files.write(dir.path());
  platform::Engine engine;
  auto pack = data::loadContent(engine, dir.path());

  EXPECT_EQ(pack->chapters.size(), 3u);
  ASSERT_EQ(pack->SchoolLevelsForFemale.size(), 3u);
  EXPECT_EQ(pack->SchoolLevelsForFemale[0]->AssetName, "rich-1");
  // nerd-1 stands second in the female list and first in the male one. Two separately read copies
  // would have equal contents but fail this comparison.
  EXPECT_EQ(pack->SchoolLevelsForFemale[1], pack->SchoolLevelsForMale[0])
      << "a chapter in both lists is one record";
  EXPECT_EQ(pack->line(ProfileType::Cool, true).front()->LevelTitle, "Cool 1 - title");

  const auto& nerd = *pack->chapterNamed("nerd-1");
  // The sum of the fixture's steps: 4 + 2 + 3 + 5.
  EXPECT_EQ(nerd.totalSteps(), 14);
  ASSERT_EQ(nerd.Blocks.size(), 2u);
  EXPECT_EQ(nerd.Blocks[1], pack->templateNamed("block-b"));
  EXPECT_TRUE(nerd.Blocks[1]->isTemplate());
  const auto& question = nerd.StopPoints[0];
  EXPECT_EQ(question.Object, pack->templateNamed("prop"));
  ASSERT_EQ(question.Options.size(), 2u);
  EXPECT_EQ(question.Options[0].MoveType, MoveType::Run);
  // The second option of the fixture has no MoveType, and its Move of -1 shows that negative moves
  // are kept.
  EXPECT_EQ(question.Options[1].MoveType, MoveType::Walk) << "the default move type";
  EXPECT_EQ(question.Options[1].Move, -1);
  ASSERT_EQ(question.Options[0].Scores.size(), 1u);
  EXPECT_EQ(question.Options[0].Scores[0].PersonalityType, PersonalityType::Diligence);
  EXPECT_EQ(question.Options[0].Scores[0].Score, 5);
  EXPECT_EQ(nerd.StopPoints[1].CharacterItem, pack->itemNamed("cap"));
  EXPECT_EQ(nerd.StopPoints[2].SkipByQuestions[0].Options.size(), 3u);
  EXPECT_EQ(nerd.StopPoints[3].StopType, StopType::ChapterCompleted);

  EXPECT_EQ(pack->itemNamed("cap")->Container,
            Vantorel::Content::CharacterItem::ContainerName::CharacterContainer);
  EXPECT_EQ(pack->itemNamed("cap")->ObjectForFemale, pack->templateNamed("item-cap"));
  // The second argument is true for the male look and false for the female one, as the avatar id
  // shows.
  EXPECT_EQ(pack->look(ProfileType::Rich, false).avatar.id, "avatar-RichFemale");
  EXPECT_EQ(pack->look(ProfileType::Cool, true).characters.at(0), pack->templateNamed("student"));
  // One role is checked in the Android set and another in the iOS set; the set name inside the
  // player text would reveal a swap.
  EXPECT_EQ(pack->androidFeedbacks.at("RunStepFeedBack").player, "RunStepFeedBack Android");
  EXPECT_THAT(pack->iosFeedbacks.at("SlidingFeedBack").items, ElementsAre("Haptics", "Scale"));

  EXPECT_EQ(pack->catalog.KeyForCool, 2) << "the catalog's default";
  EXPECT_EQ(pack->catalog.KeyForRich, 5);
  EXPECT_EQ(pack->catalog.SociabiltyRewardPoint, 35);
  // The fixture's catalog does not give this subtitle, so the value comes from the default, which
  // is also a key of the string table.
  EXPECT_EQ(pack->catalog.KindnessRewardSubTitle, "WINGS UNLOCKED!");
  EXPECT_EQ(pack->texts.at("a1"), "a1");
}

// One row of the reading-fault table: a single edit to an otherwise good pack, and a piece of the
// message it has to cause.
struct ReadFault {
  const char* name;
  std::function<void(PackFiles&)> change;
  // Matched as a substring, so a row may leave out the file name or stop partway through a long
  // list of allowed values.
  const char* message;
};

class ContentReadFaults : public ::testing::TestWithParam<ReadFault> {};

// Contains accepts further findings beside the expected one, because a single edit can upset more
// than one rule. Tests that need the exact list use ElementsAre instead.
TEST_P(ContentReadFaults, AreReportedWithFilePlaceAndWhatIsWrong) {
  PackFiles files;
  GetParam().change(files);
  EXPECT_THAT(findings(files), ::testing::Contains(HasSubstr(GetParam().message)));
}

// Wrapping the text in json_pointer makes it a path; a plain string would be taken as one key. The
// non-const operator[] creates a missing last key, which is how the "Stepp" row adds a field that
// was not there. The reference points into root, so it should be used before root changes shape.
json& at(json& root, const char* pointer) { return root[json::json_pointer(pointer)]; }

// A template whose children are nested depth levels deep.
json nestedTemplate(int depth) {
  // Works from the inside out: depth 0 is {}, and each turn wraps the node in one more "children"
  // object, so depth 2 gives {"children":{"Child":{"children":{"Child":{}}}}}. Every template
  // level thus costs two JSON levels.
  json node = json::object();
  for (int i = 0; i < depth; ++i) node = json{{"children", {{"Child", node}}}};
  return node;
}

// Each row becomes a test named after its first field, so names have to be unique and made of
// letters and digits. Messages are compared word for word, including the place. For BadJson,
// column 17 is the stray comma: two spaces, twelve characters of quoted key, a colon and a space
// come before it. Rows with a near miss such as "Questoin" expect a suggestion, while "Quiz" goes
// straight to the list of names.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentReadFaults,
    ::testing::Values(
        ReadFault{"BadJson",
                  [](PackFiles& f) { f.raw["chapters/nerd-1.json"] = "{\n  \"LevelTitle\": ,\n}"; },
                  "chapters/nerd-1.json: error: not valid JSON: parse error at line 2, column 17"},
        ReadFault{
            "WrongType",
            [](PackFiles& f) { at(f.chapters["nerd-1"], "/StopPoints/0/Options/0/Move") = "3"; },
            "chapters/nerd-1.json:/StopPoints/0/Options/0/Move: error: expected a whole number, "
            "found the string \"3\""},
        ReadFault{"FractionalStep",
                  [](PackFiles& f) { at(f.chapters["cool-1"], "/StopPoints/1/Step") = 1.5; },
                  "chapters/cool-1.json:/StopPoints/1/Step: error: expected a whole number, found "
                  "the number 1.5"},
        ReadFault{"NegativeStep",
                  [](PackFiles& f) { at(f.chapters["cool-1"], "/StopPoints/1/Step") = -2; },
                  "/StopPoints/1/Step: error: expected a step count of 0 or more, found -2"},
        ReadFault{"UnknownStopType",
                  [](PackFiles& f) { at(f.chapters["rich-1"], "/StopPoints/0/StopType") = "Quiz"; },
                  "chapters/rich-1.json:/StopPoints/0/StopType: error: unknown stop type \"Quiz\"; "
                  "the stop types are: Question, FireQuestion, Chance,"},
        ReadFault{
            "MistypedStopType",
            [](PackFiles& f) { at(f.chapters["rich-1"], "/StopPoints/0/StopType") = "Questoin"; },
            "/StopPoints/0/StopType: error: unknown stop type \"Questoin\"; did you mean "
            "\"Question\"? The stop types are: Question,"},
        ReadFault{"UnknownPersonality",
                  [](PackFiles& f) {
                    // "Charm" resembles none of the known names, so the message has no "did you
                    // mean" and lists the types at once.
                    at(f.chapters["nerd-1"], "/StopPoints/0/Options/0/Scores/0/PersonalityType") =
                        "Charm";
                  },
                  "/StopPoints/0/Options/0/Scores/0/PersonalityType: error: unknown personality "
                  "type \"Charm\"; the personality types are: Diligence, Kindness, Sociability, "
                  "Punishment"},
        ReadFault{"MisspeltField",
                  [](PackFiles& f) { at(f.chapters["nerd-1"], "/StopPoints/3/Stepp") = 2; },
                  "chapters/nerd-1.json:/StopPoints/3/Stepp: error: unknown field of a stop "
                  "point; did you mean \"Step\"? The fields are: CharacterItem, Image, Object, "
                  "Options, QuestionTitle, SkipByQuestions, Step, StopType"},
        ReadFault{"UnknownTemplate",
                  [](PackFiles& f) { at(f.chapters["nerd-1"], "/Blocks/1") = "block-z"; },
                  "chapters/nerd-1.json:/Blocks/1: error: no template is called \"block-z\" in "
                  "templates/*.json; did you mean \"block-a\"?"},
        ReadFault{
            "UnknownItem",
            [](PackFiles& f) { at(f.chapters["nerd-1"], "/StopPoints/1/CharacterItem") = "cpa"; },
            "chapters/nerd-1.json:/StopPoints/1/CharacterItem: error: no item is called \"cpa\" "
            "in items.json; did you mean \"cap\"?"},
        ReadFault{"UnknownChapter",
                  [](PackFiles& f) { at(f.catalog, "/SchoolLevelsForMale/2") = "rich-9"; },
                  "catalog.json:/SchoolLevelsForMale/2: error: no chapter is called \"rich-9\": "
                  "there is no chapters/rich-9.json; did you mean \"rich-1\"?"},
        ReadFault{"MissingRewardPoint",
                  [](PackFiles& f) { f.catalog.erase("KindnessRewardPoint"); },
                  "catalog.json:/KindnessRewardPoint: error: missing: expected a whole number"},
        ReadFault{"MissingAvatar",
                  [](PackFiles& f) { at(f.catalog, "/Sprites").erase("CoolFemale"); },
                  "catalog.json:/Sprites/CoolFemale: error: missing: expected a string"},
        ReadFault{"UnknownContainer",
                  [](PackFiles& f) { at(f.items, "/0/Container") = "HatContainer"; },
                  "items.json:/0/Container: error: unknown container \"HatContainer\""},
        ReadFault{"DuplicateItem", [](PackFiles& f) { f.items.push_back(f.items[0]); },
                  "items.json:/1/ItemUniqName: error: another item is also called \"cap\""},
        ReadFault{"TextThatIsNotAString", [](PackFiles& f) { f.texts["a1"] = 7; },
                  "localization/en.json:/a1: error: expected the text of the key (a string, or "
                  "an object of its plural forms \"one\" and \"other\"), found the number 7"},
        ReadFault{"CountedTextWithoutOne",
                  [](PackFiles& f) {
                    // A list of pairs becomes an object, here with "other" alone. The finding
                    // points at /a1/one, the place where the absent field belongs.
                    f.texts["a1"] = {{"other", "b"}};
                  },
                  "localization/en.json:/a1/one: error: missing: expected a string"},
        ReadFault{"CountedTextWithAThirdForm",
                  [](PackFiles& f) {
                    // Both required forms are present, so the third one is the sole thing wrong
                    // with this text.
                    f.texts["a1"] = {{"one", "a"}, {"other", "b"}, {"few", "c"}};
                  },
                  "localization/en.json:/a1/few: error: unknown field of a counted text (its "
                  "plural forms); the fields are: one, other"},
        ReadFault{"EmptyCatalog", [](PackFiles& f) { f.raw["catalog.json"] = ""; },
                  "catalog.json: error: not valid JSON"},
        ReadFault{"KeyWithSlashInPointer",
                  [](PackFiles& f) { f.catalog["Sprites"]["Nerd/Male"] = "x"; },
                  "catalog.json:/Sprites/Nerd~1Male: error: unknown field of \"Sprites\""},
        ReadFault{
            "UnknownPrimitive",
            [](PackFiles& f) { at(f.templates["world"], "/block-a/mesh/primitive") = "Sphre"; },
            "templates/world.json:/block-a/mesh/primitive: error: unknown primitive \"Sphre\"; "
            "did you mean \"Sphere\"? The primitives are: Box, Capsule, Cylinder, Sphere, Plane, "
            "Cone"},
        ReadFault{
            "GlowOutOfRange",
            [](PackFiles& f) { at(f.templates["world"], "/block-a/mesh/emission") = 2; },
            "templates/world.json:/block-a/mesh/emission: error: the glow runs from 0 (lit by "
            "the scene) to 1 (its own colour in any light); found 2"},
        ReadFault{
            "UnknownComponentType",
            [](PackFiles& f) { at(f.templates["world"], "/prop/components/0/type") = "Door"; },
            "templates/world.json:/prop/components/0/type: error: unknown component type "
            "\"Door\"; the types are: Animator, BoxCollider, CapsuleCollider, ParticleEffect, "
            "RigidBody, VirtualCamera"},
        ReadFault{"ComponentFieldOfWrongShape",
                  [](PackFiles& f) {
                    // Two numbers where three are needed: the value has the right kind but the
                    // wrong length, which the reader has to check separately.
                    at(f.templates["world"], "/prop/components/0/size") = json::array({1, 2});
                  },
                  "templates/world.json:/prop/components/0/size: error: expected an array of 3 "
                  "numbers, found an array"},
        ReadFault{"TemplateDefinedTwice",
                  [](PackFiles& f) {
                    // Puts a second "prop" in templates/more.json. That name sorts before
                    // world.json, and the finding is placed in world.json, the later of the two.
                    f.templates["more"] = json{{"prop", json::object()}};
                  },
                  "templates/world.json:/prop: error: the template \"prop\" is defined twice"},
        ReadFault{"KeyGivenTwice",
                  [](PackFiles& f) {
                    // A json object cannot hold the same key twice, so the repeat is made in the
                    // serialised text and written through raw. dump() without an indent gives a
                    // single line, which makes the line number in the message predictable.
                    std::string text = f.chapters["cool-1"].dump();
                    text.insert(1, "\"Blocks\": [],\n");
                    f.raw["chapters/cool-1.json"] = text;
                  },
                  "chapters/cool-1.json:/Blocks: error: the key \"Blocks\" is given twice in "
                  "this object (again on line 2); give each key once (the first one is used)"},
        ReadFault{"LocalizationKeyDefinedTwice",
                  [](PackFiles& f) {
                    std::string text = f.texts.dump();
                    text.insert(1, "\"a2\": \"first\",\n\"a2\": \"second\",\n");
                    f.raw["localization/en.json"] = text;
                  },
                  "localization/en.json:/a2: error: the key \"a2\" is given twice in this object "
                  "(again on line 2)"},
        ReadFault{"LocalizationKeyDefinedTwiceFarApart",  // past the first few keys
                  [](PackFiles& f) {
                    std::string text = f.texts.dump();
                    text.insert(text.size() - 1, ",\n\"a2\": \"again\"");
                    f.raw["localization/en.json"] = text;
                  },
                  "localization/en.json:/a2: error: the key \"a2\" is given twice in this object "
                  "(again on line 2)"},
        ReadFault{"NestedPastTheReader",
                  [](PackFiles& f) {
                    // Built as a string because serialising a json value recurses once per level,
                    // and this one has tens of thousands.
                    std::string text = "{\"deep\": ";
                    for (int i = 0; i < 20000; ++i) text += "{\"children\": {\"c\": ";
                    // Each of the 20000 rounds opens two objects and the start opens one, so 40001
                    // braces close them. The text is valid JSON, which leaves the depth as its
                    // only fault.
                    text += "{}" + std::string(40001, '}');
                    f.raw["templates/deep.json"] = text;
                  },
                  "templates/deep.json:/deep/children/c/children/c/children/c/children/c/"},
        ReadFault{"NestedPastTheReaderSaysHowDeep",
                  [](PackFiles& f) { f.raw["items.json"] = std::string(20000, '['); },
                  "/0/0/0: error: nested deeper than 128 levels (line 1); the file is not read "
                  "further"},
        ReadFault{"TemplateChildrenPastTheBound",
                  [](PackFiles& f) {
                    // Goes two levels past the bound. With the 32 levels named in the message that
                    // is 34 nested children, or 70 JSON levels counting the file's own object and
                    // the innermost node. This stays below the 128 at which the reader stops, so
                    // the template bound is what gets reported.
                    f.templates["world"]["tower"] =
                        nestedTemplate(static_cast<int>(data::kMaxTemplateDepth) + 2);
                  },
                  "/Child/children: error: children nested deeper than 32 levels; these are not "
                  "built"}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the folder table, for faults that lie in the file system rather than in a file's
// JSON.
struct FolderSetup {
  const char* name;
  // Runs on the folder after a good pack has been written there, so it can remove a file as well
  // as add something.
  std::function<void(const fs::path& pack)> change;
  // The complete list in order, with whole messages; unlike ReadFault, an extra finding fails the
  // test.
  std::vector<std::string> findings;
};

class ContentFolderFaults : public ::testing::TestWithParam<FolderSetup> {};

// Whatever lies in the pack's folders, reading ends with a message rather than a hang or an
// exception.
TEST_P(ContentFolderFaults, AreReportedAndReadingGoesOn) {
  TempDir dir;
  // The default pack has no findings of its own, so whatever is found later comes from the row's
  // change.
  PackFiles{}.write(dir.path());
  GetParam().change(dir.path());
  EXPECT_THAT(findingsIn(dir.path()), ::testing::ElementsAreArray(GetParam().findings));
}

// The rows cover things a plain open-and-read would stumble over: a folder with a content file's
// name, links that lead back to themselves, a pipe and an absent file. The text after "cannot be
// read" for the link loop is the system's own wording of that error.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentFolderFaults,
    ::testing::Values(
        FolderSetup{
            "FolderNamedLikeAChapter",
            [](const fs::path& pack) { fs::create_directory(pack / "chapters/nerd-2.json"); },
            {"chapters/nerd-2.json: error: is a folder named like a content file; only "
             "files are read here"}},
        FolderSetup{"SymbolicLinkLoop",
                    [](const fs::path& pack) {
                      // A relative target is resolved from the link's own folder, so this link
                      // points at itself and opening it fails.
                      fs::create_symlink("loop.json", pack / "chapters/loop.json");
                      // The same loop without the .json ending; the expected list has no entry for
                      // it, so the reader has to pass over it quietly.
                      fs::create_symlink("loop", pack / "chapters/loop");
                      // Points at the chapters folder itself. A search that followed folder links
                      // would find the same files again and again; here it must add no finding.
                      fs::create_directory_symlink(".", pack / "chapters/here");
                    },
                    {"chapters/loop.json: error: cannot be read: Too many levels of symbolic "
                     "links"}},
        FolderSetup{"Pipe",
                    [](const fs::path& pack) {
                      // Opening a pipe for reading normally waits for a writer, and none exists
                      // here, so the reader has to look at the file type before it opens anything.
                      // A failed ASSERT_EQ returns from this lambda, not from the test.
                      ASSERT_EQ(::mkfifo((pack / "chapters/pipe.json").c_str(), 0600), 0);
                    },
                    {"chapters/pipe.json: error: is not a regular file; content files are plain "
                     "JSON files"}},
        FolderSetup{"MissingStringTable",
                    [](const fs::path& pack) { fs::remove(pack / "localization/en.json"); },
                    {"localization/en.json: error: missing; every pack has this file"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected order shows two rules. Files come in name order, and within a file the reading
// faults come before the problems found by checking: nerd-1's Step precedes its Blocks, and
// rich-1's stop point 2 precedes its stop point 0.
TEST(ContentLoad, ReportsReadingFaultsAndCheckProblemsOfEveryFileInOneRun) {
  PackFiles files;
  at(files.chapters["nerd-1"], "/StopPoints/0/Step") = "four";
  // Leaves one block where a chapter needs two: the JSON reads well and the problem appears only
  // in the check.
  at(files.chapters["nerd-1"], "/Blocks").erase(1);
  at(files.chapters["cool-1"], "/ProfileType") = "Jock";
  at(files.chapters["rich-1"], "/StopPoints/2/StopType") = "Where";
  // Both counts have to go to 0, because the rule is about their total: 3 + 1 becomes 0 + 0, while
  // clearing just one would leave it positive.
  at(files.chapters["rich-1"], "/StopPoints/0/Options/0/FakeAnswerCount") = 0;
  at(files.chapters["rich-1"], "/StopPoints/0/Options/1/FakeAnswerCount") = 0;
  // A misread record gives its own message only: the unknown stop type is not also taken
  // for a question without options, nor the unknown profile for a line of the wrong length.
  EXPECT_THAT(findings(files),
              ElementsAre(HasSubstr("cool-1.json:/ProfileType: error: unknown profile type"),
                          HasSubstr("nerd-1.json:/StopPoints/0/Step: error: expected a whole"),
                          HasSubstr("nerd-1.json:/Blocks: error: a chapter needs at least two"),
                          HasSubstr("rich-1.json:/StopPoints/2/StopType: error: unknown stop"),
                          HasSubstr("rich-1.json:/StopPoints/0/Options: error: a question's "
                                    "options need a positive FakeAnswerCount total")));
}

// The exact list of one finding also proves which value was kept. Had "Hat - name" won, nothing
// would use the text "Cap - name" any more, and an unused text draws a warning.
TEST(ContentLoad, AKeyGivenTwiceKeepsTheFirstAndNothingElseIsAffected) {
  PackFiles files;
  files.raw["items.json"] = R"([{ "AssetName": "Cap", "ItemName": "Cap - name",
      "ItemUniqName": "cap", "Container": "CharacterContainer",
      "ObjectForMale": "item-cap", "ObjectForFemale": "item-cap",
      "ItemName": "Hat - name" }])";
  EXPECT_THAT(findings(files),
              ElementsAre("items.json:/0/ItemName: error: the key \"ItemName\" is given twice in "
                          "this object (again on line 4); give each key once (the first one is "
                          "used)"));
}

TEST(ContentLoad, EveryPlaceHasTheLineItIsOnForEditors) {
  const std::string text = "{\n  \"a\": [1,\n    {\"b/c\": true}],\n  \"d\": {}\n}\n";
  EXPECT_THAT(data::linesOf(text, {"/a/0", "/a/1/b~1c", "/d/missing", ""}),
              ElementsAre(std::pair{std::string(""), 1u}, std::pair{std::string("/a/0"), 2u},
                          std::pair{std::string("/a/1/b~1c"), 3u},
                          std::pair{std::string("/d/missing"), 4u}));
}

TEST(ContentLoad, AFolderThatIsNotAPackSaysSo) {
  platform::Engine engine;
  // A try block instead of EXPECT_THROW, so that the message can be examined as well as the type.
  // FAIL() covers the case where nothing is thrown.
  try {
    data::loadContent(engine, "/nonexistent/pack");
    FAIL() << "expected a ContentError";
  } catch (const data::ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("/nonexistent/pack: error: not a folder"));
  }
}

TEST(ContentLoad, WarningsDoNotStopThePackFromLoading) {
  TempDir dir;
  PackFiles files;
  // No screen, chapter or item of the fixture refers to this key, which is worth a warning rather
  // than an error.
  files.texts["unused"] = "nobody shows this";
  files.write(dir.path());
  platform::Engine engine;
  EXPECT_NO_THROW(data::loadContent(engine, dir.path()));
  // Confirms that the warning really was raised, since a load that does not throw would look the
  // same without it.
  EXPECT_THAT(findingsIn(dir.path()), ElementsAre(HasSubstr("/unused: warning: ")));
}

// Builds one template from node text with the given component types.
platform::GameObject& buildOne(platform::Engine& engine, const std::string& node,
                               data::ContentFaults& faults,
                               const data::TemplateComponents& components = {}) {
  // The parsed text lives only until this function returns, while the built object is handed back
  // by reference and used afterwards, so callers keep the engine alive for as long as they use it.
  const auto json = data::ContentJson::parse(node);
  // The file name and the pointer given here begin the place in every expected message, as in
  // "templates/t.json:/t/components/0".
  data::ContentNode root(json, "templates/t.json", "/t", faults);
  platform::GameObject& object = engine.createTemplate("t");
  // Without registered components the caller gets the built-in types alone; tests with their own
  // types pass a TemplateComponents.
  data::buildTemplateNode(engine, object, root, components);
  return object;
}

// One node uses most of what a template can say, spread over a root, a visible child and an
// inactive one, so that each field is checked at least on one level.
TEST(ContentTemplates, BuildNamedChildrenInFileOrderWithTransformsAndComponents) {
  platform::Engine engine;
  data::ContentFaults faults;
  auto& root = buildOne(engine, R"({
    "position": [1, 2, 3], "scale": [2, 2, 2], "tag": "Stop", "layer": 4,
    "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1] },
                    { "type": "Animator", "controller": "door", "states": ["Open", "Shut"] } ],
    "children": {
      "Zed": { "rotation": [0, 90, 0],
               "mesh": { "primitive": "Cylinder", "color": [1, 0, 0, 1], "emission": 0.5 } },
      "Camera": { "active": false,
                  "components": [ { "type": "VirtualCamera", "priority": 20 } ] } } })",
                        faults);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(faults.empty()) << faults.messages().front();
  EXPECT_EQ(root.transform().localPosition(), platform::Vec3(1, 2, 3));
  EXPECT_EQ(root.transform().localScale(), platform::Vec3(2, 2, 2));
  EXPECT_EQ(root.tag(), "Stop");
  EXPECT_EQ(root.layer(), 4);
  auto* box = root.getComponent<platform::BoxCollider>();
  // An ASSERT, because the next lines dereference the pointer.
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->size, platform::Vec3(1, 2, 1));
  EXPECT_THAT(root.getComponent<platform::Animator>()->states, ElementsAre("Open", "Shut"));

  ASSERT_EQ(root.childCount(), 2u);
  // "Zed" is written before "Camera", so a reader that sorted the keys would swap the two and fail
  // here.
  EXPECT_EQ(root.child(0).name(), "Zed") << "children keep file order, not name order";
  // Compared with a tolerance, since a rotation kept as floating point need not return exactly 90.
  EXPECT_NEAR(root.child(0).transform().localEulerAngles().y, 90, 1e-3);
  auto* mesh = root.child(0).getComponent<platform::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->primitive, platform::Primitive::Cylinder);
  // The extra parentheses keep the commas in the braces from being taken as separators of macro
  // arguments.
  EXPECT_EQ(mesh->color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(mesh->emission, 0.5f);
  EXPECT_FALSE(root.child(1).activeSelf());
  EXPECT_EQ(root.child(1).getComponent<platform::VirtualCamera>()->priority(), 20);
  // Being a template extends to the children, not just to the root that was created as one.
  EXPECT_TRUE(root.child(1).isTemplate());

  // A copy carries it all into the scene.
  auto& copy = engine.instantiate(root);
  // Looks the camera up by name in the copy, though it is inactive, and finds the priority set in
  // the template.
  EXPECT_EQ(copy.findChild("Camera")->getComponent<platform::VirtualCamera>()->priority(), 20);
}

// A component a later layer adds.
class Badge : public platform::ComponentOf<Badge> {
 public:
  // Starts at 0, which a builder that adds up several fields relies on.
  int stars = 0;
};

TEST(ContentTemplates, LaterLayersRegisterTheirOwnComponentTypes) {
  data::TemplateComponents components;
  // The builder gets the object under construction and the component's JSON node, and has to add
  // the component itself. It declares no list of fields: the names it asks for are the ones the
  // reader knows, which is where "stars, type" in the message below comes from.
  components.registerComponentBuilder("Badge", [](platform::GameObject& o, data::ContentNode& f) {
    o.addComponent<Badge>().stars = f.integer("stars", 0);
  });
  EXPECT_TRUE(components.has("Badge"));
  // A type name can be registered once; a second builder for it is refused with an exception
  // instead of replacing the first.
  EXPECT_THROW(components.registerComponentBuilder("Badge", [](auto&, auto&) {}), std::logic_error);

  platform::Engine engine;
  data::ContentFaults faults;
  auto& object = buildOne(engine, R"({ "components": [ { "type": "Badge", "stars": 3 },
      { "type": "Badge", "stars": 1, "glow": true } ] })",
                          faults, components);
  // The unknown "glow" is reported but does not stop the second badge from being built, and the
  // badges keep their order in the file.
  ASSERT_EQ(object.getComponents<Badge>().size(), 2u);
  EXPECT_EQ(object.getComponents<Badge>()[0]->stars, 3);
  EXPECT_THAT(faults.messages(),
              ElementsAre("templates/t.json:/t/components/1/glow: error: unknown field of a "
                          "Badge component; the fields are: stars, type"));
}

// The reader remembers the field names a builder asks for so it can list them in a message. This
// test fails if it remembers views of those names instead of copies.
TEST(ContentTemplates, FieldNamesMadeOnTheFlyAreStillListedWhenTheirStringsAreGone) {
  data::TemplateComponents components;
  components.registerComponentBuilder("Badge", [](platform::GameObject& o, data::ContentNode& f) {
    auto& badge = o.addComponent<Badge>();
    // Each name is a temporary string, gone by the end of its call, well before the message about
    // "glow" is put together.
    for (int i = 0; i < 10; ++i) badge.stars += f.integer("s" + std::to_string(i), 0);
  });
  platform::Engine engine;
  data::ContentFaults faults;
  auto& object =
      buildOne(engine, R"({ "components": [ { "type": "Badge", "s3": 1, "glow": true } ] })",
               faults, components);
  // Nine of the ten fields are absent and give the default 0, so the sum is the 1 from "s3".
  EXPECT_EQ(object.getComponent<Badge>()->stars, 1);
  EXPECT_THAT(faults.messages(),
              ElementsAre("templates/t.json:/t/components/0/glow: error: unknown field of a "
                          "Badge component; the fields are: s0, s1, s2, s3, s4, s5, s6, s7, s8, "
                          "s9, type"));
}

// A component that refers to a part of its object.
class Holder : public platform::ComponentOf<Holder> {
 public:
  // Points at a child of the same object and does not own it; it stays null when the path leads
  // nowhere.
  platform::GameObject* part = nullptr;
};

TEST(ContentTemplates, AComponentNamesAChildOfItsObjectByPath) {
  data::TemplateComponents components;
  components.registerComponentBuilder("Holder", [](platform::GameObject& o, data::ContentNode& f) {
    // The path is resolved while the component is being built, so the children have to exist by
    // then, even though "components" stands before "children" in the text.
    o.addComponent<Holder>().part = data::childReference(o, f, "part");
  });
  platform::Engine engine;
  data::ContentFaults faults;
  auto& found = buildOne(engine, R"({ "components": [ { "type": "Holder", "part": "Body/Pocket" } ],
      "children": { "Body": { "children": { "Pocket": { "active": false } } } } })",
                         faults, components);
  EXPECT_TRUE(faults.empty()) << faults.messages().front();
  // Finds the child a second way, by name in the whole subtree, and expects the same object. The
  // child is inactive, which must not hide it from either search.
  EXPECT_EQ(found.getComponent<Holder>()->part, found.findInSubtree("Pocket"));

  // Uses the same fault list as the first build. It was empty until now, so the exact match below
  // sees this build's messages alone.
  auto& missing =
      buildOne(engine, R"({ "components": [ { "type": "Holder", "part": "Body/Pockt" } ],
      "children": { "Body": { "children": { "Pocket": {}, "Pen": {} } } } })",
               faults, components);
  EXPECT_EQ(missing.getComponent<Holder>()->part, nullptr);
  // The message names the step that failed, "Pockt" under "Body", besides the whole path. The
  // children are listed in file order, Pocket before Pen, whereas field names are listed
  // alphabetically.
  EXPECT_THAT(faults.messages(),
              ElementsAre("templates/t.json:/t/components/0/part: error: no child \"Pockt\" under "
                          "\"Body\" (path \"Body/Pockt\"); did you mean \"Pocket\"? The children "
                          "are: Pocket, Pen"));
}

}  // namespace
