/*
 * Decodes a binary formatter stream into an Object tree in two passes. The first walks the records
 * in order, checks them against shapes built from the schema, and stores objects, member values
 * and array elements in flat vectors that refer to each other by id or index. The second starts at
 * the root and follows the ids into the output, since a reference may name an object that comes
 * later in the stream. A stream that breaks a rule ends in a FormatError. The vectors and the
 * class records already parsed are kept from one stream to the next, so a reused Decoder allocates
 * less.
 */
#include "platform/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/NrbfFormat.h"
#include "platform/NrbfIdTable.h"

namespace platform::nrbf {

namespace {

using format::BinaryType;
using format::Primitive;
using format::Record;

struct Shape;

// What a member or element must hold.
struct Want {
  enum class Kind { Boolean, Int32, String, Object, Array } kind = Kind::Int32;
  const Shape* shape = nullptr;  // Object: its class; Array: the element class, null for strings
};

// A member is recognised under either of its two names; both are built once here so that parsing
// only compares.
struct Member {
  std::string name;
  std::string backingName;  // as a C# auto-property's field
  Want want;
};

// A class the stream may hold: one of the schema's, an enumeration, or a List`1 of an
// element the schema's lists use.
struct Shape {
  enum class Kind { Class, Enum, List } kind = Kind::Class;
  std::string name;  // Class and Enum: the full name; List: the element's name
  const ClassSpec* classSpec = nullptr;
  std::vector<Member> members;
  const Shape* element = nullptr;  // List: the element class, null for strings
};

// One member value as read: a number (Booleans as 0 or 1) or an object id (0 for null).
struct Cell {
  std::int32_t number = 0;
  std::int32_t id = 0;
};

// The layout one class record declared: its shape and the run of steps giving the order its
// members were written in. A later ClassWithId record borrows it by id.
struct Metadata {
  const Shape* shape = nullptr;
  std::size_t order = 0;  // where in the reader's step list record member 0 is; i follow it
};

// How to read record member i of a class record: the shape member it holds, and that
// member's kind, kept side by side so the loop over a record's members follows no pointers.
struct Step {
  std::uint32_t member = 0;
  Want::Kind kind = Want::Kind::Int32;
};

// A non-null element of an array, one link of the array's chain through the reader's
// element list (arrays written inside an array's elements add theirs in between).
struct Item {
  std::int32_t index = 0;
  std::int32_t id = 0;
  std::uint32_t next = 0;
};
// Item 0 is a valid link, so an empty chain needs a value of its own.
constexpr std::uint32_t kNoItem = static_cast<std::uint32_t>(-1);

// One object of the stream.
struct Node {
  enum class Kind { Class, String, Array } kind = Kind::Class;
  // The second pass moves a node along these. Meeting an InProgress node again means a cycle;
  // meeting a Done one is a shared reference, which is expanded once more.
  enum class State { Unvisited, InProgress, Done } state = State::Unvisited;
  std::uint16_t record = 0;  // its code; wider than a byte, so that storing it aliases nothing
  std::int32_t id = 0;
  std::size_t offset = 0;
  const Shape* shape = nullptr;  // Class
  std::uint32_t cells = 0;       // Class: its first cell in the reader's cells, in member order
  std::string_view text;         // String, in the stream's bytes
  bool strings = false;          // Array: of strings, else of `shape`
  std::int32_t length = 0;       // Array
  std::uint32_t items = 0;       // Array: its non-null elements, in order
  std::uint32_t firstItem = kNoItem, lastItem = kNoItem;
};

// The schema with its names resolved to pointers. There is one shape for each kind and name, so
// the second pass can check an object's class by comparing pointers. The shapes point at the
// schema's ClassSpecs, so the schema must outlive them.
class Shapes {
 public:
  explicit Shapes(const Schema& schema) {
    // The classes all get their shape before any member is added: a list may name an element class
    // that comes later, and shapes_[i] must match schema.classes[i] in the loop below.
    for (const auto& classSpec : schema.classes) {
      Shape& s = shapes_.emplace_back();
      s.kind = Shape::Kind::Class;
      s.name = classSpec.name;
      s.classSpec = &classSpec;
    }
    // By index: the members' enumerations and lists add shapes as they go.
    for (std::size_t i = 0; i < schema.classes.size(); ++i)
      for (const auto& f : shapes_[i].classSpec->fields) addMember(shapes_[i], f.name, wantFor(f));
  }

  // A list is looked up by its element's name, with the element's library cut off:
  // "System.Collections.Generic.List`1[[Game.Item, Lib]]" has the inner text "Game.Item, Lib", the
  // comma is found at 9, and the list of "Game.Item" is returned. Null means the name is not
  // allowed.
  const Shape* byName(std::string_view name) const {
    // The length test leaves at least one character between the prefix and the "]]", so the substr
    // calls below stay in range.
    if (name.size() > format::kListPrefix.size() + 2 &&
        name.substr(0, format::kListPrefix.size()) == format::kListPrefix &&
        name.substr(name.size() - 2) == "]]") {
      const auto inner =
          name.substr(format::kListPrefix.size(), name.size() - format::kListPrefix.size() - 2);
      const auto comma = inner.find(", ");
      // The element must be followed by a library name, though which one makes no difference.
      if (comma == std::string_view::npos || comma + 2 == inner.size()) return nullptr;
      return find(Shape::Kind::List, inner.substr(0, comma));
    }
    if (const Shape* s = find(Shape::Kind::Class, name)) return s;
    return find(Shape::Kind::Enum, name);
  }
  const Shape* classNamed(std::string_view name) const { return find(Shape::Kind::Class, name); }

 private:
  const Shape* find(Shape::Kind kind, std::string_view name) const {
    for (const auto& s : shapes_)
      if (s.kind == kind && s.name == name) return &s;
    return nullptr;
  }
  static void addMember(Shape& s, std::string_view name, Want want) {
    s.members.push_back({std::string(name), format::backingFieldName(name), want});
  }
  // Returns the shape already there or adds an empty one; the caller tells the two apart by
  // whether it has members. Reusing it is what keeps pointer comparison valid.
  Shape& make(Shape::Kind kind, std::string_view name) {
    for (auto& s : shapes_)
      if (s.kind == kind && s.name == name) return s;
    Shape& s = shapes_.emplace_back();
    s.kind = kind;
    s.name = name;
    return s;
  }
  Want wantFor(const Field& f) {
    switch (f.kind) {
      case FieldKind::Boolean:
        return {Want::Kind::Boolean, nullptr};
      case FieldKind::Int32:
        return {Want::Kind::Int32, nullptr};
      case FieldKind::String:
        return {Want::Kind::String, nullptr};
      case FieldKind::Enum: {
        Shape& e = make(Shape::Kind::Enum, f.typeName);
        // An enumeration used by several fields gets its one member only the first time.
        if (e.members.empty()) addMember(e, format::kEnumMember, {Want::Kind::Int32, nullptr});
        return {Want::Kind::Object, &e};
      }
      case FieldKind::List: {
        const Shape* element = f.typeName == kStringClass ? nullptr : classNamed(f.typeName);
        // This is a mistake in the caller's schema, not in a stream, so it is not a FormatError.
        if (f.typeName != kStringClass && !element)
          throw std::invalid_argument("nrbf schema: list element class " + f.typeName +
                                      " is not in the schema");
        Shape& l = make(Shape::Kind::List, f.typeName);
        // resolveList reads these three by position, as cells 0, 1 and 2, so their order here must
        // not change. The stream may still write them in another order.
        if (l.members.empty()) {
          l.element = element;
          addMember(l, format::kListItems, {Want::Kind::Array, element});
          addMember(l, format::kListSize, {Want::Kind::Int32, nullptr});
          addMember(l, format::kListVersion, {Want::Kind::Int32, nullptr});
        }
        return {Want::Kind::Object, &l};
      }
    }
    return {};
  }

  std::deque<Shape> shapes_;  // stable addresses
};

// Names what was expected, for fault texts. An Object want must have a shape; an Array want
// without one is an array of strings.
std::string describeWant(const Want& w) {
  switch (w.kind) {
    case Want::Kind::Boolean:
      return "Boolean";
    case Want::Kind::Int32:
      return "Int32";
    case Want::Kind::String:
      return "String";
    case Want::Kind::Object:
      return w.shape->kind == Shape::Kind::List ? "List`1 of " + w.shape->name : w.shape->name;
    case Want::Kind::Array:
      return (w.shape ? w.shape->name : std::string("String")) + "[]";
  }
  return "?";
}

}  // namespace

// Holds the state of both passes. start() resets what belongs to one stream, so the same Reader
// serves many, one at a time.
class Decoder::Reader {
 public:
  explicit Reader(const Schema& schema) : shapes_(schema) {}

  // Reads all records, then builds the root and what it reaches. The returned spec belongs to the
  // schema. A fault found in the second pass leaves rootOut partly filled.
  const ClassSpec& run(const std::uint8_t* bytes, std::size_t size, Object& rootOut) {
    start(bytes, size);
    const std::int32_t rootId = readHeader();
    for (;;) {
      // The code is peeked at without u8(), so the bounds check has to be made here.
      if (pos_ >= size_) failWith("truncated: the stream ends before its MessageEnd");
      const std::uint8_t code = bytes_[pos_];
      if (code == static_cast<std::uint8_t>(Record::MessageEnd)) {
        enter(code);
        ++pos_;
        break;
      }
      if (code == static_cast<std::uint8_t>(Record::BinaryLibrary)) {
        readLibrary();
        continue;
      }
      // Nulls, references and null runs mean something only inside a class or an array.
      if (!isReferenceable(code)) {
        enter(code);
        failWith("a ", format::recordName(code), " record cannot stand between objects");
      }
      readReferenceable(1);
    }
    // Trailing bytes are refused, so a stream is either used up exactly or rejected.
    if (pos_ != size_) failWith(size_ - pos_, " bytes follow the MessageEnd");

    Node* root = find(rootId);
    // Code 0 and offset 0 place the fault at the header, which named the root.
    if (!root) fail("the header's root object " + std::to_string(rootId) + " is missing", 0, 0);
    // Enumerations and lists are Class nodes too, so the shape's kind is needed to rule them out
    // as a root.
    if (root->kind != Node::Kind::Class || root->shape->kind != Shape::Kind::Class)
      failAt(*root,
             "the root object " + std::to_string(rootId) + " is not one of the schema's classes");
    // The root is not reached through target(), so its charge and its InProgress mark are set
    // here; the mark is what turns a reference back to the root into a cycle fault.
    charge(*root, 1);
    enterNode(*root);
    resolveObject(rootOut, *root, 1);
    root->state = Node::State::Done;
    // Comparing the counts spares the search when all nodes were reached. Otherwise the first
    // unvisited node in stream order is named.
    if (visited_ != nodes_.size())
      for (const Node& node : nodes_)
        if (node.state == Node::State::Unvisited)
          failAtWith(node, "object ", node.id, " is not reachable from the root");
    return *root->shape->classSpec;
  }

 private:
  // --- Bytes ------------------------------------------------------------------------------

  void start(const std::uint8_t* bytes, std::size_t size) {
    bytes_ = bytes;
    size_ = size;
    pos_ = 0;
    record_ = 0;
    start_ = 0;
    // An object is built anew for each reference to it, so a small stream can ask for a huge tree:
    // with eleven objects in a row, each naming the next one twice, the last is built 1024 times.
    // The budget caps this in proportion to the input, and the constant leaves room for short
    // streams.
    budget_ = kExpansionFactor * size + 4096;
    // Clearing keeps the storage. known_ is left as it is: its entries own their bytes and steps
    // and point only into shapes_, so they stay valid for the next stream.
    libraries_.clear();
    metadataIds_.clear();
    metadata_.clear();
    steps_.clear();
    nodeIds_.clear();
    nodes_.clear();
    // Only the count is reset; cells_ keeps its old contents, which readClass overwrites as it
    // claims them.
    cellCount_ = 0;
    items_.clear();
    visited_ = 0;
  }

  [[noreturn, gnu::cold]] void fail(const std::string& reason) const {
    fail(reason, record_, start_);
  }
  // The same with the reason in pieces, put together only when it is raised, so that the
  // paths that check stay small.
  template <class... Pieces>
  [[noreturn, gnu::cold, gnu::noinline]] void failWith(const Pieces&... pieces) const {
    fail(reason(pieces...));
  }
  template <class... Pieces>
  [[noreturn, gnu::cold, gnu::noinline]] static void failAtWith(const Node& node,
                                                                const Pieces&... pieces) {
    failAt(node, reason(pieces...));
  }
  // Joins the pieces in order, text as it stands and numbers in decimal: "library id ", 0 and " is
  // not positive" give "library id 0 is not positive".
  template <class... Pieces>
  static std::string reason(const Pieces&... pieces) {
    std::string out;
    (append(out, pieces), ...);
    return out;
  }
  static void append(std::string& out, std::string_view piece) { out.append(piece); }
  // A uint8_t piece is promoted to int by std::to_string, so a byte of 2 reads "2" and not a
  // control character.
  template <class Number>
  requires std::is_arithmetic_v<Number>
  static void append(std::string& out, Number n) { out.append(std::to_string(n)); }
  [[noreturn, gnu::cold]] static void fail(const std::string& reason, std::uint16_t record,
                                           std::size_t at) {
    throw FormatError(reason, format::recordName(static_cast<std::uint8_t>(record)), at);
  }
  [[noreturn, gnu::cold]] static void failAt(const Node& node, const std::string& reason) {
    fail(reason, node.record, node.offset);
  }
  void enter(std::uint8_t code) {
    record_ = code;
    start_ = pos_;
  }
  // Restores the enclosing record as the place of faults when a nested one is done.
  struct Nested {
    Reader& r;
    std::uint16_t record;
    std::size_t start;
    explicit Nested(Reader& reader) : r(reader), record(reader.record_), start(reader.start_) {}
    // This also runs when a fault unwinds the stack; by then the exception holds its own copy of
    // the record and offset.
    ~Nested() {
      r.record_ = record;
      r.start_ = start;
    }
  };

  // pos_ does not pass size_, so the subtraction cannot wrap, whereas pos_ + n could overflow for
  // a large n.
  [[gnu::always_inline]] void need(std::size_t n) const {
    if (size_ - pos_ < n) truncated(n);
  }
  [[noreturn, gnu::cold]] void truncated(std::size_t n) const {
    fail("truncated: needs " + std::to_string(n) + " more bytes, " + std::to_string(size_ - pos_) +
         " left");
  }
  [[gnu::always_inline]] std::uint8_t u8() {
    need(1);
    return bytes_[pos_++];
  }
  // Puts the number together from little-endian bytes, whatever the machine's byte order or the
  // alignment: 01 02 00 00 gives 1 + 2 * 256 = 513. The top byte is made unsigned first, because
  // shifting it by 24 as an int could overflow.
  [[gnu::always_inline]] std::int32_t i32() {
    need(4);
    const std::uint8_t* at = bytes_ + pos_;
    pos_ += 4;
    return static_cast<std::int32_t>(at[0] | at[1] << 8 | at[2] << 16 |
                                     static_cast<std::uint32_t>(at[3]) << 24);
  }
  // The stream's counts are signed. Refusing negative ones here lets callers widen the result to
  // size_t without it turning into a huge number.
  std::int32_t count(const char* what) {
    const std::int32_t n = i32();
    if (n < 0) failWith(what, " is negative (", n, ")");
    return n;
  }
  // A length-prefixed string, in the stream's bytes.
  std::string_view lps() {
    // Names and texts are mostly shorter than 128 bytes: their length is one byte.
    const std::uint32_t length =
        pos_ < size_ && bytes_[pos_] < 0x80 ? bytes_[pos_++] : multiByteLength();
    // Checked before the view is made, so the view stays inside the stream.
    if (length > size_ - pos_)
      failWith("string of ", length, " bytes, only ", size_ - pos_, " left");
    // The view points into the caller's bytes, which must stay in place until the run ends.
    const std::string_view s(reinterpret_cast<const char*>(bytes_ + pos_), length);
    // validUtf8 runs only for strings with a byte of 0x80 or more, as pure ASCII is valid already.
    if (!ascii(s) && !validUtf8(s)) failWith("string is not valid UTF-8");
    pos_ += length;
    return s;
  }
  // Each byte carries seven bits, lowest group first, and its high bit says that another follows:
  // c8 01 gives 72 + 1 * 128 = 200. At the end of the stream u8() raises the truncation fault.
  std::uint32_t multiByteLength() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint8_t b = u8();
      // Four bytes have given 28 bits, so the fifth may add only three. The test also refuses a
      // fifth byte with its high bit set, which ends the loop at five bytes at the latest.
      if (shift == 28 && b > 0x07) failWith("string length does not fit 31 bits");
      length |= static_cast<std::uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return length;
    }
  }
  // Ors the bytes together and looks at the high bits once, with no branch for each byte.
  static bool ascii(std::string_view s) {
    const auto* at = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    // The overlapping load further down would begin before the start of a string shorter than
    // eight bytes. An empty string counts as ASCII.
    if (n < 8) {
      unsigned bits = 0;
      for (std::size_t i = 0; i < n; ++i) bits |= at[i];
      return bits < 0x80;
    }
    // For 13 bytes the loop takes bytes 0 to 7 and the load after it bytes 5 to 12. Reading some
    // twice does no harm to an or.
    std::uint64_t bits = 0, eight = 0;
    for (std::size_t i = 0; i + 8 <= n; i += 8) {
      // memcpy, because the string may start at any address.
      std::memcpy(&eight, at + i, 8);
      bits |= eight;
    }
    std::memcpy(&eight, at + n - 8, 8);  // the last ones, overlapping
    return !((bits | eight) & 0x8080808080808080u);
  }
  // Accepts only well-formed UTF-8: shortest forms, no surrogates, nothing above 0x10ffff. Runs of
  // ASCII are skipped eight bytes at a time.
  static bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
      if (s.size() - i >= 8) {  // eight ASCII bytes at a time
        std::uint64_t eight;
        std::memcpy(&eight, s.data() + i, 8);
        if (!(eight & 0x8080808080808080u)) {
          i += 8;
          continue;
        }
      }
      // The lead byte gives n, the number of bytes that must follow, and the first bits of the
      // code point. Bytes 0x80 to 0xc1 and 0xf5 up cannot start a character.
      const auto c = static_cast<unsigned char>(s[i]);
      std::size_t n = 0;
      std::uint32_t cp = 0;
      if (c < 0x80) {
        ++i;
        continue;
      } else if (c >= 0xc2 && c < 0xe0) {
        n = 1, cp = c & 0x1f;
      } else if (c >= 0xe0 && c < 0xf0) {
        n = 2, cp = c & 0x0f;
      } else if (c >= 0xf0 && c < 0xf5) {
        n = 3, cp = c & 0x07;
      } else {
        return false;
      }
      // The character takes n + 1 bytes, so exactly n left, lead byte included, is still one too
      // few.
      if (s.size() - i <= n) return false;
      for (std::size_t k = 1; k <= n; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xc0) != 0x80) return false;
        // Each following byte adds six bits: for c3 a9, cp starts as 3 and becomes 3 * 64 + 0x29 =
        // 0xe9.
        cp = (cp << 6) | (t & 0x3f);
      }
      // Refuses code points written longer than needed. Two-byte forms need no test, as the
      // smallest allowed lead byte, 0xc2, already gives 0x80.
      if ((n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10ffff ||
          (cp >= 0xd800 && cp <= 0xdfff))
        return false;
      i += n + 1;
    }
    return true;
  }

  // --- Records ----------------------------------------------------------------------------

  static bool isReferenceable(std::uint8_t code) {
    // These records bring an object id of their own and become nodes. Arrays of primitives or of
    // plain objects are left out, since no schema field can hold one.
    switch (static_cast<Record>(code)) {
      case Record::ClassWithId:
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
      case Record::BinaryObjectString:
      case Record::BinaryArray:
      case Record::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  // Returns the root's id, which can be looked up only after the first pass, when all nodes are
  // known.
  std::int32_t readHeader() {
    // An empty stream has no first byte; 0 is the header's own code, so the truncation that u8()
    // then raises is reported under the header's name.
    enter(size_ ? bytes_[0] : 0);
    if (u8() != static_cast<std::uint8_t>(Record::SerializedStreamHeader))
      fail("the stream does not start with a SerializedStreamHeader");
    // The four numbers are read before any is judged, so a header that is cut short is reported as
    // truncated.
    const std::int32_t root = i32();
    const std::int32_t headers = i32();
    const std::int32_t major = i32();
    const std::int32_t minor = i32();
    // Id 0 means null in the cells, so it can name no object.
    if (root == 0) fail("the root id is 0");
    if (headers != -1) fail("header id " + std::to_string(headers) + ", expected -1 (no headers)");
    if (major != 1 || minor != 0)
      fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
           ", expected 1.0");
    return root;
  }

  void readLibrary() {
    enter(u8());
    const std::int32_t id = i32();
    // The name is read only to step over it and check its encoding; any library name will do.
    lps();
    if (id <= 0) failWith("library id ", id, " is not positive");
    // The table serves as a set here: the stored 0 is not used.
    if (!libraries_.insert(id, 0)) failWith("library id ", id, " appears twice");
  }
  // A library has to be declared before the record that names it, so one look at the table is
  // enough.
  void requireLibrary(std::int32_t id) const {
    if (!libraries_.find(id)) failWith("library ", id, " was not declared before");
  }

  // The new node's index: reading what it holds may add more nodes, moving it.
  std::uint32_t newNode(std::int32_t id, Node::Kind kind) {
    // A cell holding this id would read as null.
    if (id == 0) failWith("object id 0");
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    if (!nodeIds_.insert(id, index)) failWith("object id ", id, " appears twice");
    // The reference is good only until the next node is added, which is why the index is what gets
    // returned.
    Node& node = nodes_.emplace_back();
    node.kind = kind;
    node.record = record_;
    node.id = id;
    node.offset = start_;
    return index;
  }
  // Called in the second pass only, when nodes_ no longer grows, so the pointer stays valid.
  Node* find(std::int32_t id) {
    const std::uint32_t* index = nodeIds_.find(id);
    return index ? &nodes_[*index] : nullptr;
  }

  // Reads one object record and returns its id. It recurses through readClass or readArray and
  // readSlot, so the limit on depth bounds the call stack. The callers have already checked that a
  // byte is left at pos_.
  std::int32_t readReferenceable(int depth) {
    if (depth > kMaxNesting) {
      enter(bytes_[pos_]);
      failWith("records nest deeper than ", kMaxNesting);
    }
    Nested guard(*this);
    const std::uint8_t code = bytes_[pos_];
    enter(code);
    ++pos_;
    switch (static_cast<Record>(code)) {
      case Record::BinaryObjectString: {
        const std::int32_t id = i32();
        const std::uint32_t node = newNode(id, Node::Kind::String);
        // Still a view of the stream; readText makes the copy when the string is used.
        nodes_[node].text = lps();
        return id;
      }
      case Record::BinaryArray:
      case Record::ArraySingleString:
        return readArray(static_cast<Record>(code), depth);
      // The callers let through only codes that isReferenceable accepts, so what remains is a
      // class record.
      default:
        return readClass(static_cast<Record>(code), depth);
    }
  }

  // A non-primitive member value: null, a reference, or a record written in place.
  std::int32_t readSlot(int depth) {
    // Loops because library declarations may stand in front of the value; each one is read and the
    // next record tried.
    for (;;) {
      need(1);
      const std::uint8_t code = bytes_[pos_];
      if (code == static_cast<std::uint8_t>(Record::MemberReference)) {
        Nested guard(*this);
        enter(code);
        ++pos_;
        const std::int32_t id = i32();
        // Only 0 is refused now. Whether the object exists is checked in the second pass, as it
        // may be declared further on.
        if (id == 0) failWith("reference to object 0");
        return id;
      }
      if (code == static_cast<std::uint8_t>(Record::ObjectNull)) {
        ++pos_;
        return 0;
      }
      if (code == static_cast<std::uint8_t>(Record::BinaryLibrary)) {
        Nested guard(*this);
        readLibrary();
        continue;
      }
      // A record written in place becomes a node like the others, and the slot keeps just its id,
      // as if it had been a reference.
      if (isReferenceable(code)) return readReferenceable(depth + 1);
      Nested guard(*this);
      enter(code);
      failWith("a ", format::recordName(code), " record cannot be a member value");
    }
  }

  // A member's type as the stream declares it. primitive is set only for the primitive types,
  // className for the two class types, and library for Class alone.
  struct TypeInfo {
    BinaryType type = BinaryType::Primitive;
    std::uint8_t primitive = 0;
    std::string_view className;
    std::int32_t library = 0;
  };

  static std::string describeType(const TypeInfo& t) {
    switch (t.type) {
      case BinaryType::Primitive:
        return "primitive type " + std::to_string(t.primitive);
      case BinaryType::String:
        return "String";
      case BinaryType::Object:
        return "Object";
      case BinaryType::SystemClass:
        return "system class " + std::string(t.className);
      case BinaryType::Class:
        return "class " + std::string(t.className);
      case BinaryType::ObjectArray:
        return "Object[]";
      case BinaryType::StringArray:
        return "String[]";
      case BinaryType::PrimitiveArray:
        return "primitive array";
    }
    return "?";
  }

  // Tells whether a declared type is the one the schema asks for. A member declared as plain
  // Object matches nothing.
  bool matches(const TypeInfo& t, const Want& w) const {
    switch (w.kind) {
      case Want::Kind::Boolean:
        return t.type == BinaryType::Primitive &&
               t.primitive == static_cast<std::uint8_t>(Primitive::Boolean);
      case Want::Kind::Int32:
        return t.type == BinaryType::Primitive &&
               t.primitive == static_cast<std::uint8_t>(Primitive::Int32);
      case Want::Kind::String:
        return t.type == BinaryType::String;
      case Want::Kind::Object:
        // Both class types are taken for a list, and byName leaves the element's library out of
        // the comparison.
        if (w.shape->kind == Shape::Kind::List)
          return (t.type == BinaryType::SystemClass || t.type == BinaryType::Class) &&
                 shapes_.byName(t.className) == w.shape;
        return t.type == BinaryType::Class && t.className == w.shape->name;
      case Want::Kind::Array:
        if (!w.shape) return t.type == BinaryType::StringArray;
        // Compares with the element's name plus "[]" without building that string: for "Game.Item"
        // the name must be 9 + 2 = 11 characters long.
        return t.type == BinaryType::Class && t.className.size() == w.shape->name.size() + 2 &&
               t.className.substr(0, w.shape->name.size()) == w.shape->name &&
               t.className.substr(w.shape->name.size()) == "[]";
    }
    return false;
  }

  // Reads what follows a type code, which depends on the type: a primitive's code, a class name, a
  // class name with its library id, or nothing. Reading the wrong amount would throw off all that
  // comes after.
  TypeInfo readTypeInfo(BinaryType type) {
    TypeInfo t;
    t.type = type;
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = u8();
        break;
      case BinaryType::SystemClass:
        t.className = lps();
        break;
      case BinaryType::Class:
        t.className = lps();
        t.library = i32();
        requireLibrary(t.library);
        break;
      default:
        break;
    }
    return t;
  }

  // Reads a class record into a node and a run of cells, one for each member of its shape. Objects
  // inside are stored by id and resolved in the second pass.
  std::int32_t readClass(Record code, int depth) {
    const std::int32_t id = i32();
    Metadata meta;
    if (code == Record::ClassWithId) {
      const std::int32_t metaId = i32();
      const std::uint32_t* index = metadataIds_.find(metaId);
      if (!index) failWith("ClassWithId refers to metadata ", metaId, " that was not read before");
      meta = metadata_[*index];
    } else {
      // The metadata is filed under this object's own id, which is how a later ClassWithId finds
      // it.
      meta = readMetadata(code, id);
    }
    // Added before the members are read, so a nested record that repeats this id is caught.
    const std::uint32_t node = newNode(id, Node::Kind::Class);
    // The whole run of cells is claimed before any member is read; the cells of nested objects
    // then come after it and cannot split it.
    const auto cells = static_cast<std::uint32_t>(cellCount_);
    nodes_[node].shape = meta.shape;
    nodes_[node].cells = cells;
    const std::size_t members = meta.shape->members.size();
    // Grows at least twofold, so that many small objects do not each cause a reallocation.
    if (cells_.size() - cellCount_ < members) [[unlikely]]
      cells_.resize(std::max(2 * cells_.size(), cellCount_ + members));
    // The cells may hold values from an earlier stream, and reading a member sets just one of the
    // two fields.
    for (std::size_t m = 0; m < members; ++m) cells_[cells + m] = Cell{};
    cellCount_ += members;
    // By index from here on: records read inside add more steps, nodes and cells.
    for (std::size_t i = 0; i < members; ++i) {
      // Copied, as a nested record may move steps_. If a shape has members A and B and the record
      // lists B first, step 0 has member 1 and the first value goes to cells + 1.
      const Step step = steps_[meta.order + i];
      const std::size_t m = step.member;
      if (step.kind == Want::Kind::Boolean) {
        const std::uint8_t b = u8();
        if (b > 1) failWith("Boolean ", meta.shape->members[m].name, " is ", b, ", not 0 or 1");
        cells_[cells + m].number = b;
      } else if (step.kind == Want::Kind::Int32) {
        cells_[cells + m].number = i32();
      } else {
        // The id is taken before cells_ is indexed, because reading a nested record may move the
        // cells.
        const std::int32_t slot = readSlot(depth);
        cells_[cells + m].id = slot;
      }
    }
    return id;
  }

  // Reads the layout part of a class record, from the class name on, by matching a known record or
  // by parsing. Either way its steps end up in this stream's steps_.
  Metadata readMetadata(Record code, std::int32_t id) {
    const std::size_t from = pos_;
    Metadata meta;
    if (const KnownMetadata* known = recall(code)) {
      pos_ += known->bytes.size();
      // The order is taken before the steps are appended, so it is the index of the first of them.
      meta = {known->shape, steps_.size()};
      steps_.insert(steps_.end(), known->steps.begin(), known->steps.end());
    } else {
      meta = parseMetadata(code);
      remember(code, from, meta);
    }
    // Id 0 is refused as the object's id right after.
    if (id != 0 && !metadataIds_.insert(id, static_cast<std::uint32_t>(metadata_.size())))
      failWith("object id ", id, " appears twice");
    // Pushed after the insert above, which stored the size before the push as this entry's index.
    metadata_.push_back(meta);
    return meta;
  }

  // Streams of one schema repeat the same few class records. A record equal byte for byte
  // to one parsed before, in a stream that declared the libraries it names, reads the same:
  // it is matched instead of parsed again.
  struct KnownMetadata {
    // Part of the match, since the code decides whether types and a library id are expected among
    // the bytes.
    std::uint8_t code = 0;
    std::vector<std::uint8_t> bytes;  // from the class name to the record's end
    const Shape* shape = nullptr;
    std::vector<Step> steps;
    std::vector<std::int32_t> libraries;  // that it names
  };
  static constexpr std::size_t kKnownRecords = 16;
  static constexpr std::size_t kLongestKnown = 4096;  // longer records are parsed every time

  const KnownMetadata* recall(Record code) const {
    for (const KnownMetadata& known : known_) {
      // The length is compared first, so that memcmp stays inside the stream.
      if (known.code != static_cast<std::uint8_t>(code) || size_ - pos_ < known.bytes.size() ||
          std::memcmp(known.bytes.data(), bytes_ + pos_, known.bytes.size()) != 0)
        continue;
      bool declared = true;
      // If a library is not declared in this stream, the record is not taken as known; it is
      // parsed again, and parsing raises the fault.
      for (const std::int32_t library : known.libraries) declared &= !!libraries_.find(library);
      if (declared) return &known;
    }
    return nullptr;
  }
  void remember(Record code, std::size_t from, const Metadata& meta) {
    if (pos_ - from > kLongestKnown) return;
    if (known_.size() < kKnownRecords) known_.emplace_back();
    // The first 16 records fill entries 0 to 15, and the seventeenth takes the place of entry 0.
    KnownMetadata& known = known_[nextKnown_++ % kKnownRecords];  // the oldest goes first
    known.code = static_cast<std::uint8_t>(code);
    // Copied, because the stream's bytes belong to the caller and need not outlive this run.
    known.bytes.assign(bytes_ + from, bytes_ + pos_);
    known.shape = meta.shape;
    // Parsing has just appended this record's steps, so they reach to the end of steps_.
    known.steps.assign(steps_.begin() + static_cast<std::ptrdiff_t>(meta.order), steps_.end());
    known.libraries = named_;
  }

  Metadata parseMetadata(Record code) {
    // Collects the library ids the record names; remember() stores them with it.
    named_.clear();
    const std::string_view name = lps();
    // This is where the allow-list takes effect: a class without a shape ends the run before any
    // of its members is read.
    const Shape* shape = shapes_.byName(name);
    if (!shape) fail("class '" + std::string(name) + "' is not allowed here");
    const std::int32_t n = count("member count");
    if (static_cast<std::size_t>(n) != shape->members.size())
      fail("class '" + std::string(name) + "' has " + std::to_string(n) + " members, expected " +
           std::to_string(shape->members.size()));
    const Metadata meta{shape, steps_.size()};
    // With the count equal to the shape's and repeats refused, each member is known to appear
    // exactly once, in whatever order.
    seen_.assign(shape->members.size(), false);
    for (std::int32_t i = 0; i < n; ++i) {
      const std::string_view member = lps();
      std::size_t m = 0;
      while (m < shape->members.size() && member != shape->members[m].name &&
             member != shape->members[m].backingName)
        ++m;
      if (m == shape->members.size())
        fail("class '" + std::string(name) + "' has no member '" + std::string(member) + "'");
      if (seen_[m])
        fail("member '" + std::string(member) + "' of '" + std::string(name) + "' appears twice");
      seen_[m] = true;
      steps_.push_back({static_cast<std::uint32_t>(m), shape->members[m].want.kind});
    }
    // Records without types skip the check. Their values are read by the kinds the shape asks for.
    const bool typed =
        code == Record::SystemClassWithMembersAndTypes || code == Record::ClassWithMembersAndTypes;
    if (typed) {
      // The stream lists all the type codes first and then the details of each in the same order,
      // hence two loops.
      types_.clear();
      for (std::int32_t i = 0; i < n; ++i) {
        const std::uint8_t t = u8();
        if (t > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
          fail("unknown binary type " + std::to_string(t));
        types_.push_back(static_cast<BinaryType>(t));
      }
      for (std::size_t i = 0; i < types_.size(); ++i) {
        const TypeInfo info = readTypeInfo(types_[i]);
        // Types follow the order of writing, so the step leads from position i to the shape's
        // member.
        const Member& member = shape->members[steps_[meta.order + i].member];
        if (!matches(info, member.want))
          fail("member '" + member.name + "' of '" + std::string(name) + "' is " +
               describeType(info) + ", expected " + describeWant(member.want));
        if (info.type == BinaryType::Class) named_.push_back(info.library);
      }
    }
    // Only these two end with a library id; the system class records have none.
    if (code == Record::ClassWithMembers || code == Record::ClassWithMembersAndTypes) {
      named_.push_back(i32());
      requireLibrary(named_.back());
    }
    return meta;
  }

  // Reads a one-dimensional array of strings or of a schema class. Only the elements that are not
  // null are stored, chained through items_.
  std::int32_t readArray(Record code, int depth) {
    const std::int32_t id = i32();
    bool strings = true;
    const Shape* element = nullptr;
    std::int32_t length = 0;
    // This record has just an id and a length, while a BinaryArray also gives its form, rank and
    // element type.
    if (code == Record::ArraySingleString) {
      length = count("array length");
    } else {
      if (u8() != format::kBinaryArraySingle)
        failWith("only single-dimension arrays from index 0 are allowed");
      const std::int32_t rank = i32();
      if (rank != 1) failWith("array rank ", rank, ", expected 1");
      // The length may far exceed the bytes left, as a null run covers many slots. Nothing is
      // allocated by it here.
      length = count("array length");
      const std::uint8_t type = u8();
      if (type == static_cast<std::uint8_t>(BinaryType::Class)) {
        const TypeInfo info = readTypeInfo(BinaryType::Class);
        element = shapes_.classNamed(info.className);
        if (!element) failWith("array element class '", info.className, "' is not allowed");
        strings = false;
      } else if (type != static_cast<std::uint8_t>(BinaryType::String)) {
        failWith("array elements of binary type ", type, " are not allowed");
      }
    }
    const std::uint32_t node = newNode(id, Node::Kind::Array);
    nodes_[node].strings = strings;
    nodes_[node].shape = element;
    nodes_[node].length = length;
    // The chain of elements is kept here and stored in the node at the end: the loop then
    // does not go through memory for it.
    std::uint32_t items = 0, firstItem = kNoItem, lastItem = kNoItem;
    std::int32_t index = 0;
    // A pass fills one slot, or skips several for a null run.
    while (index < length) {
      need(1);
      const std::uint8_t c = bytes_[pos_];
      std::int32_t nulls = 0;
      if (c == static_cast<std::uint8_t>(Record::ObjectNullMultiple256) ||
          c == static_cast<std::uint8_t>(Record::ObjectNullMultiple)) {
        Nested guard(*this);
        enter(c);
        ++pos_;
        // The two records differ only in the width of their count, one byte or four.
        nulls = c == static_cast<std::uint8_t>(Record::ObjectNullMultiple256) ? u8() : i32();
        if (nulls < 1) failWith("null run of ", nulls);
        // Compared with the slots left, so that index cannot overflow or pass length: at index 3
        // of 8, a run of at most 5 is allowed.
        if (nulls > length - index)
          failWith("null run of ", nulls, " passes the array's end (", length - index,
                   " slots left)");
        index += nulls;
        continue;
      }
      const std::int32_t item = readSlot(depth);
      // A single null only moves the index on. Elements 7, null, 9 leave two items, with indexes 0
      // and 2.
      if (item != 0) {
        const auto link = static_cast<std::uint32_t>(items_.size());
        items_.push_back({index, item, kNoItem});
        (items ? items_[lastItem].next : firstItem) = link;
        lastItem = link;
        ++items;
      }
      ++index;
    }
    nodes_[node].items = items;
    nodes_[node].firstItem = firstItem;
    nodes_[node].lastItem = lastItem;
    return id;
  }

  // --- Values -----------------------------------------------------------------------------

  // Marks a node as being read, counting the nodes reached.
  void enterNode(Node& node) {
    // Adds 1 only on the first visit, so a shared node that is resolved again is not counted
    // twice.
    visited_ += node.state == Node::State::Unvisited;
    node.state = Node::State::InProgress;
  }

  // Takes units from the stream's budget, testing first so that the unsigned subtraction cannot
  // wrap.
  void charge(const Node& node, std::size_t units) {
    if (units > budget_)
      failAtWith(node, "shared references expand beyond ", kExpansionFactor,
                 " values per input byte");
    budget_ -= units;
  }

  [[noreturn, gnu::cold, gnu::noinline]] static void wrongObject(const Node& node, const Want& want,
                                                                 const std::string& is) {
    failAtWith(node, "object ", node.id, " is ", is, ", expected ", describeWant(want));
  }

  // The object a non-null id names, there to be read at that depth, its cost charged.
  [[gnu::always_inline]] Node& target(std::int32_t id, int depth, const Node& from) {
    Node* found = find(id);
    if (!found) failAtWith(from, "reference to missing object ", id);
    Node& node = *found;
    // References can build a chain deeper than the records nest, and this pass recurses along it,
    // so it needs its own limit.
    if (depth > kMaxNesting) failAtWith(node, "references nest deeper than ", kMaxNesting);
    if (node.state == Node::State::InProgress)
      failAtWith(node, "reference cycle through object ", id);
    // A value costs one unit and a text one more for each byte, so a five-byte string costs 6 at
    // each reference to it.
    charge(node, 1 + node.text.size());
    return node;
  }
  [[gnu::always_inline]] void readText(Value& out, Node& node, const Want& want) {
    if (node.kind != Node::Kind::String) wrongObject(node, want, "not a string");
    visited_ += node.state == Node::State::Unvisited;
    // A string holds no references and so needs no InProgress state.
    node.state = Node::State::Done;
    out.setText(node.text);
  }

  // The value of object id into out, keeping the storage out holds.
  void resolve(Value& out, std::int32_t id, const Want& want, int depth, const Node& from) {
    // Only strings and lists may be null; a missing class object or enumeration is a fault of the
    // object that holds it.
    if (id == 0) {
      if (want.kind == Want::Kind::String ||
          (want.kind == Want::Kind::Object && want.shape->kind == Shape::Kind::List))
        return out.setNull();
      failAtWith(from, describeWant(want), " member is null");
    }
    readNode(out, target(id, depth, from), want, depth);
  }
  // The value of a node found for want; the callers that know the id is not 0 come here
  // straight, sparing a call.
  [[gnu::always_inline]] void readNode(Value& out, Node& node, const Want& want, int depth) {
    if (want.kind == Want::Kind::String) return readText(out, node, want);
    if (node.kind != Node::Kind::Class)
      wrongObject(node, want, node.kind == Node::Kind::String ? "a string" : "an array");
    // One shape stands for each class, enumeration or list, so comparing the pointers is a full
    // check of the type.
    if (node.shape != want.shape)
      wrongObject(node, want,
                  node.shape->kind == Shape::Kind::List ? "a List`1 of " + node.shape->name
                                                        : node.shape->name);
    enterNode(node);
    switch (node.shape->kind) {
      case Shape::Kind::Enum:
        // An enumeration's shape has the single member value__, so its number is in the first
        // cell.
        out.setInt32(cells_[node.cells].number);
        break;
      case Shape::Kind::List:
        resolveList(out.setList(), node, depth);
        break;
      case Shape::Kind::Class:
        resolveObject(out.setObject(), node, depth);
        break;
    }
    // Marked Done only after the contents are read, so a later reference to the node is allowed
    // but one from inside it is a cycle.
    node.state = Node::State::Done;
  }

  void resolveObject(Object& out, const Node& node, int depth) {
    // Fields already there are kept, and with them their storage, when the same root is filled
    // again.
    out.fields.resize(node.shape->members.size());
    for (std::size_t m = 0; m < node.shape->members.size(); ++m) {
      const Want& w = node.shape->members[m].want;
      const Cell& cell = cells_[node.cells + m];
      if (w.kind == Want::Kind::Boolean)
        out.fields[m].setBoolean(cell.number != 0);
      else if (w.kind == Want::Kind::Int32)
        out.fields[m].setInt32(cell.number);
      else if (cell.id != 0)
        readNode(out.fields[m], target(cell.id, depth + 1, node), w, depth + 1);
      else
        resolve(out.fields[m], 0, w, depth + 1, node);  // null, where the member allows it
    }
  }

  // Reads a list through its element array. The array is checked in full before out is touched.
  void resolveList(List& out, const Node& list, int depth) {
    // No cells are added in this pass, so the pointer holds through the nested reads.
    const Cell* cells = &cells_[list.cells];  // _items, _size, _version
    const std::int32_t arrayId = cells[0].id;
    const std::int32_t size = cells[1].number;
    if (arrayId == 0) failAtWith(list, "the list has no element array");
    // Looked up directly and not through target(), because the array adds no depth of its own: its
    // elements are read one level below the list.
    Node* found = find(arrayId);
    if (!found) failAtWith(list, "reference to missing object ", arrayId);
    Node& array = *found;
    if (array.kind != Node::Kind::Array || array.strings != (list.shape->element == nullptr) ||
        array.shape != list.shape->element)
      failAtWith(array, "object ", arrayId, " is not the list's element array (",
                 describeWant(list.shape->members[0].want), ")");
    if (array.state == Node::State::InProgress)
      failAtWith(array, "reference cycle through object ", arrayId);
    if (size < 0) failAtWith(list, "list count ", size, " is negative");
    if (size > array.length)
      failAtWith(list, "list count ", size, " exceeds its array's length ", array.length);
    // The chain is in slot order, so element i must sit in slot i. With a count of 3 and items in
    // slots 0 and 2, the second item has index 2 where 1 is due, and element 1 is reported as
    // null.
    std::int32_t i = 0;
    for (std::uint32_t link = array.firstItem; i < static_cast<std::int32_t>(array.items);
         link = items_[link].next, ++i) {
      if (items_[link].index >= size)
        failAtWith(array, "slot ", items_[link].index, " past the list count ", size,
                   " is not null");
      if (items_[link].index != i) failAtWith(array, "list element ", i, " is null");
    }
    // Catches nulls at the end, which the loop cannot see: a count of 3 with items in slots 0 and
    // 1 reports element 2.
    if (array.items != static_cast<std::uint32_t>(size))
      failAtWith(array, "list element ", array.items, " is null");
    charge(array, 1);
    enterNode(array);
    const Want element = list.shape->element ? Want{Want::Kind::Object, list.shape->element}
                                             : Want{Want::Kind::String, nullptr};
    // Sized by the elements present, which now equal the count, and not by the array's length,
    // which the stream can set at will.
    out.items.resize(array.items);
    std::uint32_t link = array.firstItem;
    for (Value& item : out.items) {
      readNode(item, target(items_[link].id, depth + 1, array), element, depth + 1);
      link = items_[link].next;
    }
    array.state = Node::State::Done;
    // The capacity includes the empty slots after the last element.
    out.capacity = array.length;
    out.version = cells[2].number;
  }

  // Fixed once built; known_ and the nodes keep pointers into it.
  const Shapes shapes_;

  // The stream being read.
  const std::uint8_t* bytes_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  std::uint16_t record_ = 0;  // the code of the record read, as in Node
  std::size_t start_ = 0;
  // Units left for the second pass, set by start() and spent by charge().
  std::size_t budget_ = 0;

  // What it declared so far; kept between streams for their storage.
  IdTable libraries_;
  IdTable metadataIds_;  // -> metadata_
  std::vector<Metadata> metadata_;
  std::vector<Step> steps_;  // record member i of a metadata is steps_[order + i]
  IdTable nodeIds_;          // -> nodes_
  std::vector<Node> nodes_;
  std::vector<Cell> cells_;    // each class node's, one after another; the first cellCount_
  std::size_t cellCount_ = 0;  // are this stream's (the rest stay allocated)
  std::vector<Item> items_;
  std::size_t visited_ = 0;  // nodes no longer Unvisited
  // While parsing metadata.
  std::vector<bool> seen_;  // the shape members named so far
  std::vector<BinaryType> types_;
  std::vector<std::int32_t> named_;  // libraries

  // Shared by all streams this Reader reads, unlike the tables above.
  std::vector<KnownMetadata> known_;
  std::size_t nextKnown_ = 0;
};

// Reader is complete only in this file, so the members that create or destroy it are defined here.
Decoder::Decoder(const Schema& schema) : reader_(std::make_unique<Reader>(schema)) {}
Decoder::~Decoder() = default;
Decoder::Decoder(Decoder&&) noexcept = default;
Decoder& Decoder::operator=(Decoder&&) noexcept = default;

// The result points into the schema given to the constructor, so it is valid only as long as that
// schema.
const ClassSpec& Decoder::decode(const std::uint8_t* bytes, std::size_t size, Object& root) {
  return reader_->run(bytes, size, root);
}

Decoded decode(const Schema& schema, const std::uint8_t* bytes, std::size_t size) {
  Decoded out;
  // The Decoder is a temporary, but rootClass points into the schema and so outlives it.
  out.rootClass = &Decoder(schema).decode(bytes, size, out.root);
  return out;
}

}  // namespace platform::nrbf
