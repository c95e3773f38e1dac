/*
 * Checks the encoder and decoder of .NET's binary object streams against bytes put together by
 * hand, so that neither is measured only against the other. One small schema and one sample box
 * serve the suite: the box exists as bytes, from the record builder, and as an in-memory object,
 * and the two are compared in both directions. Two tables then vary the bytes, one with streams
 * that must still decode, the other with streams that must throw a FormatError for a given reason.
 * Their streams go through the free decode function and through one long-lived decoder that has
 * just read the plain box, so leftover state would show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include "platform/NrbfFormat.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

namespace {

using namespace platform::nrbf;
using format::Record;

// A box with a label, a kind, parts (which hold parts of their own) and tags.
const Schema& boxSchema() {
  // Built on first use and then shared. The class pointers compared in decodeBox and
  // expectSharedDecoderReadsTheBox match because both sides look them up in this one object.
  static const Schema s = [] {
    Schema out;
    out.library = "Lib";
    // The order of these fields is the index the tests use: fields[1] is Count, fields[5] is Tags,
    // and boxObject fills its values in the same order. A field inserted here shifts those indexes
    // and has to be added to box() too.
    out.classes.push_back({"T.Box",
                           {{"On", FieldKind::Boolean, {}},
                            {"Count", FieldKind::Int32, {}},
                            {"Label", FieldKind::String, {}},
                            {"Kind", FieldKind::Enum, "T.Kind"},
                            {"Parts", FieldKind::List, "T.Part"},
                            {"Tags", FieldKind::List, std::string(kStringClass)}},
                           true});
    // T.Part refers to itself through Sub, which is what the nesting and cycle streams are built
    // on. Its closing flag differs from T.Box's, and so do the names in the expected bytes:
    // T.Box's members go out under backing field names, T.Part's plainly as Size and Sub.
    out.classes.push_back(
        {"T.Part", {{"Size", FieldKind::Int32, {}}, {"Sub", FieldKind::List, "T.Part"}}, false});
    return out;
  }();
  return s;
}

const std::string kPartList = format::listClassName("T.Part", "Lib");
const std::string kTagList = format::listClassName(kStringClass, format::kMscorlib);

// Stream bytes written by hand, record by record.
struct Bytes {
  std::vector<std::uint8_t> b;
  // The appenders return the builder, so a record reads as one chain in wire order. They check
  // nothing, which lets the tables below write malformed streams with the same calls.
  Bytes& u8(int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  Bytes& rec(Record r) { return u8(static_cast<int>(r)); }
  Bytes& i32(std::int32_t v) {
    // Least significant byte first. The value passes through an unsigned type so that a negative
    // id shifts as plain bits: -4 becomes fc ff ff ff.
    for (int i = 0; i < 4; ++i)
      u8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff));
    return *this;
  }
  Bytes& str(std::string_view s) {
    // The length goes first, seven bits to a byte with the low group leading and the high bit set
    // while more follow. A length of 1000 is written as e8 07; one below 128 takes a single byte.
    auto n = static_cast<std::uint32_t>(s.size());
    for (; n >= 0x80; n >>= 7) u8(static_cast<int>((n & 0x7f) | 0x80));
    u8(static_cast<int>(n));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& header(std::int32_t root = 1) {
    // After the record byte come the root's object id, the header id and the version 1.0. The
    // rejected streams include one whose header id is 3 instead of -1.
    return rec(Record::SerializedStreamHeader).i32(root).i32(-1).i32(1).i32(0);
  }
  Bytes& library(std::int32_t id, std::string_view name) {
    return rec(Record::BinaryLibrary).i32(id).str(name);
  }
  Bytes& string(std::int32_t id, std::string_view s) {
    return rec(Record::BinaryObjectString).i32(id).str(s);
  }
  Bytes& ref(std::int32_t id) { return rec(Record::MemberReference).i32(id); }
  Bytes& null() { return rec(Record::ObjectNull); }
  Bytes& nulls(int n) {
    // One null is a bare record byte, 2 to 255 take a one-byte count and 256 or more a four-byte
    // count. Zero or a negative number writes nothing, so a full array needs no special case and
    // box() can still be built with an array length of -1.
    if (n == 1) return null();
    if (n > 1 && n < 256) return rec(Record::ObjectNullMultiple256).u8(n);
    if (n >= 256) rec(Record::ObjectNullMultiple).i32(n);
    return *this;
  }
  Bytes& end() { return rec(Record::MessageEnd); }

  // A T.Part record; the first one carries the metadata, later ones point at `first`.
  Bytes& part(std::int32_t id, std::int32_t size, std::int32_t first,
              std::function<void(Bytes&)> sub) {
    // With metadata the record lists the member names, then one type byte per member (0 primitive,
    // 3 system class), then the details those types need: primitive type 8, which is Int32, and
    // the list's class name. The closing 2 is the library id. Without metadata, two ids are
    // enough.
    if (first == id)
      rec(Record::ClassWithMembersAndTypes)
          .i32(id)
          .str("T.Part")
          .i32(2)
          .str("Size")
          .str("Sub")
          .u8(0)
          .u8(3)
          .u8(8)
          .str(kPartList)
          .i32(2);
    else
      rec(Record::ClassWithId).i32(id).i32(first);
    // Member values follow in the order of the metadata, whichever record form came before. The
    // callback must write exactly one value for Sub, or the bytes after it are read as something
    // else.
    i32(size);
    sub(*this);
    return *this;
  }
  Bytes& partArray(std::int32_t id, std::int32_t length) {
    // Array kind 0 with rank 1, the length, then element type 4, a class, with its name and
    // library. The caller must follow up with records that fill exactly that many slots.
    return rec(Record::BinaryArray).i32(id).u8(0).i32(1).i32(length).u8(4).str("T.Part").i32(2);
  }
  Bytes& partList(std::int32_t id, std::int32_t first, std::function<void(Bytes&)> items,
                  std::int32_t size) {
    // A system class record has no library id at its end, unlike the one in part(). The 2 after
    // the array's class name belongs to that member's type.
    if (first == id)
      rec(Record::SystemClassWithMembersAndTypes)
          .i32(id)
          .str(kPartList)
          .i32(3)
          .str("_items")
          .str("_size")
          .str("_version")
          .u8(4)
          .u8(0)
          .u8(0)
          .str("T.Part[]")
          .i32(2)
          .u8(8)
          .u8(8);
    else
      rec(Record::ClassWithId).i32(id).i32(first);
    items(*this);
    // The list's version is written equal to its size, which list() repeats on the object side so
    // that the encoded bytes can match.
    return i32(size).i32(size);
  }
};

// The defaults give the bytes that encoding boxObject() must produce. A test changes single
// options to bend one part of the stream while ids and lengths around it are still worked out for
// it.
struct BoxOptions {
  std::string library = "Lib";
  bool plainNames = false;
  std::uint8_t on = 1;
  // Changes only the type byte in the metadata. Count's value is written as four bytes whatever
  // stands here.
  std::uint8_t countPrimitive = 8;
  std::vector<std::int32_t> parts = {7, 8};
  std::int32_t partsCapacity = 4;
  std::vector<std::string> tags = {"red", "blue"};
  // The array's length, of which the tags fill the front and nulls the rest: two tags in a
  // capacity of 4 leave a run of 2.
  std::int32_t tagsCapacity = 4;
  std::int32_t partSub = 0;  // what each part's Sub refers to; null when 0
};

// A box laid out as .NET's formatter lays it out: root 1, library 2, label 3, kind -4,
// lists 5 and 6, their arrays 7 and 8, then parts and tags numbered on.
Bytes box(const BoxOptions& o = {}) {
  auto name = [&](const char* n) {
    return o.plainNames ? std::string(n) : format::backingFieldName(n);
  };
  Bytes s;
  s.header().library(2, o.library);
  s.rec(Record::ClassWithMembersAndTypes).i32(1).str("T.Box").i32(6);
  for (const char* n : {"On", "Count", "Label", "Kind", "Parts", "Tags"}) s.str(name(n));
  // Six type bytes, one per member, come first; the details follow in the same order. Label is
  // type 1, a string, and has no detail, so Boolean and the Count type are followed directly by
  // T.Kind with its library and the two list names. The last 2 is T.Box's own library.
  s.u8(0)
      .u8(0)
      .u8(1)
      .u8(4)
      .u8(3)
      .u8(3)
      .u8(1)
      .u8(o.countPrimitive)
      .str("T.Kind")
      .i32(2)
      .str(kPartList)
      .str(kTagList)
      .i32(2);
  s.u8(o.on).i32(42).string(3, "box");
  // The enum is a value type, so its record stands in place where the member's value is due, under
  // a negative id. Its one member value__ holds 3, the last number of the chain; the 2 before it
  // is the library.
  s.rec(Record::ClassWithMembersAndTypes)
      .i32(-4)
      .str("T.Kind")
      .i32(1)
      .str("value__")
      .u8(0)
      .u8(8)
      .i32(2)
      .i32(3);
  // Forward references: lists 5 and 6 are written once the box's own record is complete.
  s.ref(5).ref(6);
  const auto partCount = static_cast<std::int32_t>(o.parts.size());
  const auto tagCount = static_cast<std::int32_t>(o.tags.size());
  s.partList(
      5, 5, [](Bytes& b) { b.ref(7); }, partCount);
  // Type 6 is a string array and needs no detail, so only the two Int32 details follow the three
  // type bytes. The list of parts has to name its array class at that point.
  s.rec(Record::SystemClassWithMembersAndTypes)
      .i32(6)
      .str(kTagList)
      .i32(3)
      .str("_items")
      .str("_size")
      .str("_version")
      .u8(6)
      .u8(0)
      .u8(0)
      .u8(8)
      .u8(8)
      .ref(8)
      .i32(tagCount)
      .i32(tagCount);
  s.partArray(7, o.partsCapacity);
  // Parts take the ids from 9 on and tags the ids after them. With two of each, the parts are 9
  // and 10, "red" is 11 and "blue" is 12; several byte patterns in the rejected streams rely on
  // these numbers.
  std::int32_t id = 9;
  for (std::int32_t i = 0; i < partCount; ++i) s.ref(id + i);
  s.nulls(o.partsCapacity - partCount);
  s.rec(Record::ArraySingleString).i32(8).i32(o.tagsCapacity);
  id += partCount;
  // Strings are written inside their array, whereas the parts' array holds references and the
  // parts come after it.
  for (const auto& t : o.tags) s.string(id++, t);
  s.nulls(o.tagsCapacity - tagCount);
  // Ids are counted from 9 again because id has moved on past the tags. Part 9 carries the
  // metadata and the later parts refer to it.
  for (std::int32_t i = 0; i < partCount; ++i)
    s.part(9 + i, o.parts[static_cast<std::size_t>(i)], 9,
           [&](Bytes& b) { o.partSub ? b.ref(o.partSub) : b.null(); });
  return s.end();
}

Value list(std::vector<Value> items, std::int32_t capacity) {
  Value v;
  auto& l = v.data.emplace<List>();
  // The count must be taken before the items are moved out on the next line.
  l.version = static_cast<std::int32_t>(items.size());
  l.items = std::move(items);
  l.capacity = capacity;
  return v;
}
Value part(std::int32_t size) {
  Value v;
  // The second field, Sub, stays a null value, matching the null that box() writes when partSub is
  // 0.
  v.data.emplace<Object>().fields = {int32(size), Value{}};
  return v;
}
Object boxObject() {
  Object o;
  o.fields = {boolean(true),
              int32(42),
              text("box"),
              int32(3),
              list({part(7), part(8)}, 4),
              list({text("red"), text("blue")}, 4)};
  return o;
}

Object decodeBox(const Bytes& s) {
  // The decoded class is compared by address. A mismatch is recorded without stopping, so the
  // caller's own checks still run.
  const auto d = decode(boxSchema(), s.b.data(), s.b.size());
  EXPECT_EQ(d.rootClass, boxSchema().find("T.Box"));
  return d.root;
}
std::vector<std::string> tagsOf(const Object& box) {
  std::vector<std::string> out;
  // std::get throws if the field does not hold a list or an item is not a string, so a wrong type
  // fails the test instead of giving an empty result.
  for (const auto& t : std::get<List>(box.fields[5].data).items)
    out.push_back(std::get<std::string>(t.data));
  return out;
}

TEST(NrbfWriter, LaysAnObjectGraphOutAsDotNetsFormatterDoes) {
  // The expected bytes come from the hand-written builder, so an error shared by encoder and
  // decoder cannot hide here.
  const auto bytes = encode(boxSchema(), *boxSchema().find("T.Box"), boxObject());
  EXPECT_EQ(bytes, box().b);
}

// One encoder for several streams, as the game keeps one: each stream comes out as a fresh
// encoder would write it.
TEST(NrbfWriter, WritesNullRunsPastTheCountInTheShortestRecord) {
  Encoder encoder(boxSchema());
  std::vector<std::uint8_t> bytes;
  // With two tags these capacities leave runs of 1, 5, 256 and 2 nulls; 256 is the first count
  // that no longer fits one byte. Ending on a small stream after the larger ones shows whether
  // anything stays behind in the encoder or in the reused output vector.
  for (int capacity : {3, 7, 258, 4}) {
    Object o = boxObject();
    std::get<List>(o.fields[5].data).capacity = capacity;
    BoxOptions options;
    options.tagsCapacity = capacity;
    encoder.encode(*boxSchema().find("T.Box"), o, bytes);
    EXPECT_EQ(bytes, box(options).b) << capacity;
  }
}

TEST(NrbfReader, ReadsBackWhatTheWriterWrote) {
  const Object original = boxObject();
  const Object read = decodeBox(box());
  EXPECT_TRUE(std::get<bool>(read.fields[0].data));
  EXPECT_EQ(std::get<std::int32_t>(read.fields[1].data), 42);
  EXPECT_EQ(std::get<std::string>(read.fields[2].data), "box");
  EXPECT_EQ(std::get<std::int32_t>(read.fields[3].data), 3);
  const auto& parts = std::get<List>(read.fields[4].data);
  ASSERT_EQ(parts.items.size(), 2u);
  EXPECT_EQ(std::get<std::int32_t>(std::get<Object>(parts.items[1].data).fields[0].data), 8);
  EXPECT_TRUE(std::get<Object>(parts.items[1].data).fields[1].isNull());
  EXPECT_EQ(parts.capacity, 4);
  EXPECT_EQ(tagsOf(read), (std::vector<std::string>{"red", "blue"}));
  // Encoding the result again also covers what the checks above leave out, such as list versions
  // and the capacity of the tags.
  EXPECT_EQ(encode(boxSchema(), *boxSchema().find("T.Box"), read), box().b);
}

// --- What .NET may legally write -----------------------------------------------------------

struct Tolerated {
  const char* name;
  // A function, so the stream is built when its test runs. Count 42 and Kind 3 are the same for
  // the whole table; the tags are given per row.
  std::function<Bytes()> stream;
  std::vector<std::string> tags;
};

const Tolerated kTolerated[] = {
    {"another library name",
     [] {
       BoxOptions o;
       o.library = "SomeGame, Version=3.1.0.0, Culture=neutral, PublicKeyToken=0123456789abcdef";
       return box(o);
     },
     {"red", "blue"}},
    {"plain member names",
     [] {
       BoxOptions o;
       o.plainNames = true;
       return box(o);
     },
     {"red", "blue"}},
    {"a null run of 1",
     [] {
       BoxOptions o;
       o.tagsCapacity = 3;
       return box(o);
     },
     {"red", "blue"}},
    {"a null run of 5",
     [] {
       BoxOptions o;
       o.tagsCapacity = 7;
       return box(o);
     },
     {"red", "blue"}},
    {"a null run of 300",
     [] {
       BoxOptions o;
       // 302 slots less two tags leave 300 nulls, which needs the record with a four-byte count.
       o.tagsCapacity = 302;
       return box(o);
     },
     {"red", "blue"}},
    {"capacity 100 and an empty list",
     [] {
       BoxOptions o;
       o.tags = {};
       // The array's hundred slots are one null run, and the list's own count is 0.
       o.tagsCapacity = 100;
       return box(o);
     },
     {}},
    {"a huge capacity that is all nulls",
     [] {
       BoxOptions o;
       // The 2147483645 nulls after the two tags take one record of five bytes, so the stream
       // stays small. A decoder that reserved memory by the declared length would ask for over two
       // billion slots.
       o.tagsCapacity = 0x7fffffff;
       return box(o);
     },
     {"red", "blue"}},
    {"members in another order, records without member types, a late library, a shared "
     "string and a list written in place",
     [] {
       Bytes s;
       s.header(1).library(2, "Lib");
       // This record form gives names but no types, so the reader has to know from the schema that
       // On takes one byte and Count four.
       s.rec(Record::ClassWithMembers).i32(1).str("T.Box").i32(6);
       for (const char* n : {"Tags", "Kind", "Label", "Count", "On", "Parts"}) s.str(n);
       s.i32(2);
       s.rec(Record::SystemClassWithMembers)
           .i32(6)
           .str(kTagList)
           .i32(3)
           .str("_version")
           .str("_size")
           .str("_items");
       // Values in the order just declared: version 9, size 2, then the array by reference. The
       // version need not equal the size.
       s.i32(9).i32(2).ref(8);
       // A library record stands between two member values, just before the enum that refers to it
       // as 20.
       s.library(20, "Other");
       s.rec(Record::ClassWithMembersAndTypes)
           .i32(-4)
           .str("T.Kind")
           .i32(1)
           .str("value__")
           .u8(0)
           .u8(8)
           .i32(20)
           .i32(3);
       // Label is a reference to string 30, then come Count, On and a null Parts.
       s.ref(30).i32(42).u8(1).null();
       // The first tag refers to the same string 30 as Label, and that string is written only
       // after both references, so they must be resolved later.
       s.rec(Record::ArraySingleString).i32(8).i32(2).ref(30).string(31, "blue");
       s.string(30, "red");
       return s.end();
     },
     {"red", "blue"}},
};

// One decoder for every stream of the suite, as the game keeps one, each time after it read
// the writer's box: what it kept from streams before never changes what it makes of the
// next one.
Decoder& sharedDecoder() {
  static Decoder decoder(boxSchema());
  return decoder;
}
void expectSharedDecoderReadsTheBox() {
  Object read;
  const auto bytes = box().b;
  // decode hands back a reference to the root class, so its address can be compared with the
  // schema's.
  EXPECT_EQ(&sharedDecoder().decode(bytes.data(), bytes.size(), read), boxSchema().find("T.Box"));
  EXPECT_EQ(encode(boxSchema(), *boxSchema().find("T.Box"), read), bytes);
}

class NrbfTolerates : public ::testing::TestWithParam<Tolerated> {};

TEST_P(NrbfTolerates, AndReadsTheSameValues) {
  const auto bytes = GetParam().stream().b;
  expectSharedDecoderReadsTheBox();
  // Starting from a filled box shows whether old values are really replaced: in the row with an
  // empty list, the tags "red" and "blue" must be gone.
  Object shared = boxObject();  // values to be overwritten
  sharedDecoder().decode(bytes.data(), bytes.size(), shared);
  // The same checks run on the result of the free function and on that of the shared decoder.
  for (const Object& box : {decodeBox(Bytes{bytes}), shared}) {
    EXPECT_EQ(std::get<std::int32_t>(box.fields[1].data), 42);
    EXPECT_EQ(std::get<std::int32_t>(box.fields[3].data), 3);
    EXPECT_EQ(tagsOf(box), GetParam().tags);
  }
}

std::string testName(const char* name) {
  std::string n;
  // GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
  // so two rows must differ in more than punctuation. "a null run of 1" becomes a_null_run_of_1.
  for (const char* c = name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Nrbf, NrbfTolerates, ::testing::ValuesIn(kTolerated),
                         [](const auto& info) { return testName(info.param.name); });

// --- What it never writes ------------------------------------------------------------------

// The bytes with the first `from` replaced by `to`.
std::vector<std::uint8_t> replaced(std::vector<std::uint8_t> bytes, std::string_view from,
                                   std::string_view to) {
  // Bytes are compared with chars, so keep the pattern below 0x80: where char is signed, a higher
  // one is negative and matches no byte. The replacement has no such limit.
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  // A fatal assertion cannot be used in a function that returns a value, so the failure is
  // recorded and the bytes go back unchanged.
  EXPECT_NE(at, bytes.end()) << from;
  if (at == bytes.end()) return bytes;
  // Erasing invalidates the iterator, so the position is kept as an index. The two texts may
  // differ in length.
  const auto index = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(bytes.begin() + index, to.begin(), to.end());
  return bytes;
}

// A part whose Sub list holds `inner` as its only element, that many times deep; written
// in place (each record inside the one before) or by reference.
Bytes nestedParts(int depth, bool inPlace) {
  Bytes s;
  s.header().library(2, "Lib");
  s.rec(Record::ClassWithMembersAndTypes).i32(1).str("T.Box").i32(6);
  for (const char* n : {"On", "Count", "Label", "Kind", "Parts", "Tags"}) s.str(n);
  s.u8(0)
      .u8(0)
      .u8(1)
      .u8(4)
      .u8(3)
      .u8(3)
      .u8(1)
      .u8(8)
      .str("T.Kind")
      .i32(2)
      .str(kPartList)
      .str(kTagList)
      .i32(2);
  // The box holds as little as it can: false, 0, null, an enum of 0, and Parts as list 5, where
  // the nesting begins.
  s.u8(0).i32(0).null();
  s.rec(Record::ClassWithMembersAndTypes)
      .i32(-4)
      .str("T.Kind")
      .i32(1)
      .str("value__")
      .u8(0)
      .u8(8)
      .i32(2)
      .i32(0);
  s.ref(5).null();
  std::int32_t id = 5;
  std::function<void(Bytes&, int)> level = [&](Bytes& b, int left) {
    const std::int32_t listId = id, arrayId = id + 1, partId = id + 2;
    // A level takes three ids in a row: list 5, array 6 and part 7, then 8, 9 and 10. They are
    // claimed before recursing because deeper levels advance the same counter. The first level's
    // list 5 and part 7 carry the metadata that the others refer to.
    id += 3;
    b.partList(
        listId, 5,
        [&](Bytes& l) {
          if (!inPlace) return void(l.ref(arrayId));
          l.partArray(arrayId, 1);
          l.part(partId, left, 7, [&](Bytes& p) {
            if (left > 0)
              level(p, left - 1);
            else
              p.null();
          });
        },
        1);
    // In place, the whole depth has been written inside the list record by now. By reference, the
    // array and the part still have to follow as records of their own.
    if (inPlace) return;
    b.partArray(arrayId, 1).ref(partId);
    // The counter already points at the next level's list, which is written right after this part.
    // With depth 20 there are 21 levels of three objects, 63 in a chain, well past the limit of
    // 32.
    b.part(partId, left, 7, [&](Bytes& p) { left > 0 ? p.ref(id) : p.null(); });
    if (left > 0) level(b, left - 1);
  };
  level(s, depth);
  return s.end();
}

struct Hostile {
  const char* name;
  std::function<std::vector<std::uint8_t>()> stream;
  // Has to occur somewhere in the exception's message; the message may say more.
  const char* reason;
};

const Hostile kHostile[] = {
    {"empty", [] { return std::vector<std::uint8_t>{}; }, "truncated"},
    {"truncated",
     [] {
       auto b = box().b;
       // The stream ends with the last part's four-byte Size, a null and the MessageEnd. Cutting
       // three bytes takes the last two records and one byte of Size, hence 4 needed and 3 left.
       b.resize(b.size() - 3);
       return b;
     },
     "truncated: needs 4 more bytes, 3 left"},
    {"missing message end",
     [] {
       auto b = box().b;
       b.pop_back();
       return b;
     },
     "ends before its MessageEnd"},
    {"trailing bytes",
     [] {
       auto b = box().b;
       b.push_back(0);
       return b;
     },
     "1 bytes follow the MessageEnd"},
    {"no header",
     [] {
       auto b = box().b;
       b[0] = 12;
       return b;
     },
     "does not start with a SerializedStreamHeader"},
    {"header asking for headers",
     [] { return Bytes().rec(Record::SerializedStreamHeader).i32(1).i32(3).i32(1).i32(0).end().b; },
     "header id 3"},
    {"wrong record after the header", [] { return Bytes().header().ref(1).end().b; },
     "MemberReference record cannot stand between objects"},
    {"a method call", [] { return Bytes().header().rec(Record::MethodCall).end().b; },
     "MethodCall record cannot stand between objects"},
    {"unknown class", [] { return replaced(box().b, "T.Box", "T.Bax"); },
     "class 'T.Bax' is not allowed"},
    {"unknown member", [] { return replaced(box().b, "<Count>", "<Colnt>"); },
     "'T.Box' has no member '<Colnt>k__BackingField'"},
    {"wrong member type",
     [] {
       BoxOptions o;
       o.countPrimitive = 1;
       return box(o).b;
     },
     "member 'Count' of 'T.Box' is primitive type 1, expected Int32"},
    {"list of the wrong element", [] { return replaced(box().b, "T.Part, Lib", "T.Bart, Lib"); },
     "member 'Parts' of 'T.Box' is system class System.Collections.Generic.List`1[[T.Bart, Lib]]"},
    {"Boolean 2",
     [] {
       BoxOptions o;
       o.on = 2;
       return box(o).b;
     },
     "Boolean On is 2, not 0 or 1"},
    {"huge string length",
     [] {
       // Four groups of seven set bits and a final 7 give 2147483647, the largest length that
       // fits. The single byte left is the MessageEnd.
       return Bytes()
           .header()
           .rec(Record::BinaryObjectString)
           .i32(1)
           .u8(0xff)
           .u8(0xff)
           .u8(0xff)
           .u8(0xff)
           .u8(0x07)
           .end()
           .b;
     },
     "string of 2147483647 bytes, only 1 left"},
    {"string length past 31 bits",
     [] {
       // A final 0f instead of 07 sets bit 31 as well.
       return Bytes()
           .header()
           .rec(Record::BinaryObjectString)
           .i32(1)
           .u8(0xff)
           .u8(0xff)
           .u8(0xff)
           .u8(0xff)
           .u8(0x0f)
           .end()
           .b;
     },
     "string length does not fit 31 bits"},
    {"malformed UTF-8",
     [] {
       // The length stays 4 and c3 opens a two-byte sequence that 28 cannot continue. The literal
       // is split after \x04 because the b of "blue" would otherwise be read as another hex digit.
       return replaced(box().b,
                       "\x04"
                       "blue",
                       "\x04"
                       "bl\xc3\x28");
     },
     "not valid UTF-8"},
    {"negative array length",
     [] {
       BoxOptions o;
       o.tags = {};
       o.tagsCapacity = -1;
       return box(o).b;
     },
     "array length is negative (-1)"},
    {"null run past the array",
     [] {
       auto b = box().b;
       const std::uint8_t run[] = {13, 2};
       auto at = std::search(b.begin(), b.end(), std::begin(run), std::end(run));
       // The pair 13, 2 is the parts array's run of two nulls, with two slots left to fill.
       at[1] = 9;
       return b;
     },
     "null run of 9 passes the array's end"},
    {"null run of 0",
     [] { return replaced(box().b, std::string("\x0d\x02", 2), std::string("\x0d\x00", 2)); },
     "null run of 0"},
    {"reference to a missing id",
     [] {
       auto b = box().b;
       const std::uint8_t ref5[] = {9, 5, 0, 0, 0};
       auto at = std::search(b.begin(), b.end(), std::begin(ref5), std::end(ref5));
       at[1] = 99;
       return b;
     },
     "reference to missing object 99"},
    {"duplicate id",
     [] {
       // The length is passed along because a string made from the bare literal would end at its
       // first zero byte. Only the id changes, from 12 to 11, which "red" already has.
       return replaced(box().b,
                       std::string("\x06\x0c\x00\x00\x00\x04"
                                   "blue",
                                   10),
                       std::string("\x06\x0b\x00\x00\x00\x04"
                                   "blue",
                                   10));
     },
     "object id 11 appears twice"},
    {"metadata not read before",
     [] { return Bytes().header().rec(Record::ClassWithId).i32(1).i32(77).end().b; },
     "ClassWithId refers to metadata 77 that was not read before"},
    {"library not declared",
     [] {
       return replaced(box().b, std::string("\x0c\x02\x00\x00\x00\x03Lib", 9),
                       std::string("\x0c\x07\x00\x00\x00\x03Lib", 9));
     },
     "library 2 was not declared before"},
    {"member count",
     [] { return replaced(box().b, std::string("T.Box\x06", 6), std::string("T.Box\x05", 6)); },
     "class 'T.Box' has 5 members, expected 6"},
    {"null element inside the count",
     [] {
       // The whole ten-byte string record gives way to one null byte, so the array still fills its
       // four slots while the list count stays 2.
       return replaced(box().b,
                       std::string("\x06\x0c\x00\x00\x00\x04"
                                   "blue",
                                   10),
                       "\x0a");
     },
     "list element 1 is null"},
    {"an element past the count",
     [] {
       BoxOptions o;
       o.tags = {"red", "blue"};
       auto b = box(o).b;
       // The pattern is the reference to array 8 and the low byte of the count behind it. With a
       // count of 1, "blue" in slot 1 lies outside the list.
       return replaced(b, std::string("\x09\x08\x00\x00\x00\x02", 6),
                       std::string("\x09\x08\x00\x00\x00\x01", 6));
     },
     "slot 1 past the list count 1 is not null"},
    {"a list count past its array",
     [] {
       BoxOptions o;
       o.tagsCapacity = 2;
       Bytes s = box(o);
       return replaced(s.b, std::string("\x09\x08\x00\x00\x00\x02", 6),
                       std::string("\x09\x08\x00\x00\x00\x03", 6));
     },
     "list count 3 exceeds its array's length 2"},
    {"a string where a part belongs",
     [] {
       // The first slot of the parts array now refers to Label's string instead of part 9.
       return replaced(box().b, std::string("\x09\x09\x00\x00\x00", 5),
                       std::string("\x09\x03\x00\x00\x00", 5));
     },
     "object 3 is a string, expected T.Part"},
    {"root is a string", [] { return Bytes().header(3).string(3, "x").end().b; },
     "root object 3 is not one of the schema's classes"},
    {"unreachable object",
     [] {
       auto b = box().b;
       // The MessageEnd is taken off so that the stray string lands before it, then a new one is
       // added.
       b.pop_back();
       return Bytes{b}.string(50, "stray").end().b;
     },
     "object 50 is not reachable from the root"},
    {"reference cycle",
     [] {
       BoxOptions o;  // each part's Sub is the list that holds it
       // List 5 refers to array 7, that to part 9, and the part back to list 5.
       o.partSub = 5;
       return box(o).b;
     },
     "reference cycle through object 5"},
    {"records nested too deep", [] { return nestedParts(20, true).b; },
     "records nest deeper than 32"},
    {"references nested too deep", [] { return nestedParts(20, false).b; },
     "references nest deeper than 32"},
    {"shared references that expand",
     [] {
       Bytes s;
       s.header().library(2, "Lib");
       s.rec(Record::ClassWithMembers).i32(1).str("T.Box").i32(6);
       for (const char* n : {"On", "Count", "Label", "Kind", "Parts", "Tags"}) s.str(n);
       s.i32(2).u8(0).i32(0).null();
       s.rec(Record::ClassWithMembers).i32(-4).str("T.Kind").i32(1).str("value__").i32(2).i32(0);
       s.null().ref(6);
       s.rec(Record::SystemClassWithMembers)
           .i32(6)
           .str(kTagList)
           .i32(3)
           .str("_items")
           .str("_size")
           .str("_version");
       s.ref(8).i32(2000).i32(0);
       // One string of 1000 characters is used 2000 times. At five bytes a reference the input is
       // a little over 11,000 bytes, yet copied out it would be 2,000,000 characters, over 150 for
       // one byte of input.
       s.rec(Record::ArraySingleString).i32(8).i32(2000).string(9, std::string(1000, 'x'));
       for (int i = 1; i < 2000; ++i) s.ref(9);
       return s.end().b;
     },
     "shared references expand beyond 64 values per input byte"},
};

class NrbfRejects : public ::testing::TestWithParam<Hostile> {};

TEST_P(NrbfRejects, WithItsReasonAndPlace) {
  const auto bytes = GetParam().stream();
  // Keeps the first message so that the shared decoder's can be compared with it in full, byte
  // position included.
  std::string fresh;
  try {
    decode(boxSchema(), bytes.data(), bytes.size());
    ADD_FAILURE() << "decoded without complaint";
  } catch (const FormatError& fault) {
    fresh = fault.what();
    EXPECT_NE(fresh.find(GetParam().reason), std::string::npos) << fresh;
    EXPECT_NE(fresh.find(" at byte "), std::string::npos) << fresh;
    // Equality is allowed: a stream that ends too early can be faulted at its very end, and an
    // empty one has no other position.
    EXPECT_LE(fault.offset(), bytes.size());
  }
  expectSharedDecoderReadsTheBox();
  Object read;
  try {
    sharedDecoder().decode(bytes.data(), bytes.size(), read);
    ADD_FAILURE() << "a decoder that read the box before decoded without complaint";
  } catch (const FormatError& fault) {
    EXPECT_EQ(fault.what(), fresh);
  }
  // A failed decode must leave the decoder usable, so it reads the plain box once more.
  expectSharedDecoderReadsTheBox();
}

INSTANTIATE_TEST_SUITE_P(Nrbf, NrbfRejects, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return testName(info.param.name); });

}  // namespace
