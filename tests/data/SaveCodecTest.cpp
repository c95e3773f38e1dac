/*
 * Holds the save codec to three promises: a record decodes to what was encoded, the bytes stay
 * those of the kept files, and bad input is refused with an error that says why. The helper
 * functions build profiles that differ in the ways the format must tell apart, such as a list that
 * is absent and one that is empty. The table of profiles serves both the round trip and the test
 * that reuses one buffer and one record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "data/SaveCodec.h"

namespace {

using Vantorel::Helpers::PersonalityType;
using Vantorel::Helpers::ProfileType;
using Vantorel::Models::UserData;
using Vantorel::Models::UserProfile;

UserProfile profileWith(std::optional<std::vector<std::string>> items,
                        std::optional<std::vector<std::string>> awards) {
  UserProfile p;
  p.LevelIndex = 3;
  p.ActiveStep = 12;
  p.Male = true;
  p.ProfileType = ProfileType::Cool;
  p.PersonalityScores = Vantorel::Models::freshScores();
  p.CharacterItems = std::move(items);
  p.PersonlityAwards = std::move(awards);
  return p;
}

struct ProfileCase {
  const char* name;
  UserProfile profile;
};

// Swaps the first and fourth scores, so a codec that put them back in their usual order would
// fail, and adds a negative number.
UserProfile reordered() {
  UserProfile p = profileWith(std::nullopt, std::vector<std::string>{"Kindness"});
  std::swap((*p.PersonalityScores)[0], (*p.PersonalityScores)[3]);
  (*p.PersonalityScores)[1].TempScore = -6;
  return p;
}
// Neither 7 nor -1 is meant to be a named member. The codec must carry the plain number through
// and not refuse or correct it.
UserProfile outOfRange() {
  UserProfile p = profileWith(std::nullopt, std::nullopt);
  p.ProfileType = static_cast<ProfileType>(7);
  (*p.PersonalityScores)[2].PersonalityType = static_cast<PersonalityType>(-1);
  return p;
}

// The order matters to the reuse test, which decodes these rows one after another into the same
// record: "absent lists" right after "items and awards" shows whether old lists are cleared.
const ProfileCase kProfiles[] = {
    {"items and awards",
     profileWith(std::vector<std::string>{"Guitar", "Dog", "Cap", "Rocket_🚀", "Bag"},
                 std::vector<std::string>{"Diligence", "Sociability"})},
    {"absent lists", profileWith(std::nullopt, std::nullopt)},
    {"a record made by its constructor", UserProfile{}},
    {"empty lists", profileWith(std::vector<std::string>{}, std::vector<std::string>{})},
    {"reordered scores", reordered()},
    {"enumeration values outside their members", outOfRange()},
};

class SaveCodecProfiles : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(SaveCodecProfiles, ComeBackFieldForField) {
  const auto bytes = data::encodeUserProfile(GetParam().profile);
  EXPECT_EQ(data::decodeUserProfile(bytes.data(), bytes.size()), GetParam().profile);
  EXPECT_EQ(data::saveKindOf(bytes.data(), bytes.size()), data::SaveKind::UserProfile);
}

INSTANTIATE_TEST_SUITE_P(SaveCodec, SaveCodecProfiles, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // Test names allow only letters, digits and underscores, so "empty
                           // lists" becomes "empty_lists". The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (auto& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(SaveCodec, UserDataComesBackFieldForField) {
  UserData d;
  d.KeyCount = -1;
  d.MoneyAmount = 2147483647;
  d.InAppReviewCompleted = true;
  d.HapticOff = true;
  const auto bytes = data::encodeUserData(d);
  EXPECT_EQ(data::decodeUserData(bytes.data(), bytes.size()), d);
  EXPECT_EQ(data::saveKindOf(bytes.data(), bytes.size()), data::SaveKind::UserData);
}

TEST(SaveCodec, ListsGetTheCapacityAListBuiltByAddReaches) {
  // Capacity starts at 4 with the first element and doubles when full: 5 elements need 8, 17 pass
  // 16 and need 32, and 700 pass 512 and need 1024. An empty list has none.
  const std::pair<std::size_t, std::int32_t> expected[] = {{0, 0}, {1, 4},   {4, 4},
                                                           {5, 8}, {17, 32}, {700, 1024}};
  for (const auto& [count, capacity] : expected)
    EXPECT_EQ(data::listCapacityFor(count), capacity) << count;
}

TEST(SaveCodec, RejectsTheOtherRecordNamingWhatItHolds) {
  const auto user = data::encodeUserData({});
  try {
    data::decodeUserProfile(user.data(), user.size());
    // Reached only if nothing was thrown. FAIL leaves the test by returning, so the catch below
    // does not take it for a format error.
    FAIL() << "a user-data file read as a profile";
  } catch (const data::SaveFormatError& fault) {
    EXPECT_STREQ(
        fault.what(),
        "not a Vantorel.Models.UserProfile save file: it holds a Vantorel.Models.UserData");
  }
  const auto profile = data::encodeUserProfile(profileWith(std::nullopt, std::nullopt));
  EXPECT_THROW(data::decodeUserData(profile.data(), profile.size()), data::SaveFormatError);
}

TEST(SaveCodec, RejectsDamagedBytesSayingWhereTheFaultIs) {
  auto bytes =
      data::encodeUserProfile(profileWith(std::vector<std::string>{"Guitar"}, std::nullopt));
  // Cuts the end and leaves the start whole. saveKindOf must refuse these bytes as well, so
  // recognising the record's name at the front is not enough for it.
  bytes.resize(bytes.size() - 10);
  try {
    data::decodeUserProfile(bytes.data(), bytes.size());
    FAIL() << "a truncated profile decoded";
  } catch (const data::SaveFormatError& fault) {
    const std::string what = fault.what();
    EXPECT_NE(what.find("not a Vantorel.Models.UserProfile save file: truncated"),
              std::string::npos)
        << what;
    EXPECT_NE(what.find(" at byte "), std::string::npos) << what;
  }
  EXPECT_THROW(data::saveKindOf(bytes.data(), bytes.size()), data::SaveFormatError);
}

// Save files as the codec wrote them once (the first four are also byte for byte what
// .NET's formatter writes for the same records): any change to the bytes is a change to
// every player's saves, so it shows here first.
UserProfile referenceProfile() {
  // The ü takes two bytes in UTF-8 and the rocket four, so for these names a length in characters
  // would differ from one in bytes.
  UserProfile p = profileWith(std::vector<std::string>{"Backpack_Red", "Guitar", "Dog",
                                                       "Headphones", "Schulranzen_ü", "Rocket_🚀"},
                              std::vector<std::string>{"Diligence", "Kindness"});
  p.LevelIndex = 2;
  p.ActiveStep = 41;
  (*p.PersonalityScores)[1].TempScore = 4;
  (*p.PersonalityScores)[3].Score = -2;
  return p;
}
UserProfile emptyListsProfile() {
  UserProfile p = referenceProfile();
  // emplace replaces each list by one that is present but empty; reset would make it absent, which
  // is a different record in the file.
  p.PersonalityScores.emplace();
  p.CharacterItems.emplace();
  p.PersonlityAwards.emplace();
  return p;
}
UserProfile longListProfile() {
  UserProfile p = referenceProfile();
  p.Locked = true;
  p.ProfileType = ProfileType::Rich;
  // 70000 does not fit in 16 bits, and the -1 below sets every bit, so a number written too narrow
  // shows up.
  p.LevelIndex = 70000;
  p.ActiveStep = -1;
  p.CharacterItems->push_back(std::string(200, 'x'));  // a length that takes two bytes
  // With the six reference items and the long one this makes 307, a count that no longer fits in
  // one byte.
  for (int i = 0; i < 300; ++i) p.CharacterItems->push_back("Item" + std::to_string(i));
  return p;
}

// A function that returns a value cannot use ASSERT, so a file that will not open is noted as a
// failure and comes back as an empty vector.
std::vector<std::uint8_t> keptSave(const std::string& name) {
  std::ifstream in(std::string(HALLPASS_KEPT_SAVES_DIR) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << "missing " HALLPASS_KEPT_SAVES_DIR "/" << name;
  return {std::istreambuf_iterator<char>(in), {}};
}
void expectSameBytes(const std::vector<std::uint8_t>& ours, const std::vector<std::uint8_t>& kept,
                     const std::string& name) {
  // The form with both ends stops at the shorter sequence. If 100 bytes match the first 100 of
  // 104, the reported position is 100, the length of the shorter one.
  const auto differ = std::mismatch(ours.begin(), ours.end(), kept.begin(), kept.end());
  EXPECT_TRUE(ours == kept) << name << ": we write " << ours.size() << " bytes, the kept file has "
                            << kept.size() << "; they first differ at byte "
                            << (differ.first - ours.begin());
}

// Works in both directions: encoding must give the kept bytes, and the kept bytes must decode to
// the record. The second still tells whether old saves load when the first fails.
TEST(SaveCodec, WritesEveryRecordInTheBytesItAlwaysWrote) {
  const std::pair<const char*, UserProfile> profiles[] = {
      {"reference_profile.save", referenceProfile()},
      {"empty_lists_profile.save", emptyListsProfile()},
      {"absent_lists_profile.save", UserProfile{}},
      {"long_list_profile.save", longListProfile()},
  };
  for (const auto& [name, profile] : profiles) {
    const auto kept = keptSave(name);
    expectSameBytes(data::encodeUserProfile(profile), kept, name);
    EXPECT_EQ(data::decodeUserProfile(kept.data(), kept.size()), profile) << name;
  }
  UserData user;
  // The smallest 32-bit value, written as a difference because 2147483648 by itself does not fit
  // in an int.
  user.KeyCount = -2147483647 - 1;
  user.MoneyAmount = 2147483647;
  user.InAppReviewCompleted = true;
  user.HapticOff = true;
  const auto kept = keptSave("userdata.save");
  expectSameBytes(data::encodeUserData(user), kept, "userdata.save");
  EXPECT_EQ(data::decodeUserData(kept.data(), kept.size()), user);
}

// The forms that reuse what they are given, record after record in one buffer and one
// record: the same bytes, and nothing left of the record before.
TEST(SaveCodec, ReusedBuffersAndRecordsHoldOnlyTheLatestRecord) {
  // Starts with 307 items in the record, so the first decode has to shrink the list and not merely
  // overwrite its front.
  UserProfile record = longListProfile();
  std::vector<std::uint8_t> bytes;
  for (const auto& [name, profile] : kProfiles) {
    data::encodeUserProfileInto(profile, bytes);
    EXPECT_EQ(bytes, data::encodeUserProfile(profile)) << name;
    data::decodeUserProfileInto(bytes.data(), bytes.size(), record);
    EXPECT_EQ(record, profile) << name;
  }
  const UserProfile before = record;
  // Only the last byte is lost, so the fault appears at the very end. A decoder that filled the
  // record as it read would have changed it by then.
  bytes.pop_back();
  EXPECT_THROW(data::decodeUserProfileInto(bytes.data(), bytes.size(), record),
               data::SaveFormatError);
  EXPECT_EQ(record, before) << "a refused file changed the record";
}

}  // namespace
