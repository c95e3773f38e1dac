#pragma once
// Record and type codes of the stream format, and the names .NET gives the classes it
// supplies itself. Shared by the reader and the writer.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::nrbf::format {

enum class Record : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t { Boolean = 1, Int32 = 8 };

inline constexpr std::uint8_t kBinaryArraySingle = 0;

inline constexpr std::string_view kEnumMember = "value__";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kMscorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// "<Name>k__BackingField", the member name C# gives an auto-property's field.
inline std::string backingFieldName(std::string_view name) {
  return "<" + std::string(name) + ">k__BackingField";
}

// The List`1 class name as .NET writes it: the element's full name and its library.
inline std::string listClassName(std::string_view element, std::string_view library) {
  return std::string(kListPrefix) + std::string(element) + ", " + std::string(library) + "]]";
}

const char* recordName(std::uint8_t code);

}  // namespace platform::nrbf::format
