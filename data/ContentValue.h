#pragma once
// The values of a content file, kept compactly: one small record a value, an array's elements
// and an object's members each in one block of their file's arena, and strings as views into
// the file's text (copied only when they hold escapes). A pack of thousands of files is read
// with a few big allocations a file instead of one for every value, key and string.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// JSON made in code (tests, tools); a node can be read over it (ContentDocument::of).
using ContentJson = nlohmann::ordered_json;

struct ContentMember;

// One value; it does not own what it refers to (its document or arena does).
class ContentValue {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

  ContentValue() = default;  // null
  static ContentValue boolean(bool value);
  static ContentValue integer(std::int64_t value);
  static ContentValue unsignedInteger(std::uint64_t value);
  static ContentValue floating(double value);
  static ContentValue string(std::string_view text);
  static ContentValue array(std::span<const ContentValue> elements);
  static ContentValue object(std::span<const ContentMember> members);

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isBoolean() const { return kind_ == Kind::Boolean; }
  bool isNumber() const {
    return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float;
  }
  bool isString() const { return kind_ == Kind::String; }
  bool isArray() const { return kind_ == Kind::Array; }
  bool isObject() const { return kind_ == Kind::Object; }

  bool asBoolean() const { return boolean_; }
  std::int64_t asInteger() const { return integer_; }
  std::uint64_t asUnsigned() const { return unsigned_; }
  // A number as a double or a float, converted from what the text gave as a C++ cast would.
  double asDouble() const;
  float asFloat() const;
  std::string_view asString() const { return {string_, size_}; }

  // Elements of an array, members of an object, else 0.
  std::size_t size() const { return isArray() || isObject() ? size_ : 0; }
  std::span<const ContentValue> elements() const;
  std::span<const ContentMember> members() const;
  // An object's member of that name (the first, were there two), or null.
  const ContentValue* find(std::string_view key) const;
  // The place of that member among members(), or size() when there is none.
  std::size_t indexOf(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }

 private:
  ContentValue(Kind kind, std::size_t size);

  Kind kind_ = Kind::Null;
  std::uint32_t size_ = 0;  // of a string, array or object
  union {
    std::uint64_t unsigned_ = 0;
    bool boolean_;
    std::int64_t integer_;
    double float_;
    const char* string_;
    const ContentValue* elements_;
    const ContentMember* members_;
  };
};

struct ContentMember {
  std::string_view key;
  ContentValue value;
};

// Blocks that values, members and strings are copied into; they never move, and all go
// together with the arena.
class ContentArena {
 public:
  std::span<const ContentValue> copy(std::span<const ContentValue> values);
  std::span<const ContentMember> copy(std::span<const ContentMember> members);
  std::string_view copy(std::string_view text);
  // Room for size chars, to be written before anything else is asked for.
  char* chars(std::size_t size);

 private:
  void* allocate(std::size_t bytes, std::size_t alignment);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
};

// A parsed content file: its text, the arena of its values, and its root.
class ContentDocument {
 public:
  // The root of text when it is JSON this reader takes as it is: no fault of any kind (bad
  // syntax, a key given twice, nesting deeper than maxDepth). nullopt otherwise, without
  // saying why: the caller reads such a file again with a reader that explains. The document
  // takes the text (leaving it empty); text refused is left as it was.
  static std::optional<ContentDocument> parse(std::string& text, std::size_t maxDepth);
  // A copy of JSON made in code (or read by another reader).
  static ContentDocument of(const ContentJson& json);

  const ContentValue& root() const { return root_; }

 private:
  ContentDocument() = default;

  std::unique_ptr<std::string> text_;  // that strings point into; never moves
  ContentArena arena_;
  ContentValue root_;
};

}  // namespace data
