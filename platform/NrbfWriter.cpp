#include "platform/NrbfWriter.h"

#include <deque>
#include <map>
#include <set>

#include "platform/NrbfFormat.h"

namespace platform::nrbf {

namespace {

using format::BinaryType;
using format::Primitive;
using format::Record;

class Writer {
 public:
  explicit Writer(const Schema& schema) : schema_(schema) {}

  std::vector<std::uint8_t> run(const ClassSpec& rootClass, const Object& root) {
    const std::int32_t rootId = referenceId({&root, 'o'});
    byte(Record::SerializedStreamHeader);
    int32(rootId);
    int32(-1);  // no headers
    int32(1);
    int32(0);
    library_ = referenceId({&schema_.library, 'L'});
    byte(Record::BinaryLibrary);
    int32(library_);
    string(schema_.library);
    queue_.push_back({rootId, &rootClass, &root, nullptr, nullptr});
    while (!queue_.empty()) {
      const Pending next = queue_.front();
      queue_.pop_front();
      if (next.object)
        writeObject(next.id, *next.classSpec, *next.object);
      else if (next.arrayOf)
        writeArray(next.id, *next.arrayOf, *next.list);
      else
        writeList(next.id, *next.listField, *next.list);
    }
    byte(Record::MessageEnd);
    return std::move(out_);
  }

 private:
  // One queued object: a class instance, a List`1 record or the element array of one.
  struct Pending {
    std::int32_t id;
    const ClassSpec* classSpec;
    const Object* object;
    const Field* listField;
    const List* list;
    const Field* arrayOf = nullptr;
  };
  // An object's identity: where its value lives and what part of it is meant (a list and
  // its element array live at one address).
  using Key = std::pair<const void*, char>;
  struct MemberType {
    BinaryType type;
    Primitive primitive = Primitive::Int32;
    std::string className;  // Class and SystemClass
  };

  void byte(Record r) { out_.push_back(static_cast<std::uint8_t>(r)); }
  void byte(std::uint8_t b) { out_.push_back(b); }
  void int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8)
      out_.push_back(static_cast<std::uint8_t>(u >> shift));
  }
  void string(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    while (length >= 0x80) {
      out_.push_back(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    out_.push_back(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), s.begin(), s.end());
  }

  static std::string memberName(const ClassSpec& classSpec, const Field& field) {
    return classSpec.autoProperties ? format::backingFieldName(field.name) : field.name;
  }
  std::string elementLibrary(const Field& field) const {
    return field.typeName == kStringClass ? std::string(format::kMscorlib) : schema_.library;
  }
  std::string listName(const Field& field) const {
    return format::listClassName(field.typeName, elementLibrary(field));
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

  // The class record's head: a ClassWithId when the class was written before.
  void classHead(std::int32_t id, const std::string& name, bool system,
                 const std::vector<std::string>& names, const std::vector<MemberType>& types) {
    const auto seen = metadata_.find(name);
    if (seen != metadata_.end()) {
      byte(Record::ClassWithId);
      int32(id);
      int32(seen->second);
      return;
    }
    metadata_.emplace(name, id);
    byte(system ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
    int32(id);
    string(name);
    int32(static_cast<std::int32_t>(names.size()));
    for (const auto& n : names) string(n);
    for (const auto& t : types) byte(static_cast<std::uint8_t>(t.type));
    for (const auto& t : types) {
      if (t.type == BinaryType::Primitive) byte(static_cast<std::uint8_t>(t.primitive));
      if (t.type == BinaryType::SystemClass) string(t.className);
      if (t.type == BinaryType::Class) {
        string(t.className);
        int32(library_);
      }
    }
    if (!system) int32(library_);
  }

  static void fail(const std::string& where, const std::string& what) {
    throw std::invalid_argument("nrbf encode: " + where + ": " + what);
  }
  template <class T>
  static const T& expect(const Value& value, const std::string& where, const char* kind) {
    const T* held = std::get_if<T>(&value.data);
    if (!held) fail(where, std::string("expected ") + kind);
    return *held;
  }

  void writeObject(std::int32_t id, const ClassSpec& classSpec, const Object& object) {
    if (object.fields.size() != classSpec.fields.size())
      fail(classSpec.name, "expected " + std::to_string(classSpec.fields.size()) +
                               " field values, got " + std::to_string(object.fields.size()));
    std::vector<std::string> names;
    std::vector<MemberType> types;
    for (const auto& f : classSpec.fields) {
      names.push_back(memberName(classSpec, f));
      types.push_back(typeOf(f));
    }
    classHead(id, classSpec.name, false, names, types);
    for (std::size_t i = 0; i < classSpec.fields.size(); ++i) {
      const Field& f = classSpec.fields[i];
      const Value& v = object.fields[i];
      const std::string where = classSpec.name + "." + f.name;
      switch (f.kind) {
        case FieldKind::Boolean:
          byte(expect<bool>(v, where, "a Boolean") ? 1 : 0);
          break;
        case FieldKind::Int32:
          int32(expect<std::int32_t>(v, where, "an Int32"));
          break;
        case FieldKind::String:
          if (v.isNull())
            byte(Record::ObjectNull);
          else
            inlineString(expect<std::string>(v, where, "a String"));
          break;
        case FieldKind::Enum: {
          const std::int32_t nested = -nextId_++;  // value types take a number, not an id
          classHead(nested, f.typeName, false, {std::string(format::kEnumMember)},
                    {{BinaryType::Primitive, Primitive::Int32, {}}});
          int32(expect<std::int32_t>(v, where, "an enumeration's Int32"));
          break;
        }
        case FieldKind::List:
          if (v.isNull()) {
            byte(Record::ObjectNull);
          } else {
            const List& list = expect<List>(v, where, "a List");
            reference({referenceId({&list, 'l'}), nullptr, nullptr, &f, &list});
          }
          break;
      }
    }
  }

  void writeList(std::int32_t id, const Field& field, const List& list) {
    if (list.capacity < static_cast<std::int64_t>(list.items.size()))
      fail(field.name, "capacity " + std::to_string(list.capacity) + " is below the count " +
                           std::to_string(list.items.size()));
    const bool strings = field.typeName == kStringClass;
    MemberType items = strings
                           ? MemberType{BinaryType::StringArray, Primitive::Int32, {}}
                           : MemberType{BinaryType::Class, Primitive::Int32, field.typeName + "[]"};
    classHead(id, listName(field), true,
              {std::string(format::kListItems), std::string(format::kListSize),
               std::string(format::kListVersion)},
              {items,
               {BinaryType::Primitive, Primitive::Int32, {}},
               {BinaryType::Primitive, Primitive::Int32, {}}});
    // An empty List<T> holds the one empty array all empty lists of T share.
    const Key arrayKey = list.capacity == 0 ? Key{&*emptyArrays_.insert(field.typeName).first, 'e'}
                                            : Key{&list, 'a'};
    Pending array{referenceId(arrayKey), nullptr, nullptr, &field, &list};
    array.arrayOf = &field;
    reference(array);
    int32(static_cast<std::int32_t>(list.items.size()));
    int32(list.version);
  }

  void writeArray(std::int32_t id, const Field& field, const List& list) {
    const bool strings = field.typeName == kStringClass;
    const ClassSpec* element = strings ? nullptr : schema_.find(field.typeName);
    if (!strings && !element)
      fail(field.name, "element class " + field.typeName + " is not in the schema");
    if (strings) {
      byte(Record::ArraySingleString);
      int32(id);
      int32(list.capacity);
    } else {
      byte(Record::BinaryArray);
      int32(id);
      byte(format::kBinaryArraySingle);
      int32(1);
      int32(list.capacity);
      byte(static_cast<std::uint8_t>(BinaryType::Class));
      string(field.typeName);
      int32(library_);
    }
    for (const Value& item : list.items) {
      const std::string where = field.name + " element";
      if (strings)
        inlineString(expect<std::string>(item, where, "a String"));
      else
        reference({referenceId({&item, 'o'}), element, &expect<Object>(item, where, "an object"),
                   nullptr, nullptr});
    }
    nulls(list.capacity - static_cast<std::int32_t>(list.items.size()));
  }

  // The formatter's id for a reference-type object: the next number, or the id it already
  // has; the number is used up either way unless the object is the one asked for last.
  std::int32_t referenceId(Key key) {
    if (key == previous_) return previousId_;
    const std::int32_t fresh = nextId_++;
    const auto [it, isNew] = ids_.try_emplace(key, fresh);
    previous_ = key;
    previousId_ = it->second;
    return it->second;
  }

  void inlineString(const std::string& text) {
    byte(Record::BinaryObjectString);
    int32(referenceId({&text, 's'}));
    string(text);
  }
  void reference(const Pending& target) {
    byte(Record::MemberReference);
    int32(target.id);
    if (written_.insert(target.id).second) queue_.push_back(target);
  }
  void nulls(std::int32_t count) {
    if (count == 1) {
      byte(Record::ObjectNull);
    } else if (count > 1 && count < 256) {
      byte(Record::ObjectNullMultiple256);
      byte(static_cast<std::uint8_t>(count));
    } else if (count >= 256) {
      byte(Record::ObjectNullMultiple);
      int32(count);
    }
  }

  const Schema& schema_;
  std::vector<std::uint8_t> out_;
  std::int32_t nextId_ = 1;
  std::int32_t library_ = 0;
  std::map<std::string, std::int32_t> metadata_;  // class name -> id of its first record
  std::deque<Pending> queue_;
  std::map<Key, std::int32_t> ids_;
  Key previous_{nullptr, 0};
  std::int32_t previousId_ = 0;
  std::set<std::string> emptyArrays_;  // element class names
  std::set<std::int32_t> written_;     // ids queued
};

}  // namespace

std::vector<std::uint8_t> encode(const Schema& schema, const ClassSpec& rootClass,
                                 const Object& root) {
  return Writer(schema).run(rootClass, root);
}

}  // namespace platform::nrbf
