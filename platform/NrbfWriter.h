#pragma once
// Writes one object graph as .NET's binary formatter would for the same classes: header,
// the library record, the root class record, then the objects it refers to in the order
// the formatter queues them, and the message end.
//
// Layout, as the formatter does it:
// - ids count up from 1 in the order objects are met: the root is 1, the library 2;
//   references get the next id when the member pointing at them is written, strings when
//   they are written (inline), and each nested enumeration record takes the next number
//   negated.
// - every class record carries its member types; the second and later record of a class
//   name is a ClassWithId pointing at the first one's metadata (enumerations included).
// - a list is a reference to a List`1 record (members _items, _size, _version), whose
//   _items is a reference to a string array (ArraySingleString) or a class array
//   (BinaryArray); class elements are references written after, in queue order.
// - the null slots past a list's count are one null run: ObjectNull for 1,
//   ObjectNullMultiple256 below 256, ObjectNullMultiple from there.
// - every string is its own record; nothing is shared.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Nrbf.h"

namespace platform::nrbf {

// Writes streams of one schema, again and again: its class records are laid out once, and
// the working state is kept between streams, so writing allocates nothing once it has
// grown to fit. The schema must outlive the encoder.
class Encoder {
 public:
  explicit Encoder(const Schema& schema);
  ~Encoder();
  Encoder(Encoder&&) noexcept;
  Encoder& operator=(Encoder&&) noexcept;

  // Replaces out's contents with the stream of root, an instance of rootClass (one of the
  // schema's classes). Throws std::invalid_argument when the values do not fit the class
  // (wrong value kinds, null elements, a capacity below the count).
  void encode(const ClassSpec& rootClass, const Object& root, std::vector<std::uint8_t>& out);

 private:
  class Writer;
  std::unique_ptr<Writer> writer_;
};

// One stream with an encoder of its own.
std::vector<std::uint8_t> encode(const Schema& schema, const ClassSpec& rootClass,
                                 const Object& root);

}  // namespace platform::nrbf
