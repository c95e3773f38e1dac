/*
 * Translates records to and from save file bytes by way of generic nrbf objects. Encoding fills an
 * object's fields by position and hands it to the encoder; decoding lets the decoder fill one,
 * checks the root class and reads the fields back by position. The field order in the schema
 * therefore binds the fill and read functions together. The objects belong to a per-thread codec
 * and are overwritten by later calls, so nothing may rely on their contents between calls. Format
 * errors of the decoder leave here as SaveFormatError.
 */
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

// Built once, on first use, and shared by all threads. A field's place in its list is the index
// used when filling and reading: TempScore is field 2 of a score. Inserting or moving a field here
// means changing those indices on both sides.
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

// The codec's working state, one per thread: an encoder and a decoder with their buffers,
// and the values each record passes through on its way to or from bytes, refilled in place.
struct Codec {
  nrbf::Encoder encoder{schema()};
  nrbf::Decoder decoder{schema()};
  // The lookups are dereferenced unchecked, which holds because the schema registers its classes
  // under these same constants. The references stay valid since the schema is static, and their
  // addresses later identify the class of a decoded root.
  const nrbf::ClassSpec& userDataClass = *schema().find(kUserDataClass);
  const nrbf::ClassSpec& profileClass = *schema().find(kUserProfileClass);
  nrbf::Object userData;
  nrbf::Object profile;
};

Codec& codec() {
  // Being thread-local, the reused buffers and objects need no lock.
  thread_local Codec c;
  return c;
}

// A List built by Add from empty, of count values set after.
nrbf::List& fillList(nrbf::Value& v, std::size_t count) {
  // For 5 elements this sets capacity 8 and version 5; for none, both are 0. The elements still
  // have to be set by the caller.
  nrbf::List& list = v.setList();
  list.items.resize(count);
  list.capacity = listCapacityFor(count);
  list.version = static_cast<std::int32_t>(count);
  return list;
}

void fillStrings(nrbf::Value& v, const std::optional<std::vector<std::string>>& strings) {
  // An absent list is written as null and an empty one as a list of no items, so reading can tell
  // them apart.
  if (!strings) return v.setNull();
  nrbf::List& list = fillList(v, strings->size());
  for (std::size_t i = 0; i < strings->size(); ++i) list.items[i].setText((*strings)[i]);
}

void fillProfile(nrbf::Object& o, const UserProfile& r) {
  // One place per field of the profile class in the schema; after the first call the size no
  // longer changes, so the existing values are refilled.
  o.fields.resize(8);
  o.fields[0].setBoolean(r.Locked);
  o.fields[1].setInt32(r.LevelIndex);
  o.fields[2].setInt32(r.ActiveStep);
  o.fields[3].setBoolean(r.Male);
  // The number is written as it stands, even when it is no member of the enumeration.
  o.fields[4].setInt32(static_cast<std::int32_t>(r.ProfileType));
  if (!r.PersonalityScores) {
    o.fields[5].setNull();
  } else {
    nrbf::List& list = fillList(o.fields[5], r.PersonalityScores->size());
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      const PersonalityScore& s = (*r.PersonalityScores)[i];
      nrbf::Object& score = list.items[i].setObject();
      score.fields.resize(3);
      score.fields[0].setInt32(static_cast<std::int32_t>(s.PersonalityType));
      score.fields[1].setInt32(s.Score);
      score.fields[2].setInt32(s.TempScore);
    }
  }
  fillStrings(o.fields[6], r.CharacterItems);
  fillStrings(o.fields[7], r.PersonlityAwards);
}

// The decoded values follow the schema, so each holds the alternative its field's kind
// has; lists are null only where the record allows absence.
bool boolAt(const nrbf::Object& o, std::size_t i) { return std::get<bool>(o.fields[i].data); }
std::int32_t intAt(const nrbf::Object& o, std::size_t i) {
  return std::get<std::int32_t>(o.fields[i].data);
}
const std::vector<nrbf::Value>& itemsAt(const nrbf::Object& o, std::size_t i) {
  return std::get<nrbf::List>(o.fields[i].data).items;
}

// The texts move out by swapping: the values keep the record's old strings, whose storage
// the next read fills, so neither side allocates once both have grown to fit.
void takeStrings(nrbf::Object& o, std::size_t i, std::optional<std::vector<std::string>>& out) {
  // Absence in the file must clear the record's list, or a reused record would keep the strings of
  // the profile read before.
  if (o.fields[i].isNull()) return out.reset();
  auto& items = std::get<nrbf::List>(o.fields[i].data).items;
  auto& strings = out ? *out : out.emplace();
  strings.resize(items.size());
  for (std::size_t k = 0; k < items.size(); ++k)
    strings[k].swap(std::get<std::string>(items[k].data));
}

// Reads a save file of the class wanted into values.
void decodeRoot(const std::uint8_t* bytes, std::size_t size, const nrbf::ClassSpec& wanted,
                nrbf::Object& values) {
  const nrbf::ClassSpec* root = nullptr;
  try {
    root = &codec().decoder.decode(bytes, size, values);
  } catch (const nrbf::FormatError& fault) {
    throw SaveFormatError("not a " + wanted.name + " save file: " + fault.what());
  }
  // Classes are compared by address, which works because the decoder hands back an entry of the
  // same schema that wanted refers to. By now values has been overwritten even if the file is
  // refused, but the caller's record has not been touched.
  if (root != &wanted)
    throw SaveFormatError("not a " + wanted.name + " save file: it holds a " + root->name);
}

}  // namespace

// Doubles from 4 until the count fits: 4 gives 4, 5 gives 8 and 9 gives 16. Zero is handled apart,
// since an empty list has no storage.
std::int32_t listCapacityFor(std::size_t count) {
  if (count == 0) return 0;
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return static_cast<std::int32_t>(capacity);
}

std::vector<std::uint8_t> encodeUserData(const UserData& r) {
  Codec& c = codec();
  auto& f = c.userData.fields;
  // Six fields in the schema's order; decodeUserData reads them back by the same indices.
  f.resize(6);
  f[0].setInt32(r.KeyCount);
  f[1].setInt32(r.MoneyAmount);
  f[2].setBoolean(r.InAppReviewCompleted);
  f[3].setBoolean(r.SoundOff);
  f[4].setBoolean(r.HapticOff);
  f[5].setBoolean(r.IsGDPRCountry);
  std::vector<std::uint8_t> out;
  c.encoder.encode(c.userDataClass, c.userData, out);
  return out;
}

void encodeUserProfileInto(const UserProfile& r, std::vector<std::uint8_t>& out) {
  Codec& c = codec();
  fillProfile(c.profile, r);
  c.encoder.encode(c.profileClass, c.profile, out);
}

// Encodes into a new vector on each call; repeated saves avoid that allocation through
// encodeUserProfileInto.
std::vector<std::uint8_t> encodeUserProfile(const UserProfile& r) {
  std::vector<std::uint8_t> out;
  encodeUserProfileInto(r, out);
  return out;
}

UserData decodeUserData(const std::uint8_t* bytes, std::size_t size) {
  Codec& c = codec();
  decodeRoot(bytes, size, c.userDataClass, c.userData);
  const nrbf::Object& o = c.userData;
  UserData r;
  r.KeyCount = intAt(o, 0);
  r.MoneyAmount = intAt(o, 1);
  r.InAppReviewCompleted = boolAt(o, 2);
  r.SoundOff = boolAt(o, 3);
  r.HapticOff = boolAt(o, 4);
  r.IsGDPRCountry = boolAt(o, 5);
  return r;
}

void decodeUserProfileInto(const std::uint8_t* bytes, std::size_t size, UserProfile& r) {
  Codec& c = codec();
  // Throws before the first assignment to r, which is what leaves the record unchanged when the
  // bytes are refused.
  decodeRoot(bytes, size, c.profileClass, c.profile);
  nrbf::Object& o = c.profile;
  r.Locked = boolAt(o, 0);
  r.LevelIndex = intAt(o, 1);
  r.ActiveStep = intAt(o, 2);
  r.Male = boolAt(o, 3);
  r.ProfileType = static_cast<Vantorel::Helpers::ProfileType>(intAt(o, 4));
  if (o.fields[5].isNull()) {
    r.PersonalityScores.reset();
  } else {
    const auto& items = itemsAt(o, 5);
    // An existing list is kept and resized, so its storage serves again; an absent one is first
    // created empty.
    auto& scores = r.PersonalityScores ? *r.PersonalityScores : r.PersonalityScores.emplace();
    scores.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto& score = std::get<nrbf::Object>(items[i].data);
      // The braces follow the declaration order of PersonalityScore. Swapping Score and TempScore
      // there would still compile and would exchange the two values here.
      scores[i] = {static_cast<Vantorel::Helpers::PersonalityType>(intAt(score, 0)),
                   intAt(score, 1), intAt(score, 2)};
    }
  }
  // These calls swap the texts out of the codec's object, so from here on it no longer mirrors the
  // file and its lists must not be read again.
  takeStrings(o, 6, r.CharacterItems);
  takeStrings(o, 7, r.PersonlityAwards);
}

UserProfile decodeUserProfile(const std::uint8_t* bytes, std::size_t size) {
  UserProfile r;
  decodeUserProfileInto(bytes, size, r);
  return r;
}

SaveKind saveKindOf(const std::uint8_t* bytes, std::size_t size) {
  Codec& c = codec();
  // The class is not known beforehand, so a local object takes the values and the codec's two
  // objects keep the shape of their own records.
  nrbf::Object values;
  const nrbf::ClassSpec* root = nullptr;
  try {
    root = &c.decoder.decode(bytes, size, values);
  } catch (const nrbf::FormatError& fault) {
    throw SaveFormatError(std::string("not a save file: ") + fault.what());
  }
  if (root == &c.userDataClass) return SaveKind::UserData;
  if (root == &c.profileClass) return SaveKind::UserProfile;
  // A stream that decodes but has another class at its root, such as a lone score, ends here.
  throw SaveFormatError("not a save file: it holds a " + root->name);
}

}  // namespace data
