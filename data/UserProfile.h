#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "data/PersonalityScore.h"

namespace Vantorel::Models {

// The progress of one playable profile, identified by (ProfileType, Male). A new record is
// all zero with every list absent; the store gives new profiles their starting values.
// The order of PersonalityScores carries no meaning: look entries up by type.
struct UserProfile {
  bool Locked = false;
  std::int32_t LevelIndex = 0;
  std::int32_t ActiveStep = 0;
  bool Male = false;
  Helpers::ProfileType ProfileType = Helpers::ProfileType::Nerd;
  std::optional<std::vector<PersonalityScore>> PersonalityScores;
  std::optional<std::vector<std::string>> CharacterItems;
  std::optional<std::vector<std::string>> PersonlityAwards;

  // The first entry of that type, or null.
  PersonalityScore* score(Helpers::PersonalityType type);
  const PersonalityScore* score(Helpers::PersonalityType type) const;
  bool isSameProfileAs(const UserProfile& other) const {
    return ProfileType == other.ProfileType && Male == other.Male;
  }

  friend bool operator==(const UserProfile&, const UserProfile&) = default;
};

// Diligence 20, Kindness 20, Sociability 20, Punishment 3, in that order, TempScore 0.
std::vector<PersonalityScore> freshScores();

}  // namespace Vantorel::Models
