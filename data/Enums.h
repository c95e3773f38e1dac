#pragma once
// The game's enumerations. Their values are stored in save files and never change; an
// enumeration turned into text is its member's name exactly ("Nerd", "Diligence").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantorel::Helpers {

enum class PersonalityType : std::int32_t {
  Diligence = 0,
  Kindness = 1,
  Sociability = 2,
  Punishment = 3
};
enum class ProfileType : std::int32_t { Nerd = 0, Cool = 1, Rich = 2 };
enum class StopType : std::int32_t {
  Question = 0,
  FireQuestion = 1,
  Chance = 2,
  SchoolClassCompleted = 3,
  ChapterCompleted = 4,
  EmojiQuestion = 5,
  YesNoQuestion = 6,
  GainCharacterItem = 7,
  SkipByQuestion = 8,
  FindTheDifferent = 9,
  WhereIsQuestion = 10,
  BullyQuestion = 11,
};
enum class MoveType : std::int32_t { Walk = 0, Run = 1 };
enum class ChanceCardType : std::int32_t { GoBack = 0, GoForward = 1, ClaimMoney = 2 };
enum class CharacterMood : std::int32_t { Angry = 0, Happy = 1 };
// Declared with the others; nothing in the game uses it.
enum class EventLogParameter : std::int32_t { Index = 0, Title = 1 };

// Member names; a value outside the enumeration gives its number in decimal.
std::string toString(PersonalityType value);
std::string toString(ProfileType value);
std::string toString(StopType value);
std::string toString(MoveType value);
std::string toString(ChanceCardType value);
std::string toString(CharacterMood value);

// The member with that exact name, if any.
std::optional<PersonalityType> parsePersonalityType(std::string_view name);
std::optional<ProfileType> parseProfileType(std::string_view name);
std::optional<StopType> parseStopType(std::string_view name);
std::optional<MoveType> parseMoveType(std::string_view name);
std::optional<ChanceCardType> parseChanceCardType(std::string_view name);

// Whether a stored number is a member of the enumeration.
bool isMember(PersonalityType value);
bool isMember(ProfileType value);

// The question kinds, which the question order number counts.
bool isQuestionKind(StopType type);

inline constexpr PersonalityType kPersonalityTypes[] = {
    PersonalityType::Diligence, PersonalityType::Kindness, PersonalityType::Sociability,
    PersonalityType::Punishment};
inline constexpr ProfileType kProfileTypes[] = {ProfileType::Nerd, ProfileType::Cool,
                                                ProfileType::Rich};

}  // namespace Vantorel::Helpers
