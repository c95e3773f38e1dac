/*
 * Converts the game's enumerations to text and back through one table of names each. The position
 * of a name in its table is the number of its member, so nameOf indexes the table and valueOf
 * returns the position found. The public functions only pair a type with its table, while isMember
 * and isQuestionKind work on the values themselves.
 */
#include "data/Enums.h"

#include <array>
#include <utility>

namespace Vantorel::Helpers {

namespace {

template <class E, std::size_t N>
std::string nameOf(E value, const std::array<const char*, N>& names) {
  const auto index = static_cast<std::int32_t>(value);
  // The sign is tested before the cast to an unsigned type. A ProfileType of 7 gives "7" and one
  // of -1 gives "-1"; valueOf does not read such numbers back.
  if (index >= 0 && static_cast<std::size_t>(index) < N)
    return names[static_cast<std::size_t>(index)];
  return std::to_string(index);
}

template <class E, std::size_t N>
std::optional<E> valueOf(std::string_view name, const std::array<const char*, N>& names) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

// Each table must follow its enumeration from 0 without gaps. A name too many does not compile,
// but one too few leaves a null pointer at the end, which the compiler accepts.
constexpr std::array<const char*, 4> kPersonality = {"Diligence", "Kindness", "Sociability",
                                                     "Punishment"};
constexpr std::array<const char*, 3> kProfile = {"Nerd", "Cool", "Rich"};
constexpr std::array<const char*, 12> kStop = {
    "Question",         "FireQuestion",     "Chance",          "SchoolClassCompleted",
    "ChapterCompleted", "EmojiQuestion",    "YesNoQuestion",   "GainCharacterItem",
    "SkipByQuestion",   "FindTheDifferent", "WhereIsQuestion", "BullyQuestion"};
constexpr std::array<const char*, 2> kMove = {"Walk", "Run"};
constexpr std::array<const char*, 3> kChance = {"GoBack", "GoForward", "ClaimMoney"};
constexpr std::array<const char*, 2> kMood = {"Angry", "Happy"};

}  // namespace

std::string toString(PersonalityType v) { return nameOf(v, kPersonality); }
std::string toString(ProfileType v) { return nameOf(v, kProfile); }
std::string toString(StopType v) { return nameOf(v, kStop); }
std::string toString(MoveType v) { return nameOf(v, kMove); }
std::string toString(ChanceCardType v) { return nameOf(v, kChance); }
std::string toString(CharacterMood v) { return nameOf(v, kMood); }

std::optional<PersonalityType> parsePersonalityType(std::string_view n) {
  // The type is spelled out because it appears only in the return type, where it cannot be
  // deduced.
  return valueOf<PersonalityType>(n, kPersonality);
}
std::optional<ProfileType> parseProfileType(std::string_view n) {
  return valueOf<ProfileType>(n, kProfile);
}
std::optional<StopType> parseStopType(std::string_view n) { return valueOf<StopType>(n, kStop); }
std::optional<MoveType> parseMoveType(std::string_view n) { return valueOf<MoveType>(n, kMove); }
std::optional<ChanceCardType> parseChanceCardType(std::string_view n) {
  return valueOf<ChanceCardType>(n, kChance);
}

bool isMember(PersonalityType v) {
  // The upper bound is the last member's number, written by hand, so it has to grow with the
  // enumeration.
  return static_cast<std::int32_t>(v) >= 0 && static_cast<std::int32_t>(v) <= 3;
}
bool isMember(ProfileType v) {
  return static_cast<std::int32_t>(v) >= 0 && static_cast<std::int32_t>(v) <= 2;
}

bool isQuestionKind(StopType type) {
  switch (type) {
    case StopType::Question:
    case StopType::FireQuestion:
    case StopType::EmojiQuestion:
    case StopType::YesNoQuestion:
    case StopType::SkipByQuestion:
    case StopType::FindTheDifferent:
    case StopType::WhereIsQuestion:
      return true;
    // BullyQuestion gives false here, as do Chance and any new kind until it is listed above.
    default:
      return false;
  }
}

}  // namespace Vantorel::Helpers
