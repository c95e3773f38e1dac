#pragma once
// The shared vocabulary of the binary serialization format .NET's binary formatter writes:
// the classes a stream may hold (a schema, supplied by the caller), the values read from or
// written to one, and the fault a damaged stream raises.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::nrbf {

// What a class member holds. Enumerations are nested class records of their own class with
// the single Int32 member "value__"; lists are records of mscorlib's List`1 of the element.
enum class FieldKind { Boolean, Int32, String, Enum, List };

struct Field {
  std::string name;  // the field's own name; see ClassSpec::autoProperties
  FieldKind kind = FieldKind::Int32;
  // Enum: the enumeration's class name. List: the element's class, or kStringClass.
  std::string typeName;
};

struct ClassSpec {
  std::string name;           // with its namespace
  std::vector<Field> fields;  // in the order the writer lays them out
  // C# auto-properties: members are written "<Name>k__BackingField". The reader takes
  // either form for every member, in any order.
  bool autoProperties = false;
};

inline constexpr std::string_view kStringClass = "System.String";

// The allow-list of a stream: nothing outside it is ever read or written. Every class lives
// in the one library written for them; the reader takes any library name.
struct Schema {
  std::string library;
  std::vector<ClassSpec> classes;

  const ClassSpec* find(std::string_view name) const {
    for (const auto& c : classes)
      if (c.name == name) return &c;
    return nullptr;
  }
};

struct Value;

// A class instance: one value per field, in the schema's field order.
struct Object {
  std::vector<Value> fields;
};

// A List`1. Elements are never null. Capacity is the length of the element array (at
// least the count); version is the list's change counter.
struct List {
  std::vector<Value> items;
  std::int32_t capacity = 0;
  std::int32_t version = 0;
};

// Null (monostate) stands for an absent String or List. An enumeration is its Int32 value.
struct Value {
  std::variant<std::monostate, bool, std::int32_t, std::string, Object, List> data;

  bool isNull() const { return std::holds_alternative<std::monostate>(data); }

  // Setters that keep the storage a value of the same kind already holds, so that a tree
  // filled again and again stops allocating once it has grown to fit.
  void setNull() { data.emplace<std::monostate>(); }
  void setBoolean(bool b) { held<bool>() = b; }
  void setInt32(std::int32_t n) { held<std::int32_t>() = n; }
  void setText(std::string_view s) { held<std::string>().assign(s); }
  Object& setObject() { return held<Object>(); }
  List& setList() { return held<List>(); }

 private:
  template <class T>
  T& held() {
    T* h = std::get_if<T>(&data);
    return h ? *h : data.emplace<T>();
  }
};

inline Value boolean(bool b) {
  Value v;
  v.data.emplace<bool>(b);
  return v;
}
inline Value int32(std::int32_t n) {
  Value v;
  v.data.emplace<std::int32_t>(n);
  return v;
}
inline Value text(std::string s) {
  Value v;
  v.data.emplace<std::string>(std::move(s));
  return v;
}

// A stream that breaks the format or leaves the schema. what() gives the reason, the record
// it was found in and the byte offset of that record.
class FormatError : public std::runtime_error {
 public:
  FormatError(const std::string& reason, std::string_view record, std::size_t offset)
      : std::runtime_error(reason + " (" + std::string(record) + " at byte " +
                           std::to_string(offset) + ")"),
        offset_(offset) {}
  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

}  // namespace platform::nrbf
