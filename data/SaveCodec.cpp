#include "data/SaveCodec.h"

#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

namespace data {

namespace {

namespace nrbf = platform::nrbf;
using nrbf::FieldKind;
using Vantorel::Models::PersonalityScore;
using Vantorel::Models::UserData;
using Vantorel::Models::UserProfile;

constexpr const char* kUserDataClass = "Vantorel.Models.UserData";
constexpr const char* kUserProfileClass = "Vantorel.Models.UserProfile";
constexpr const char* kScoreClass = "Vantorel.Models.PersonalityScore";

const nrbf::Schema& schema() {
  static const nrbf::Schema s = [] {
    nrbf::Schema out;
    out.library = kSaveLibrary;
    const std::string text(nrbf::kStringClass);
    out.classes.push_back({kUserDataClass,
                           {{"KeyCount", FieldKind::Int32, {}},
                            {"MoneyAmount", FieldKind::Int32, {}},
                            {"InAppReviewCompleted", FieldKind::Boolean, {}},
                            {"SoundOff", FieldKind::Boolean, {}},
                            {"HapticOff", FieldKind::Boolean, {}},
                            {"IsGDPRCountry", FieldKind::Boolean, {}}},
                           true});
    out.classes.push_back({kUserProfileClass,
                           {{"Locked", FieldKind::Boolean, {}},
                            {"LevelIndex", FieldKind::Int32, {}},
                            {"ActiveStep", FieldKind::Int32, {}},
                            {"Male", FieldKind::Boolean, {}},
                            {"ProfileType", FieldKind::Enum, "Vantorel.Helpers.ProfileType"},
                            {"PersonalityScores", FieldKind::List, kScoreClass},
                            {"CharacterItems", FieldKind::List, text},
                            {"PersonlityAwards", FieldKind::List, text}},
                           true});
    out.classes.push_back(
        {kScoreClass,
         {{"PersonalityType", FieldKind::Enum, "Vantorel.Helpers.PersonalityType"},
          {"Score", FieldKind::Int32, {}},
          {"TempScore", FieldKind::Int32, {}}},
         false});
    return out;
  }();
  return s;
}

nrbf::Value listOf(std::vector<nrbf::Value> items) {
  nrbf::Value v;
  auto& list = v.data.emplace<nrbf::List>();
  list.capacity = listCapacityFor(items.size());
  list.version = static_cast<std::int32_t>(items.size());
  list.items = std::move(items);
  return v;
}

nrbf::Value stringsValue(const std::optional<std::vector<std::string>>& strings) {
  if (!strings) return {};
  std::vector<nrbf::Value> items;
  for (const auto& s : *strings) items.push_back(nrbf::text(s));
  return listOf(std::move(items));
}

nrbf::Value objectValue(nrbf::Object object) {
  nrbf::Value v;
  v.data.emplace<nrbf::Object>(std::move(object));
  return v;
}

// The decoded values follow the schema, so each holds the alternative its field's kind
// has; lists are null only where the record allows absence.
bool boolAt(const nrbf::Object& o, std::size_t i) { return std::get<bool>(o.fields[i].data); }
std::int32_t intAt(const nrbf::Object& o, std::size_t i) {
  return std::get<std::int32_t>(o.fields[i].data);
}

std::optional<std::vector<std::string>> stringsAt(const nrbf::Object& o, std::size_t i) {
  if (o.fields[i].isNull()) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& item : std::get<nrbf::List>(o.fields[i].data).items)
    out.push_back(std::get<std::string>(item.data));
  return out;
}

nrbf::Object decodeRoot(const std::uint8_t* bytes, std::size_t size, const char* wanted) {
  nrbf::Decoded decoded;
  try {
    decoded = nrbf::decode(schema(), bytes, size);
  } catch (const nrbf::FormatError& fault) {
    throw SaveFormatError(std::string("not a ") + wanted + " save file: " + fault.what());
  }
  if (decoded.rootClass->name != wanted)
    throw SaveFormatError(std::string("not a ") + wanted + " save file: it holds a " +
                          decoded.rootClass->name);
  return std::move(decoded.root);
}

}  // namespace

std::int32_t listCapacityFor(std::size_t count) {
  if (count == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return static_cast<std::int32_t>(capacity);
}

std::vector<std::uint8_t> encodeUserData(const UserData& r) {
  nrbf::Object o;
  o.fields = {
      nrbf::int32(r.KeyCount),   nrbf::int32(r.MoneyAmount), nrbf::boolean(r.InAppReviewCompleted),
      nrbf::boolean(r.SoundOff), nrbf::boolean(r.HapticOff), nrbf::boolean(r.IsGDPRCountry)};
  return nrbf::encode(schema(), *schema().find(kUserDataClass), o);
}

std::vector<std::uint8_t> encodeUserProfile(const UserProfile& r) {
  nrbf::Value scores;
  if (r.PersonalityScores) {
    std::vector<nrbf::Value> items;
    for (const PersonalityScore& s : *r.PersonalityScores) {
      nrbf::Object score;
      score.fields = {nrbf::int32(static_cast<std::int32_t>(s.PersonalityType)),
                      nrbf::int32(s.Score), nrbf::int32(s.TempScore)};
      items.push_back(objectValue(std::move(score)));
    }
    scores = listOf(std::move(items));
  }
  nrbf::Object o;
  o.fields.push_back(nrbf::boolean(r.Locked));
  o.fields.push_back(nrbf::int32(r.LevelIndex));
  o.fields.push_back(nrbf::int32(r.ActiveStep));
  o.fields.push_back(nrbf::boolean(r.Male));
  o.fields.push_back(nrbf::int32(static_cast<std::int32_t>(r.ProfileType)));
  o.fields.push_back(std::move(scores));
  o.fields.push_back(stringsValue(r.CharacterItems));
  o.fields.push_back(stringsValue(r.PersonlityAwards));
  return nrbf::encode(schema(), *schema().find(kUserProfileClass), o);
}

UserData decodeUserData(const std::uint8_t* bytes, std::size_t size) {
  const nrbf::Object o = decodeRoot(bytes, size, kUserDataClass);
  UserData r;
  r.KeyCount = intAt(o, 0);
  r.MoneyAmount = intAt(o, 1);
  r.InAppReviewCompleted = boolAt(o, 2);
  r.SoundOff = boolAt(o, 3);
  r.HapticOff = boolAt(o, 4);
  r.IsGDPRCountry = boolAt(o, 5);
  return r;
}

UserProfile decodeUserProfile(const std::uint8_t* bytes, std::size_t size) {
  const nrbf::Object o = decodeRoot(bytes, size, kUserProfileClass);
  UserProfile r;
  r.Locked = boolAt(o, 0);
  r.LevelIndex = intAt(o, 1);
  r.ActiveStep = intAt(o, 2);
  r.Male = boolAt(o, 3);
  r.ProfileType = static_cast<Vantorel::Helpers::ProfileType>(intAt(o, 4));
  if (!o.fields[5].isNull()) {
    r.PersonalityScores.emplace();
    for (const auto& item : std::get<nrbf::List>(o.fields[5].data).items) {
      const auto& score = std::get<nrbf::Object>(item.data);
      r.PersonalityScores->push_back(
          {static_cast<Vantorel::Helpers::PersonalityType>(intAt(score, 0)), intAt(score, 1),
           intAt(score, 2)});
    }
  }
  r.CharacterItems = stringsAt(o, 6);
  r.PersonlityAwards = stringsAt(o, 7);
  return r;
}

SaveKind saveKindOf(const std::uint8_t* bytes, std::size_t size) {
  try {
    const auto decoded = nrbf::decode(schema(), bytes, size);
    if (decoded.rootClass->name == kUserDataClass) return SaveKind::UserData;
    if (decoded.rootClass->name == kUserProfileClass) return SaveKind::UserProfile;
    throw SaveFormatError("not a save file: it holds a " + decoded.rootClass->name);
  } catch (const nrbf::FormatError& fault) {
    throw SaveFormatError(std::string("not a save file: ") + fault.what());
  }
}

}  // namespace data
