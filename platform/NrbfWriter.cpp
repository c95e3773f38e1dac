#include "platform/NrbfWriter.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/NrbfFormat.h"

namespace platform::nrbf {

namespace {

using format::BinaryType;
using format::Primitive;
using format::Record;

// The root takes the first id and the library the next, so every class record names
// library 2.
constexpr std::int32_t kLibraryId = 2;

// The longest 7-bit-per-byte length prefix of a string.
constexpr std::size_t kLengthBytes = 5;

// Writes into room reserved beforehand, through a pointer the compiler keeps in a register:
// appending byte by byte to a buffer would make it reload the buffer's bounds after every
// store, since a byte store may alias anything.
struct Put {
  std::uint8_t* at;

  Put& byte(std::uint8_t b) {
    *at++ = b;
    return *this;
  }
  Put& byte(Record r) { return byte(static_cast<std::uint8_t>(r)); }
  Put& int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const std::uint8_t little[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                    static_cast<std::uint8_t>(u >> 16),
                                    static_cast<std::uint8_t>(u >> 24)};
    std::memcpy(at, little, 4);  // one store where the host is little-endian
    at += 4;
    return *this;
  }
  Put& raw(const std::uint8_t* bytes, std::size_t n) {
    if (n) std::memcpy(at, bytes, n);
    at += n;
    return *this;
  }
  // The byte count 7 bits at a time, low bits first, then the bytes; at most
  // kLengthBytes + s.size() of them.
  Put& string(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    while (length >= 0x80) {
      byte(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    return raw(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  }
};

// Bytes appended to a buffer that keeps its size between streams.
class Bytes {
 public:
  void clear() { size_ = 0; }
  std::size_t size() const { return size_; }
  const std::uint8_t* data() const { return buffer_.data(); }

  // Room for up to n more bytes, to be written through the Put and then committed.
  Put reserve(std::size_t n) {
    if (buffer_.size() - size_ < n) grow(n);
    return Put{buffer_.data() + size_};
  }
  void commit(const Put& put) { size_ = static_cast<std::size_t>(put.at - buffer_.data()); }

  void byte(std::uint8_t b) { commit(reserve(1).byte(b)); }
  void byte(Record r) { byte(static_cast<std::uint8_t>(r)); }
  void int32(std::int32_t v) { commit(reserve(4).int32(v)); }
  void raw(const std::uint8_t* bytes, std::size_t n) { commit(reserve(n).raw(bytes, n)); }
  void string(std::string_view s) { commit(reserve(kLengthBytes + s.size()).string(s)); }

 private:
  [[gnu::noinline]] void grow(std::size_t n) {
    buffer_.resize(std::max(2 * buffer_.size(), size_ + n));
  }

  std::vector<std::uint8_t> buffer_;
  std::size_t size_ = 0;
};

// A class record as the formatter writes it the first time: its record type, then, after
// the object id, the rest. Records of one class name share a slot, which holds the id of
// the first one written.
struct ClassRecord {
  Record type;
  std::vector<std::uint8_t> rest;
  std::size_t slot;
};

struct ClassPlan;

struct FieldPlan {
  const Field* field = nullptr;
  FieldKind kind = FieldKind::Int32;   // the field's, at hand
  std::size_t record = 0;              // Enum: the enumeration's record; List: the List`1's
  bool strings = false;                // List: of strings
  const ClassPlan* element = nullptr;  // List of classes: the element, null when not in the schema
};

struct ClassPlan {
  const ClassSpec* classSpec = nullptr;
  std::size_t record = 0;
  std::vector<FieldPlan> fields;
  // The most an instance writes past its record head, strings aside: the room reserved
  // for its fields at once.
  std::size_t fieldBytes = 0;
};

// One queued object: a class instance, a List`1 record or the element array of one.
struct Pending {
  enum class Kind { Object, List, Array } kind;
  std::int32_t id;
  const ClassPlan* plan = nullptr;   // Object
  const Object* object = nullptr;    // Object
  const FieldPlan* field = nullptr;  // List and Array
  const List* list = nullptr;        // List and Array
};

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
const std::string kNoName;

}  // namespace

class Encoder::Writer {
 public:
  explicit Writer(const Schema& schema) : schema_(schema), plans_(schema.classes.size()) {
    for (std::size_t c = 0; c < plans_.size(); ++c) {
      const ClassSpec& classSpec = schema.classes[c];
      ClassPlan& plan = plans_[c];
      plan.classSpec = &classSpec;
      std::vector<std::string> names;
      std::vector<MemberType> types;
      for (const Field& f : classSpec.fields) {
        names.push_back(classSpec.autoProperties ? format::backingFieldName(f.name) : f.name);
        types.push_back(typeOf(f));
        plan.fields.push_back(planField(f));
      }
      plan.record = addRecord(Record::ClassWithMembersAndTypes, classSpec.name, names, types);
    }
    for (ClassPlan& plan : plans_)
      for (const FieldPlan& f : plan.fields) plan.fieldBytes += mostBytes(f);
    slotIds_.resize(slots_.size());
    emptyArrayIds_.resize(records_.size());
  }

  void run(const ClassSpec& rootClass, const Object& root, std::vector<std::uint8_t>& out) {
    const ClassPlan& plan = planOf(rootClass);
    out_.clear();
    nextId_ = 1;
    std::fill(slotIds_.begin(), slotIds_.end(), 0);
    std::fill(emptyArrayIds_.begin(), emptyArrayIds_.end(), 0);
    lastEmptyArray_ = kNone;
    queue_.clear();

    const std::int32_t rootId = fresh();
    out_.byte(Record::SerializedStreamHeader);
    out_.int32(rootId);
    out_.int32(-1);  // no headers
    out_.int32(1);
    out_.int32(0);
    out_.byte(Record::BinaryLibrary);
    out_.int32(fresh());
    out_.string(schema_.library);
    queue_.push_back({Pending::Kind::Object, rootId, &plan, &root});
    for (std::size_t next = 0; next < queue_.size(); ++next) {
      const Pending p = queue_[next];  // a copy: writing it queues more
      switch (p.kind) {
        case Pending::Kind::Object:
          writeObject(p.id, *p.plan, *p.object);
          break;
        case Pending::Kind::List:
          writeList(p.id, *p.field, *p.list);
          break;
        case Pending::Kind::Array:
          writeArray(p.id, *p.field, *p.list);
          break;
      }
    }
    out_.byte(Record::MessageEnd);
    out.assign(out_.data(), out_.data() + out_.size());
  }

 private:
  struct MemberType {
    BinaryType type;
    Primitive primitive = Primitive::Int32;
    std::string className;  // Class and SystemClass
  };

  // --- The schema, laid out once ----------------------------------------------------------

  std::string listName(const Field& field) const {
    const bool strings = field.typeName == kStringClass;
    return format::listClassName(field.typeName,
                                 strings ? format::kMscorlib : std::string_view(schema_.library));
  }
  MemberType typeOf(const Field& field) const {
    switch (field.kind) {
      case FieldKind::Boolean:
        return {BinaryType::Primitive, Primitive::Boolean, {}};
      case FieldKind::Int32:
        return {BinaryType::Primitive, Primitive::Int32, {}};
      case FieldKind::String:
        return {BinaryType::String, Primitive::Int32, {}};
      case FieldKind::Enum:
        return {BinaryType::Class, Primitive::Int32, field.typeName};
      case FieldKind::List:
        return {BinaryType::SystemClass, Primitive::Int32, listName(field)};
    }
    return {};
  }

  FieldPlan planField(const Field& f) {
    FieldPlan plan;
    plan.field = &f;
    plan.kind = f.kind;
    if (f.kind == FieldKind::Enum) {
      plan.record = recordOnce(enumRecords_, f.typeName, [&] {
        return addRecord(Record::ClassWithMembersAndTypes, f.typeName,
                         {std::string(format::kEnumMember)},
                         {{BinaryType::Primitive, Primitive::Int32, {}}});
      });
    } else if (f.kind == FieldKind::List) {
      plan.strings = f.typeName == kStringClass;
      if (const ClassSpec* element = plan.strings ? nullptr : schema_.find(f.typeName))
        plan.element = &plans_[static_cast<std::size_t>(element - schema_.classes.data())];
      const std::string name = listName(f);
      plan.record = recordOnce(listRecords_, name, [&] {
        const MemberType items =
            plan.strings ? MemberType{BinaryType::StringArray, Primitive::Int32, {}}
                         : MemberType{BinaryType::Class, Primitive::Int32, f.typeName + "[]"};
        return addRecord(Record::SystemClassWithMembersAndTypes, name,
                         {std::string(format::kListItems), std::string(format::kListSize),
                          std::string(format::kListVersion)},
                         {items,
                          {BinaryType::Primitive, Primitive::Int32, {}},
                          {BinaryType::Primitive, Primitive::Int32, {}}});
      });
    }
    return plan;
  }

  template <class Make>
  static std::size_t recordOnce(std::map<std::string, std::size_t>& made, const std::string& name,
                                Make make) {
    const auto seen = made.find(name);
    if (seen != made.end()) return seen->second;
    const std::size_t record = make();
    made.emplace(name, record);
    return record;
  }

  std::size_t addRecord(Record type, const std::string& name, const std::vector<std::string>& names,
                        const std::vector<MemberType>& types) {
    Bytes rest;
    rest.string(name);
    rest.int32(static_cast<std::int32_t>(names.size()));
    for (const auto& n : names) rest.string(n);
    for (const auto& t : types) rest.byte(static_cast<std::uint8_t>(t.type));
    for (const auto& t : types) {
      if (t.type == BinaryType::Primitive) rest.byte(static_cast<std::uint8_t>(t.primitive));
      if (t.type == BinaryType::SystemClass) rest.string(t.className);
      if (t.type == BinaryType::Class) {
        rest.string(t.className);
        rest.int32(kLibraryId);
      }
    }
    if (type == Record::ClassWithMembersAndTypes) rest.int32(kLibraryId);
    const std::size_t slot = slots_.try_emplace(name, slots_.size()).first->second;
    records_.push_back({type, {rest.data(), rest.data() + rest.size()}, slot});
    return records_.size() - 1;
  }

  const ClassPlan& planOf(const ClassSpec& rootClass) const {
    for (const ClassPlan& plan : plans_)
      if (plan.classSpec == &rootClass) return plan;
    fail(rootClass.name, "the root class is not one of the schema's classes");
  }

  // --- Writing ----------------------------------------------------------------------------

  [[noreturn, gnu::cold]] static void fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument("nrbf encode: " + where + ": " + what);
  }
  // The value as a T, or a fault naming where it sits: owner, join and name spelled out.
  template <class T>
  static const T& expect(const Value& value, const std::string& owner, const char* join,
                         const std::string& name, const char* kind) {
    const T* held = std::get_if<T>(&value.data);
    if (!held) [[unlikely]]
      wrongValue(owner, join, name, kind);
    return *held;
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void wrongValue(const std::string& owner,
                                                                const char* join,
                                                                const std::string& name,
                                                                const char* kind) {
    fail(owner + join + name, std::string("expected ") + kind);
  }

  // The most bytes a record head takes: a ClassWithId, or the record in full.
  std::size_t headBytes(std::size_t record) const {
    return std::max<std::size_t>(9, 5 + records_[record].rest.size());
  }
  // The most a field writes in its object, strings aside.
  std::size_t mostBytes(const FieldPlan& f) const {
    switch (f.kind) {
      case FieldKind::Boolean:
      case FieldKind::String:  // null; a string reserves its own room
        return 1;
      case FieldKind::Int32:
        return 4;
      case FieldKind::Enum:
        return headBytes(f.record) + 4;
      case FieldKind::List:
        return 5;
    }
    return 0;
  }

  // The class record's head: a ClassWithId when a record of its class name came before.
  // Takes at most headBytes(record).
  void classRecord(Put& put, std::int32_t id, std::size_t record) {
    const ClassRecord& r = records_[record];
    std::int32_t& first = slotIds_[r.slot];
    if (first != 0) {
      put.byte(Record::ClassWithId).int32(id).int32(first);
      return;
    }
    first = id;
    put.byte(r.type).int32(id).raw(r.rest.data(), r.rest.size());
  }
  void classRecord(std::int32_t id, std::size_t record) {
    Put put = out_.reserve(headBytes(record));
    classRecord(put, id, record);
    out_.commit(put);
  }

  void writeObject(std::int32_t id, const ClassPlan& plan, const Object& object) {
    if (object.fields.size() != plan.fields.size())
      fail(plan.classSpec->name, "expected " + std::to_string(plan.fields.size()) +
                                     " field values, got " + std::to_string(object.fields.size()));
    classRecord(id, plan.record);
    const std::string& owner = plan.classSpec->name;
    Put put = out_.reserve(plan.fieldBytes);
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
      const FieldPlan& f = plan.fields[i];
      const Value& v = object.fields[i];
      const std::string& name = f.field->name;
      switch (f.kind) {
        case FieldKind::Boolean:
          put.byte(expect<bool>(v, owner, ".", name, "a Boolean") ? 1 : 0);
          break;
        case FieldKind::Int32:
          put.int32(expect<std::int32_t>(v, owner, ".", name, "an Int32"));
          break;
        case FieldKind::String:
          if (v.isNull()) {
            put.byte(Record::ObjectNull);
          } else {
            out_.commit(put);
            inlineString(expect<std::string>(v, owner, ".", name, "a String"));
            put = out_.reserve(plan.fieldBytes);
          }
          break;
        case FieldKind::Enum:
          classRecord(put, -nextId_++, f.record);  // value types take a number, not an id
          put.int32(expect<std::int32_t>(v, owner, ".", name, "an enumeration's Int32"));
          break;
        case FieldKind::List:
          if (v.isNull()) {
            put.byte(Record::ObjectNull);
          } else {
            const std::int32_t listId = fresh();
            const List& list = expect<List>(v, owner, ".", name, "a List");
            put.byte(Record::MemberReference).int32(listId);
            queue_.push_back({Pending::Kind::List, listId, nullptr, nullptr, &f, &list});
          }
          break;
      }
    }
    out_.commit(put);
  }

  void writeList(std::int32_t id, const FieldPlan& f, const List& list) {
    if (list.capacity < static_cast<std::int64_t>(list.items.size()))
      fail(f.field->name, "capacity " + std::to_string(list.capacity) + " is below the count " +
                              std::to_string(list.items.size()));
    classRecord(id, f.record);
    bool first = true;
    const std::int32_t arrayId = list.capacity == 0 ? sharedEmptyArray(f.record, first) : fresh();
    if (first) queue_.push_back({Pending::Kind::Array, arrayId, nullptr, nullptr, &f, &list});
    out_.commit(out_.reserve(13)
                    .byte(Record::MemberReference)
                    .int32(arrayId)
                    .int32(static_cast<std::int32_t>(list.items.size()))
                    .int32(list.version));
  }

  void writeArray(std::int32_t id, const FieldPlan& f, const List& list) {
    if (!f.strings && !f.element)
      fail(f.field->name, "element class " + f.field->typeName + " is not in the schema");
    if (f.strings) {
      out_.byte(Record::ArraySingleString);
      out_.int32(id);
      out_.int32(list.capacity);
    } else {
      out_.byte(Record::BinaryArray);
      out_.int32(id);
      out_.byte(format::kBinaryArraySingle);
      out_.int32(1);
      out_.int32(list.capacity);
      out_.byte(static_cast<std::uint8_t>(BinaryType::Class));
      out_.string(f.field->typeName);
      out_.int32(kLibraryId);
    }
    const std::string& owner = f.field->name;
    if (f.strings) {
      for (const Value& item : list.items)
        inlineString(expect<std::string>(item, owner, " element", kNoName, "a String"));
    } else {
      Put put = out_.reserve(5 * list.items.size());
      for (const Value& item : list.items) {
        const std::int32_t itemId = fresh();
        const Object& object = expect<Object>(item, owner, " element", kNoName, "an object");
        put.byte(Record::MemberReference).int32(itemId);
        queue_.push_back({Pending::Kind::Object, itemId, f.element, &object});
      }
      out_.commit(put);
    }
    nulls(list.capacity - static_cast<std::int32_t>(list.items.size()));
  }

  // The formatter numbers every reference-type object it is asked about, in order. Each
  // object of a tree is asked about once, so it gets the next number.
  std::int32_t fresh() {
    lastEmptyArray_ = kNone;
    return nextId_++;
  }
  // An empty List<T> holds the one empty array all empty lists of T share. Asking for it
  // again uses up a number all the same, unless it was the object asked about last; first
  // says whether this is its first mention.
  std::int32_t sharedEmptyArray(std::size_t listRecord, bool& first) {
    std::int32_t& id = emptyArrayIds_[listRecord];
    if (lastEmptyArray_ == listRecord) {
      first = false;
      return id;
    }
    const std::int32_t number = nextId_++;
    first = id == 0;
    if (first) id = number;
    lastEmptyArray_ = listRecord;
    return id;
  }

  void inlineString(const std::string& text) {
    const std::int32_t id = fresh();
    out_.commit(out_.reserve(5 + kLengthBytes + text.size())
                    .byte(Record::BinaryObjectString)
                    .int32(id)
                    .string(text));
  }
  void nulls(std::int32_t count) {
    if (count == 1) {
      out_.byte(Record::ObjectNull);
    } else if (count > 1 && count < 256) {
      out_.byte(Record::ObjectNullMultiple256);
      out_.byte(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
      out_.byte(Record::ObjectNullMultiple);
      out_.int32(count);
    }
  }

  const Schema& schema_;
  std::vector<ClassPlan> plans_;  // one per schema class, in its order
  std::vector<ClassRecord> records_;
  std::map<std::string, std::size_t> slots_;        // class name -> slot
  std::map<std::string, std::size_t> enumRecords_;  // enumeration name -> record
  std::map<std::string, std::size_t> listRecords_;  // List`1 name -> record

  // Kept between streams.
  Bytes out_;
  std::int32_t nextId_ = 1;
  std::vector<std::int32_t> slotIds_;        // per slot: the first record's id, 0 before it
  std::vector<std::int32_t> emptyArrayIds_;  // per List`1 record: its empty array's id, or 0
  std::size_t lastEmptyArray_ = kNone;       // the shared array asked about last, if it was one
  std::vector<Pending> queue_;
};

Encoder::Encoder(const Schema& schema) : writer_(std::make_unique<Writer>(schema)) {}
Encoder::~Encoder() = default;
Encoder::Encoder(Encoder&&) noexcept = default;
Encoder& Encoder::operator=(Encoder&&) noexcept = default;

void Encoder::encode(const ClassSpec& rootClass, const Object& root,
                     std::vector<std::uint8_t>& out) {
  writer_->run(rootClass, root, out);
}

std::vector<std::uint8_t> encode(const Schema& schema, const ClassSpec& rootClass,
                                 const Object& root) {
  std::vector<std::uint8_t> out;
  Encoder(schema).encode(rootClass, root, out);
  return out;
}

}  // namespace platform::nrbf
