/*
 * Maps a record's code byte to the name that fault texts show for it, through one switch over the
 * Record values.
 */
#include "platform/NrbfFormat.h"

namespace platform::nrbf::format {

const char* recordName(std::uint8_t code) {
  // The byte may match no enumerator, for example 18; the cast is still defined, because Record
  // has a fixed underlying type.
  switch (static_cast<Record>(code)) {
    case Record::SerializedStreamHeader:
      return "SerializedStreamHeader";
    case Record::ClassWithId:
      return "ClassWithId";
    case Record::SystemClassWithMembers:
      return "SystemClassWithMembers";
    case Record::ClassWithMembers:
      return "ClassWithMembers";
    case Record::SystemClassWithMembersAndTypes:
      return "SystemClassWithMembersAndTypes";
    case Record::ClassWithMembersAndTypes:
      return "ClassWithMembersAndTypes";
    case Record::BinaryObjectString:
      return "BinaryObjectString";
    case Record::BinaryArray:
      return "BinaryArray";
    case Record::MemberPrimitiveTyped:
      return "MemberPrimitiveTyped";
    case Record::MemberReference:
      return "MemberReference";
    case Record::ObjectNull:
      return "ObjectNull";
    case Record::MessageEnd:
      return "MessageEnd";
    case Record::BinaryLibrary:
      return "BinaryLibrary";
    case Record::ObjectNullMultiple256:
      return "ObjectNullMultiple256";
    case Record::ObjectNullMultiple:
      return "ObjectNullMultiple";
    case Record::ArraySinglePrimitive:
      return "ArraySinglePrimitive";
    case Record::ArraySingleObject:
      return "ArraySingleObject";
    case Record::ArraySingleString:
      return "ArraySingleString";
    case Record::MethodCall:
      return "MethodCall";
    case Record::MethodReturn:
      return "MethodReturn";
  }
  // Codes without a case, such as 18 to 20, leave the switch and end here. As there is no default
  // label, a compiler can warn when a new Record value gets no case.
  return "unknown record type";
}

}  // namespace platform::nrbf::format
