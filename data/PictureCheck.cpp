/*
 * Walks a pack's chapters and catalog into one flat list of picture mentions, then tests the ids
 * in that list against the pack's pictures folder. The order of the walk matters: an id is tested
 * at the first mention that is not passed over, so that place gets the message. The faults object
 * is both read and written, since places that already hold an error are skipped and new errors are
 * added to it. The tests run from cheap to costly and stop at the first that fails: the characters
 * of the id, then the presence of the file, then its first 24 bytes.
 */
#include "data/PictureCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "data/ContentPack.h"
#include "data/ContentReader.h"

namespace data {

namespace {

using Vantorel::Content::StopPoint;

// Calls itself for the questions under SkipByQuestions and lengthens the JSON pointer on the way
// down, so the second option of the first such question of stop 4 is reported at
// /StopPoints/4/SkipByQuestions/0/Options/1/Emoji.
void mentionStop(const StopPoint& stop, const std::string& file, const std::string& at,
                 std::vector<PictureMention>& out) {
  // The place is written out only for a picture that is there.
  auto add = [&](const platform::Picture& picture, PictureUse use, auto&& pointer) {
    if (!picture.empty()) out.push_back({picture.id, use, file, pointer()});
  };
  add(stop.Image, PictureUse::QuestionPicture, [&] { return at + "/Image"; });
  for (std::size_t i = 0; i < stop.Options.size(); ++i)
    add(stop.Options[i].Emoji, PictureUse::Emoji,
        [&] { return at + "/Options/" + std::to_string(i) + "/Emoji"; });
  for (std::size_t i = 0; i < stop.SkipByQuestions.size(); ++i)
    mentionStop(stop.SkipByQuestions[i], file, at + "/SkipByQuestions/" + std::to_string(i), out);
}

// Ids become file names, so they may not climb out of pictures/ or hide as dot files.
bool isFileNameId(const std::string& id) {
  // front() needs a non-empty id, which holds because pictureMentions leaves empty ids out. The
  // unsigned char parameter keeps isalnum defined for bytes above 127.
  return id.front() != '.' && std::all_of(id.begin(), id.end(), [](unsigned char c) {
           return std::isalnum(c) || c == '-' || c == '_' || c == '.';
         });
}

// A PNG starts with its signature and an IHDR chunk holding a width and height above 0.
bool looksLikePng(const std::string& path) {
  std::array<unsigned char, 24> head{};
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened or holds fewer than 24 bytes fails here, so the header tests
  // below see a full buffer.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
  constexpr std::array<unsigned char, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  const auto dimension = [&](std::size_t at) {
    std::uint32_t value = 0;
    // The most significant byte comes first: the bytes 0, 0, 2, 88 give 2 * 256 + 88 = 600.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | head[i];
    return value;
  };
  return std::equal(kStart.begin(), kStart.end(), head.begin()) && dimension(16) > 0 &&
         dimension(20) > 0;
}

// The ids of the PNG files in the pack's pictures/, for "did you mean".
std::vector<std::string> pictureFileIds(const std::string& packDir) {
  std::vector<std::string> ids;
  // With an error code a missing pictures folder does not throw; the loop is skipped and the list
  // stays empty.
  std::error_code error;
  std::filesystem::directory_iterator it(packDir + "/pictures", error), end;
  for (; !error && it != end; it.increment(error))
    if (it->path().extension() == ".png") ids.push_back(it->path().stem().string());
  // Directory order is unspecified, so sorting keeps the list the same from run to run.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

PictureSize drawnSize(PictureUse use) {
  switch (use) {
    case PictureUse::Emoji:
      return {144, 144};
    case PictureUse::QuestionPicture:
      return {600, 338};
    case PictureUse::LevelIcon:
      return {192, 192};
    case PictureUse::Avatar:
      return {224, 224};
  }
  // Reached only by a value outside the enumeration, which gets 0 by 0. The switch has no default,
  // so a compiler can warn when a new use lacks its size.
  return {};
}

std::vector<PictureMention> pictureMentions(const ContentPack& pack) {
  std::vector<PictureMention> out;
  for (const auto& chapter : pack.chapters) {
    const std::string file = "chapters/" + chapter.AssetName + ".json";
    for (const auto& [picture, field] : {std::pair{&chapter.CurrentLevelIcon, "CurrentLevelIcon"},
                                         std::pair{&chapter.NextLevelIcon, "NextLevelIcon"}})
      if (!picture->empty())
        out.push_back({picture->id, PictureUse::LevelIcon, file, std::string("/") + field});
    for (std::size_t i = 0; i < chapter.StopPoints.size(); ++i)
      mentionStop(chapter.StopPoints[i], file, "/StopPoints/" + std::to_string(i), out);
  }
  for (auto profile : Vantorel::Helpers::kProfileTypes)
    for (bool male : {true, false}) {
      const auto& avatar = pack.look(profile, male).avatar;
      if (!avatar.empty())
        out.push_back({avatar.id, PictureUse::Avatar, "catalog.json",
                       "/Sprites/" + ContentPack::lookName(profile, male)});
    }
  return out;
}

std::string picturePath(const std::string& packDir, const std::string& id) {
  return packDir + "/pictures/" + id + ".png";
}

void checkPictures(const ContentPack& pack, ContentFaults& faults) {
  std::set<std::string> seen;
  std::optional<std::vector<std::string>> files;  // listed at the first missing picture
  for (const PictureMention& mention : pictureMentions(pack)) {
    // A place reading found at fault already has its message.
    if (faults.hasErrorWithin(mention.file, mention.pointer)) continue;
    // An id counts as seen only after the test above, so one whose first mention lies at a faulty
    // place is still checked at its next mention.
    if (!seen.insert(mention.id).second) continue;
    const std::string quoted = "\"" + mention.id + "\"";
    const std::string file = "pictures/" + mention.id + ".png";
    // Taken by is_regular_file so that a file system error does not throw; the picture then counts
    // as having no file.
    std::error_code error;
    if (!isFileNameId(mention.id))
      faults.add(mention.file, mention.pointer,
                 quoted +
                     " cannot be a picture id: an id names a file in pictures/, so it holds "
                     "only letters, digits, '-', '_' and '.' and does not start with '.'");
    else if (!std::filesystem::is_regular_file(picturePath(pack.dir, mention.id), error)) {
      if (!files) files = pictureFileIds(pack.dir);
      faults.add(mention.file, mention.pointer,
                 "the picture " + quoted + " has no file: expected " + file + " in the pack" +
                     didYouMean(mention.id, *files, faults));
    } else if (!looksLikePng(picturePath(pack.dir, mention.id)))
      faults.add(mention.file, mention.pointer,
                 "the picture " + quoted + " is not a PNG: " + file + " does not start as one");
  }
}

}  // namespace data
