#pragma once
// Reads a stream .NET's binary formatter wrote (or NrbfWriter), building nothing outside
// the schema.
//
// Taken as .NET may write it: any library name, member names plain or in the C#
// auto-property form ("<Name>k__BackingField") in any order, class records with or without
// member types, libraries declared anywhere before their use, references to objects that
// come before or after, shared strings, inline or referenced objects, element arrays of
// any length with null runs of any length past the list's count, any _version.
//
// Rejected, with the reason, record type and byte offset: anything truncated or trailing
// the message end; records other than the header first; classes, members or member types
// the schema does not have; Booleans other than 0 or 1; malformed UTF-8; ids that are 0 or
// repeat; references to missing objects or metadata; reference cycles; objects the root
// does not reach; null elements inside a list's count or non-null ones past it; nesting
// deeper than kMaxNesting; and graphs whose shared references would expand to more than
// kExpansionFactor values per input byte.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Nrbf.h"

namespace platform::nrbf {

inline constexpr int kMaxNesting = 32;
inline constexpr std::size_t kExpansionFactor = 64;

// Reads streams of one schema, again and again: the schema's classes are looked at once,
// and the working state is kept between streams, so reading allocates nothing once it has
// grown to fit (and the values read into have). The schema must outlive the decoder.
class Decoder {
 public:
  explicit Decoder(const Schema& schema);
  ~Decoder();
  Decoder(Decoder&&) noexcept;
  Decoder& operator=(Decoder&&) noexcept;

  // Reads the stream into root, reusing the storage its values hold, and returns the
  // root's class, one of the schema's. Throws FormatError, leaving root half read.
  const ClassSpec& decode(const std::uint8_t* bytes, std::size_t size, Object& root);

 private:
  class Reader;
  std::unique_ptr<Reader> reader_;
};

struct Decoded {
  const ClassSpec* rootClass = nullptr;  // one of the schema's classes
  Object root;
};

// One stream with a decoder of its own. Throws FormatError.
Decoded decode(const Schema& schema, const std::uint8_t* bytes, std::size_t size);

}  // namespace platform::nrbf
