// Every picture a pack names must have its PNG in pictures/: the check names the place that
// names a missing or broken one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "data/ContentFixture.h"
#include "data/ContentPack.h"
#include "data/PictureCheck.h"

namespace {

using content_fixture::findings;
using content_fixture::json;
using content_fixture::PackFiles;
using data::PictureUse;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Indexing by a JSON pointer makes what is absent, so this sets a field the chapter lacks as
// readily as one it has. A mistyped pointer therefore raises no error here: it adds a stray member
// and the test fails later, on its findings.
json& at(json& root, const char* pointer) { return root[json::json_pointer(pointer)]; }

// One row of the table: change spoils a fresh set of pack files, and message is a stretch of the
// finding that must result, not necessarily all of it.
struct Fault {
  const char* name;
  std::function<void(PackFiles&)> change;
  const char* message;
};

class PictureFaults : public ::testing::TestWithParam<Fault> {};

// Contains with HasSubstr passes when at least one finding holds the message, so a change that
// causes further findings as well still passes. How often a fault is reported is checked in a test
// of its own below.
TEST_P(PictureFaults, AreReportedAtThePlaceThatNamesThePicture) {
  PackFiles files;
  GetParam().change(files);
  EXPECT_THAT(findings(files), Contains(HasSubstr(GetParam().message)));
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureFaults,
    ::testing::Values(
        Fault{"MissingAvatar", [](PackFiles& f) { f.pictures.erase("avatar-CoolFemale"); },
              "catalog.json:/Sprites/CoolFemale: error: the picture \"avatar-CoolFemale\" has no "
              "file: expected pictures/avatar-CoolFemale.png in the pack"},
        Fault{"MisspeltPicture",
              [](PackFiles& f) {
                at(f.chapters["nerd-1"], "/StopPoints/0/Options/0/Emoji") = "emoji-lauhg";
                // Puts a close name among the pictures, so that there is something to suggest:
                // "lauhg" is "laugh" with two letters swapped.
                f.pictures.insert("emoji-laugh");
              },
              "chapters/nerd-1.json:/StopPoints/0/Options/0/Emoji: error: the picture "
              "\"emoji-lauhg\" has no file: expected pictures/emoji-lauhg.png in the pack; did you "
              "mean \"emoji-laugh\"?"},
        Fault{"MissingQuizPicture",
              [](PackFiles& f) {
                at(f.chapters["nerd-1"], "/StopPoints/2/SkipByQuestions/0/Image") = "picture-map";
              },
              "chapters/nerd-1.json:/StopPoints/2/SkipByQuestions/0/Image: error: the picture "
              "\"picture-map\" has no file"},
        Fault{"FolderInPlaceOfTheFile",
              [](PackFiles& f) {
                at(f.chapters["rich-1"], "/CurrentLevelIcon") = "icon";
                // A file below pictures/icon.png/ makes icon.png a folder. A check that asked only
                // whether the path exists would accept it.
                f.raw["pictures/icon.png/readme"] = "";
              },
              "chapters/rich-1.json:/CurrentLevelIcon: error: the picture \"icon\" has no file"},
        Fault{"NotAPng",
              [](PackFiles& f) { f.raw["pictures/avatar-RichMale.png"] = "<svg></svg>"; },
              "catalog.json:/Sprites/RichMale: error: the picture \"avatar-RichMale\" is not a "
              "PNG: pictures/avatar-RichMale.png does not start as one"},
        Fault{"IdOutsideThePictureFolder",
              [](PackFiles& f) {
                at(f.chapters["cool-1"], "/StopPoints/0/Options/1/Emoji") = "../catalog";
                // This is the very place pictures/../catalog.png leads to, and it holds a real
                // PNG. The id must thus be refused for its form, since looking for the file would
                // find one.
                f.raw["catalog.png"] = content_fixture::kTinyPng;
              },
              "chapters/cool-1.json:/StopPoints/0/Options/1/Emoji: error: \"../catalog\" cannot "
              "be a picture id"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two chapters with two options each give four mentions of one picture. nerd-1 is changed first,
// yet cool-1 is the place expected, so "first" follows the order of the chapters' names and not
// that of the changes.
TEST(PictureCheck, APictureNamedInManyPlacesIsReportedOnceWhereItIsFirstNamed) {
  PackFiles files;
  for (const char* chapter : {"nerd-1", "cool-1"})
    for (const char* option : {"/StopPoints/0/Options/0/Emoji", "/StopPoints/0/Options/1/Emoji"})
      at(files.chapters[chapter], option) = "emoji-laugh";
  // ElementsAre wants this finding and no other, so a second report of the same picture fails, and
  // so does any other fault in the fixture's pack.
  EXPECT_THAT(findings(files),
              ElementsAre("chapters/cool-1.json:/StopPoints/0/Options/0/Emoji: error: the picture "
                          "\"emoji-laugh\" has no file: expected pictures/emoji-laugh.png in the "
                          "pack"));
}

TEST(PictureCheck, MentionsGiveEachPictureItsUseAndPlace) {
  PackFiles files;
  auto& nerd = files.chapters["nerd-1"];
  // Each kind of place in a chapter that names a picture gets an id of its own, so a mention with
  // the wrong use or place cannot be taken for another.
  nerd["CurrentLevelIcon"] = "icon-nerd-1";
  at(nerd, "/StopPoints/0/Image") = "picture-lab";
  at(nerd, "/StopPoints/0/Options/1/Emoji") = "emoji-think";
  at(nerd, "/StopPoints/2/SkipByQuestions/0/Image") = "picture-map";
  content_fixture::TempDir dir;
  files.write(dir.path());
  platform::Engine engine;
  const auto pack = data::inspectContent(engine, dir.path(), {}).pack;

  using Seen = std::tuple<std::string, PictureUse, std::string>;  // id, use, place
  std::vector<Seen> seen;
  // Keeps one chapter and one sprite, which leaves the expected list independent of the fixture's
  // other pictures. The order counts too: the chapter's mentions come as its stop points run, and
  // the catalog's follow.
  for (const auto& m : data::pictureMentions(*pack))
    if (m.file == "chapters/nerd-1.json" || m.pointer == "/Sprites/NerdMale")
      seen.emplace_back(m.id, m.use, m.file + " " + m.pointer);
  EXPECT_THAT(
      seen,
      ElementsAre(
          Seen{"icon-nerd-1", PictureUse::LevelIcon, "chapters/nerd-1.json /CurrentLevelIcon"},
          Seen{"picture-lab", PictureUse::QuestionPicture,
               "chapters/nerd-1.json /StopPoints/0/Image"},
          Seen{"emoji-think", PictureUse::Emoji,
               "chapters/nerd-1.json /StopPoints/0/Options/1/Emoji"},
          Seen{"picture-map", PictureUse::QuestionPicture,
               "chapters/nerd-1.json /StopPoints/2/SkipByQuestions/0/Image"},
          Seen{"avatar-NerdMale", PictureUse::Avatar, "catalog.json /Sprites/NerdMale"}));
}

}  // namespace
