#pragma once
// The pictures a pack names, where their files are and the size the screens draw them at,
// and the check that every one has its file (docs/content.md, "Pictures").
#include <string>
#include <vector>

namespace data {

class ContentFaults;
class ContentPack;

// What a picture is for decides where and how large it is drawn.
enum class PictureUse {
  Emoji,            // an option of the emoji and find-the-different screens
  QuestionPicture,  // a question's or quiz question's Image
  LevelIcon,        // a chapter's CurrentLevelIcon or NextLevelIcon
  Avatar,           // a profile's sprite in the catalog
};

// A size in the canvas's reference units (720 wide).
struct PictureSize {
  int width = 0, height = 0;
};
// The size the screens draw a picture of that use at; its file should be at least as large.
PictureSize drawnSize(PictureUse use);

// One place of the pack that names a picture.
struct PictureMention {
  std::string id;
  PictureUse use;
  std::string file;     // "chapters/nerd-1.json"
  std::string pointer;  // "/StopPoints/4/Options/0/Emoji"
};
// Every place that names a picture, chapters (in the pack's order) first, then the catalog.
// Empty ids ("no picture") are left out.
std::vector<PictureMention> pictureMentions(const ContentPack& pack);

// The file of a picture id in the pack folder: <dir>/pictures/<id>.png.
std::string picturePath(const std::string& packDir, const std::string& id);

// Adds an error, once per id at its first mention, for a picture id that cannot be a file
// name, one with no file (with the nearest PNG of pictures/ as a suggestion), and one whose
// file is not a PNG. A mention at a place reading already found at fault is passed over.
void checkPictures(const ContentPack& pack, ContentFaults& faults);

}  // namespace data
