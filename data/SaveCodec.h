#pragma once
// The bytes of save files: each record is one stream in the format .NET's binary formatter
// writes, byte for byte what it writes for the same C# classes (auto-properties for UserData
// and UserProfile, plain fields for PersonalityScore, namespaces Vantorel.Models and
// Vantorel.Helpers, library "HallPass, Version=1.0.0.0, Culture=neutral,
// PublicKeyToken=null"), so a C# program can read and write our saves.
//
// Lists are written as a List<T> built by Add from empty would be: capacity 0 when empty,
// else the smallest of 4, 8, 16, ... that holds the count; change counter equal to the
// count. Reading takes any capacity and change counter, and any Int32 for an enumeration
// (repairing values outside it is the store's job).
//
// Each thread that saves or reads keeps one encoder and decoder with their buffers, reused
// from call to call (a few kilobytes, as much as the largest record it has handled needs).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "data/UserData.h"
#include "data/UserProfile.h"

namespace data {

// The bytes are not a save file of the record asked for; what() says what is wrong and at
// which byte.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kSaveLibrary =
    "HallPass, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> encodeUserData(const Vantorel::Models::UserData& record);
std::vector<std::uint8_t> encodeUserProfile(const Vantorel::Models::UserProfile& record);

Vantorel::Models::UserData decodeUserData(const std::uint8_t* bytes, std::size_t size);
Vantorel::Models::UserProfile decodeUserProfile(const std::uint8_t* bytes, std::size_t size);

// The same for a caller that saves or reads profiles again and again: the bytes go into out
// and the record read into record, reusing the storage they hold, so that once both have
// grown to fit nothing is allocated. record is left as it was when the bytes are refused.
void encodeUserProfileInto(const Vantorel::Models::UserProfile& record,
                           std::vector<std::uint8_t>& out);
void decodeUserProfileInto(const std::uint8_t* bytes, std::size_t size,
                           Vantorel::Models::UserProfile& record);

enum class SaveKind { UserData, UserProfile };
// Which record a whole, valid save file holds, by its root class. Throws SaveFormatError.
SaveKind saveKindOf(const std::uint8_t* bytes, std::size_t size);

// The capacity a List<T> reaches when count elements are added to an empty one.
std::int32_t listCapacityFor(std::size_t count);

}  // namespace data
