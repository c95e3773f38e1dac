// Every picture the shipped pack names (and the menus' and the scenes' own), at the size the
// screens draw it: what a machine can check of them, and a contact sheet for a person to look at,
// written to HALLPASS_PICTURE_SHEET (build/picture-sheet.png): the options of each emoji and
// find-the-different question side by side, then the question pictures, the level icons and
// the avatars, each with its id beneath.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "ContactSheet.h"
#include "app/core/ContentFolder.h"
#include "app/core/GameSession.h"
#include "data/ContentLoader.h"
#include "data/PictureCheck.h"
#include "flow/MenuWidgets.h"
#include "flow/ScenePictures.h"
#include "platform/Engine.h"

namespace {

using contact_sheet::Colour;
using contact_sheet::Picture;
using data::PictureUse;
using Vantorel::Helpers::StopType;

// Below this two options look alike at a glance: faces that differ in a detail only (a
// grin with open or squeezed eyes) measure 0.013 to 0.025, while the closest shipped pair of
// different options (a laugh and a wink) measures 0.053.
constexpr double kTellApart = 0.035;

// The engine and the pack are loaded once and shared by the tests of the suite, which must
// therefore only read them.
class ShippedPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine_ = new platform::Engine();
    // release() takes the pack from the loader's smart pointer, so TearDownTestSuite has to delete
    // it.
    pack_ = data::loadContent(*engine_, app::shippedContentDir(), app::contentRules()).release();
  }
  static void TearDownTestSuite() {
    // The pack was loaded with the engine's help, so it goes before the engine.
    delete pack_;
    delete engine_;
  }

  // The picture as the screens draw it, or nullopt when its file cannot be read.
  static std::optional<Picture> drawn(const std::string& id, PictureUse use) {
    auto picture = contact_sheet::loadPicture(data::picturePath(pack_->dir, id));
    if (!picture) return std::nullopt;
    const auto size = data::drawnSize(use);
    return contact_sheet::resized(*picture, size.width, size.height);
  }

  // The emoji and find-the-different questions of every chapter, in play order.
  static std::vector<std::pair<std::string, const Vantorel::Content::StopPoint*>> emojiQuestions() {
    // The stops are pointed to, not copied: the list holds only as long as the pack's chapters are
    // left unchanged.
    std::vector<std::pair<std::string, const Vantorel::Content::StopPoint*>> out;
    for (const auto& chapter : pack_->chapters)
      for (const auto& stop : chapter.StopPoints)
        if (stop.StopType == StopType::EmojiQuestion || stop.StopType == StopType::FindTheDifferent)
          out.emplace_back(chapter.AssetName, &stop);
    return out;
  }

  static platform::Engine* engine_;
  static data::ContentPack* pack_;
};
platform::Engine* ShippedPictures::engine_ = nullptr;
data::ContentPack* ShippedPictures::pack_ = nullptr;

TEST_F(ShippedPictures, AreReadableAsLargeAsTheyAreDrawnUnstretchedAndAllNamed) {
  std::set<std::string> seen;
  for (const auto& mention : data::pictureMentions(*pack_)) {
    // A picture named several times is measured once, for the use of its first mention.
    if (!seen.insert(mention.id).second) continue;
    const auto picture = contact_sheet::loadPicture(data::picturePath(pack_->dir, mention.id));
    // The picture is dereferenced below, so a failure here has to end the test.
    ASSERT_TRUE(picture) << mention.id << " cannot be read";
    const auto size = data::drawnSize(mention.use);
    EXPECT_GE(picture->width, size.width) << mention.id;
    EXPECT_GE(picture->height, size.height) << mention.id;
    // Compares width over height, not pixels: for a use drawn square, 101 x 100 passes with 1.01
    // and 103 x 100 fails with 1.03.
    const double shape = double(picture->width) / picture->height;
    EXPECT_NEAR(shape, double(size.width) / size.height, 0.02) << mention.id << " is stretched";
  }
  // These ids are named by the code and not by the pack. They are only checked for being readable,
  // but must join seen before the folder is searched below.
  std::vector<const char*> own(std::begin(flow::kMenuPictures), std::end(flow::kMenuPictures));
  own.insert(own.end(), std::begin(flow::kCertificatePictures),
             std::end(flow::kCertificatePictures));
  own.insert(own.end(), std::begin(flow::kTemplatePictures), std::end(flow::kTemplatePictures));
  for (const char* id : own) {
    EXPECT_TRUE(contact_sheet::loadPicture(data::picturePath(pack_->dir, id))) << id;
    seen.insert(id);
  }
  // The check the other way round: a .png whose name without the extension is not in seen is a
  // leftover. Files of other kinds are passed over.
  for (const auto& file : std::filesystem::directory_iterator(pack_->dir + "/pictures")) {
    if (file.path().extension() != ".png") continue;
    EXPECT_TRUE(seen.count(file.path().stem().string())) << file.path() << " is named by nothing";
  }
}

TEST_F(ShippedPictures, TheOptionsOfAnEmojiQuestionTellApartAtAGlance) {
  for (const auto& [chapter, stop] : emojiQuestions()) {
    const std::string where = chapter + ": " + pack_->texts.at(stop->QuestionTitle);
    std::map<std::string, int> count;
    // Options are counted by picture id, so the size of the map is the number of different
    // pictures.
    for (const auto& option : stop->Options) ++count[option.Emoji.id];
    if (stop->StopType == StopType::FindTheDifferent) {
      // One odd picture among copies of another.
      ASSERT_EQ(count.size(), 2u) << where;
      // With exactly two ids, begin and rbegin are the two entries. Four options must count 3 and
      // 1; 2 and 2 would leave no odd one out.
      EXPECT_EQ(std::min(count.begin()->second, count.rbegin()->second), 1) << where;
    } else {
      EXPECT_EQ(count.size(), stop->Options.size()) << where << ": two options share a picture";
    }
    // One picture for each id: the copies in a find-the-different question are meant to be equal
    // and must not be compared with each other.
    std::vector<std::pair<std::string, Picture>> pictures;
    for (const auto& [id, n] : count) {
      auto picture = drawn(id, PictureUse::Emoji);
      ASSERT_TRUE(picture) << id;
      pictures.emplace_back(id, std::move(*picture));
    }
    // Each pair is compared once, so four different pictures make six comparisons.
    for (std::size_t i = 0; i < pictures.size(); ++i)
      for (std::size_t k = i + 1; k < pictures.size(); ++k)
        EXPECT_GT(contact_sheet::difference(pictures[i].second, pictures[k].second), kTellApart)
            << where << ": " << pictures[i].first << " and " << pictures[k].first << " look alike";
  }
}

TEST_F(ShippedPictures, GoOnOneContactSheet) {
  constexpr int kColumn = 720, kColumns = 4, kWidth = kColumn * kColumns;  // four phone widths
  constexpr Colour kPage{236, 232, 224}, kButton{255, 255, 255}, kInk{40, 40, 48},
      kGrey{110, 110, 120}, kMissing{230, 60, 60};
  constexpr int kHeading = 60, kLabel = 30;
  // A picture starts 40 below the top of its row (32 for the title, 8 for the button's edge) and
  // its label 6 below the picture, which leaves 60 for the label and the gap to the next row.
  const int kQuestionRow = data::drawnSize(PictureUse::Emoji).height + 106;

  // What goes where: the emoji questions, then each other picture once, by use.
  const auto questions = emojiQuestions();
  // The map keeps the uses in one fixed order, which the sum of the heights and the drawing both
  // follow.
  std::map<PictureUse, std::vector<std::string>> others;
  std::set<std::string> placed;
  for (const auto& mention : data::pictureMentions(*pack_))
    if (mention.use != PictureUse::Emoji && placed.insert(mention.id).second)
      others[mention.use].push_back(mention.id);
  // Rounds up: 9 questions at 4 to a row take (9 + 3) / 4 = 3 rows, and none take 0.
  const auto rowsOf = [](std::size_t n, std::size_t perRow) {
    return int((n + perRow - 1) / perRow);
  };
  // Each picture gets at least 48 of room beside its width: one 240 wide would go 2880 / 288 = 10
  // to a row.
  const auto perRow = [&](PictureUse use) { return kWidth / (data::drawnSize(use).width + 48); };
  // The sheet needs its full height before anything is drawn, so this sum repeats the steps by
  // which y moves down below. Change a row's height in both places, or the last rows miss the
  // sheet.
  int height = kHeading + rowsOf(questions.size(), kColumns) * kQuestionRow;
  for (const auto& [use, ids] : others)
    height +=
        kHeading + rowsOf(ids.size(), perRow(use)) * (data::drawnSize(use).height + kLabel + 24);

  contact_sheet::Sheet sheet(kWidth, height, kPage);
  int missing = 0;
  // Draws a picture with its top left corner at x, y and its id beneath. One that cannot be read
  // becomes a red box and is counted, so the sheet still gets written and shows where it belongs.
  const auto drawPicture = [&](const std::string& id, PictureUse use, int x, int y) {
    const auto size = data::drawnSize(use);
    if (auto picture = contact_sheet::loadPicture(data::picturePath(pack_->dir, id))) {
      sheet.draw(*picture, x, y, size.width, size.height);
    } else {
      ++missing;
      sheet.fill(x, y, size.width, size.height, kMissing);
    }
    sheet.text(id, x + size.width / 2, y + size.height + 6, 15, kInk, size.width + 40, true);
  };
  const auto heading = [&](const std::string& title, PictureUse use, int y) {
    const auto size = data::drawnSize(use);
    sheet.text(
        title + " (" + std::to_string(size.width) + " x " + std::to_string(size.height) + ")", 24,
        y + 16, 28, kInk, kWidth - 48, false);
  };

  int y = 0;
  heading("Emoji and find-the-different options, as the screens draw them", PictureUse::Emoji, y);
  y += kHeading;
  for (std::size_t q = 0; q < questions.size(); ++q) {
    const auto& [chapter, stop] = questions[q];
    // Fills row by row: question 5 goes to column 1 of row 1, at x = 720 + 24 = 744.
    const int x = int(q % kColumns) * kColumn + 24, top = y + int(q / kColumns) * kQuestionRow;
    sheet.text(chapter + ": " + pack_->texts.at(stop->QuestionTitle), x, top, 17, kGrey,
               kColumn - 48, false);
    // The button shows 8 around the picture on each side.
    const int button = data::drawnSize(PictureUse::Emoji).width + 16;
    for (std::size_t i = 0; i < stop->Options.size() && i < 4; ++i) {
      const int bx = x + int(i) * (button + 8), by = top + 32;
      sheet.fill(bx, by, button, button, kButton);
      drawPicture(stop->Options[i].Emoji.id, PictureUse::Emoji, bx + 8, by + 8);
    }
  }
  y += rowsOf(questions.size(), kColumns) * kQuestionRow;
  // Emoji needs no title here, because others leaves that use out. Any further use needs one: at()
  // throws without it.
  const std::map<PictureUse, std::string> titles = {
      {PictureUse::QuestionPicture, "Question pictures"},
      {PictureUse::LevelIcon, "Level icons"},
      {PictureUse::Avatar, "Avatars"}};
  for (const auto& [use, ids] : others) {
    heading(titles.at(use), use, y);
    y += kHeading;
    const auto size = data::drawnSize(use);
    // The width left over is shared out among the cells. Pictures 300 wide go 2880 / 348 = 8 to a
    // row in cells of 360, so each starts 30 into its cell.
    const int cell = kWidth / perRow(use);
    for (std::size_t i = 0; i < ids.size(); ++i)
      drawPicture(ids[i], use, int(i % perRow(use)) * cell + (cell - size.width) / 2,
                  y + int(i / perRow(use)) * (size.height + kLabel + 24));
    y += rowsOf(ids.size(), perRow(use)) * (size.height + kLabel + 24);
  }

  // This does not stop the test, so the sheet is written even when pictures are missing.
  EXPECT_EQ(missing, 0) << "pictures drawn as red squares on " << HALLPASS_PICTURE_SHEET;
  EXPECT_TRUE(sheet.writePng(HALLPASS_PICTURE_SHEET)) << HALLPASS_PICTURE_SHEET;
}

}  // namespace
