#pragma once
// Reading content files: a JSON value together with its file and JSON pointer, so that every
// fault can say where it is. Faults are collected, not thrown, so that one run reports all of
// a pack's faults; the loader throws ContentError with the errors at the end.
//
// Component builders (TemplateComponents.h) read their fields through a ContentNode too.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "data/ContentError.h"
#include "data/ContentValue.h"
#include "platform/Color.h"
#include "platform/Math.h"

namespace data {

// Files nested deeper than this are refused before anything walks them (the pack's own files
// need fewer than 20 levels).
inline constexpr std::size_t kMaxJsonDepth = 128;

// Texts kept once for a whole read (the files and places of root nodes, field names that are
// not literals), so that nodes refer to them without holding copies of their own.
class ContentNames {
 public:
  // The text's kept copy, which lives as long as these names.
  std::string_view keep(std::string_view text);

 private:
  std::deque<std::string> texts_;  // never move
  std::unordered_set<std::string_view> kept_;
};

// A field name a reader asks a node for. A literal lasts, and the node lists it as it is; any
// other text may be gone by the time the node lists what it was asked, so it is kept.
class FieldName {  // small enough to be passed in registers
 public:
  template <std::size_t N>
  consteval FieldName(const char (&literal)[N]) : FieldName(literal, N - 1, true) {}
  template <class Text>
  requires(std::is_convertible_v<const Text&, std::string_view> && !std::is_array_v<Text>)
      FieldName(const Text& text)
      : FieldName(std::string_view(text).data(), std::string_view(text).size(), false) {}

  std::string_view text() const { return {text_, size_}; }
  bool lasting() const { return lasting_; }

 private:
  constexpr FieldName(const char* text, std::size_t size, bool lasting)
      : text_(text), size_(static_cast<std::uint32_t>(size)), lasting_(lasting) {}

  const char* text_;
  std::uint32_t size_;
  bool lasting_;
};

// The findings gathered while reading and checking a pack, in the order found. Every reading
// fault is an error; the check adds warnings too.
class ContentFaults {
 public:
  // Adds an error "file:pointer: error: what" (pointer empty for the whole file).
  void add(const std::string& file, const std::string& pointer, const std::string& what);
  void warn(const std::string& file, const std::string& pointer, const std::string& what);
  void append(ContentFault fault);

  const std::vector<ContentFault>& all() const { return faults_; }
  bool empty() const { return faults_.empty(); }
  bool hasErrors() const { return errors_ > 0; }
  // Whether an error was found at pointer or anywhere below it in file (pointer "" asks about
  // the whole file), so that a check does not repeat it about a record that was misread.
  bool hasErrorWithin(const std::string& file, const std::string& pointer) const;
  // The texts of all findings.
  std::vector<std::string> messages() const;

  // Comparisons left for "did you mean" suggestions in this run: they cost a little each, and
  // a pack with thousands of misspellings gets suggestions for the first ones only.
  std::size_t& suggestionBudget() { return suggestionBudget_; }
  // Texts kept for the nodes read with these faults.
  ContentNames& names() { return names_; }
  // Forgets the findings (the names stay), for reading another part on its own.
  void clearFindings();
  // Hands the findings over, and forgets them.
  std::vector<ContentFault> takeFindings();

 private:
  std::vector<ContentFault> faults_;
  std::size_t errors_ = 0;
  std::unordered_set<std::string> errorPlaces_;  // "file\0pointer" of each error and its parents
  std::size_t suggestionBudget_ = 200000;
  ContentNames names_;
};

// The candidate closest to a mistyped word (case and a few letters apart), for "did you mean".
class NearestWord {
 public:
  NearestWord(std::string_view word, ContentFaults& faults);
  void consider(std::string_view candidate);
  // "; did you mean \"X\"?", or "" when nothing is close.
  std::string phrase() const;

 private:
  std::string word_;
  std::size_t limit_;
  std::size_t bestDistance_;
  std::string best_;
  std::size_t* budget_;
};

// A suggestion followed by what the choices are: "; did you mean \"Box\"? The primitives are:
// Box, ..." or, with no suggestion, "; the primitives are: Box, ...". choices starts with the
// word after "the".
std::string withChoices(const std::string& suggestion, const std::string& choices);

// The name of a candidate: the candidate itself, or the key of a map's entry.
struct ItsName {
  template <class T>
  const T& operator()(const T& name) const {
    return name;
  }
};
struct ItsKey {
  template <class Entry>
  const auto& operator()(const Entry& entry) const {
    return entry.first;
  }
};

// NearestWord over candidates, each named by name (a string, or a C string).
template <class Range, class Name = ItsName>
std::string didYouMean(std::string_view word, const Range& candidates, ContentFaults& faults,
                       Name name = {}) {
  NearestWord nearest(word, faults);
  for (const auto& candidate : candidates) {
    if (faults.suggestionBudget() == 0) break;
    nearest.consider(name(candidate));
  }
  return nearest.phrase();
}

// The line of each pointer's value in text (a JSON file), or of its nearest parent that
// exists: a pointer may name a field that is missing.
std::map<std::string, std::size_t> linesOf(std::string_view text,
                                           const std::set<std::string>& pointers);

// Parses a content file's text, which the document takes when it can be used. Reports, as
// errors of file: text that is not JSON, a key given twice in one object (the first is kept),
// and nesting deeper than kMaxJsonDepth. Returns nullopt when the text cannot be used at all.
// Objects keep their file order (children of a template, for one).
std::optional<ContentDocument> parseContentFile(std::string& text, const std::string& file,
                                                ContentFaults& faults);

// The JSON pointer of key under pointer, with '~' and '/' escaped as the format asks.
std::string childPointer(const std::string& pointer, std::string_view key);
std::string childPointer(const std::string& pointer, std::size_t index);
// "an object", "a string", "a whole number", ... for messages of the form "expected X, found Y".
std::string describeJson(const ContentValue& value);

// One value of a content file. Every field name asked for, present or not, counts as known;
// rejectUnknownFields then reports the rest, which catches misspelt field names.
// Every reader of an optional field returns the fallback when the field is absent, and also
// when it has the wrong type (after recording the fault), so reading goes on.
//
// A node read from another (field, elements, visitMembers) refers to it for its place, which is
// written out only for a fault: it must not outlive the node it was read from, nor be used
// once that node has moved.
class ContentNode {
 public:
  ContentNode(const ContentValue& value, std::string_view file, std::string_view pointer,
              ContentFaults& faults);
  // Over JSON made in code: the node keeps a copy.
  ContentNode(const ContentJson& json, std::string_view file, std::string_view pointer,
              ContentFaults& faults);

  const ContentValue& json() const { return *value_; }
  std::string_view file() const { return file_; }
  // The JSON pointer of the value in its file.
  std::string pointer() const;
  ContentFaults& faults() const { return *faults_; }
  // Records a fault at this node, or at one of its fields.
  void fault(const std::string& what) const;
  void fieldFault(std::string_view key, const std::string& what) const;

  // Whether the value is an object (else a fault "expected an object" naming what).
  bool expectObject(std::string_view what) const;
  bool has(std::string_view key) const;

  bool boolean(FieldName key, bool fallback);
  std::int32_t integer(FieldName key, std::int32_t fallback);
  // A whole number that must be given; nullopt (and a fault) when absent or wrong.
  std::optional<std::int32_t> requiredInteger(FieldName key);
  float number(FieldName key, float fallback);
  std::string text(FieldName key, const std::string& fallback = {});
  // A non-empty text that must be given.
  std::optional<std::string> requiredText(FieldName key);
  std::vector<std::string> texts(FieldName key);
  platform::Vec3 vec3(FieldName key, platform::Vec3 fallback);
  platform::Color color(FieldName key, platform::Color fallback);

  // The field as a node of its own (marked known), if present.
  std::optional<ContentNode> field(FieldName key);
  // The field's elements, when it is an array (else a fault and none).
  std::vector<ContentNode> elements(FieldName key);
  // This value's elements, when it is an array.
  std::vector<ContentNode> elements();
  // Calls visit(name, node) for each of this value's members in file order, when it is an
  // object. The names are the document's own, and live as long as it.
  template <class Visit>
  void visitMembers(Visit&& visit) {
    if (!value_->isObject()) return;
    markAllRead();
    for (const ContentMember& member : value_->members()) {
      ContentNode node(member.value, *this, Step::Key, member.key, 0);
      visit(member.key, node);
    }
  }

  // Reports every field that no reader asked for, listing the known ones; what names the
  // thing ("a stop point").
  void rejectUnknownFields(std::string_view what) const;

 private:
  // How a node is placed under the node it was read from.
  enum class Step : std::uint8_t { Root, Key, Index, KeyAndIndex };

  ContentNode(const ContentValue& value, const ContentNode& parent, Step step, std::string_view key,
              std::size_t index);
  // The member of that name, marked asked, or null.
  const ContentMember* find(FieldName key);
  void markAllRead();
  static const ContentValue* valueOf(const ContentMember* member);
  void markAsked(FieldName key);
  bool wasRead(std::size_t member) const;
  void wrongType(std::string_view key, const char* expected) const;
  void appendPlace(std::string& pointer) const;

  const ContentValue* value_ = nullptr;
  const ContentNode* parent_ = nullptr;
  std::shared_ptr<const ContentDocument> copy_;  // of JSON made in code, held by its root
  ContentFaults* faults_;
  std::string_view file_;  // kept by the faults' names
  // A root's own pointer (kept by the faults' names), else the member key under the parent
  // (the document's), with index_ for an element of a member or of the parent.
  std::string_view key_;
  std::size_t index_ = 0;
  Step step_ = Step::Root;
  bool allRead_ = false;
  // The members asked for are marked by their place; names asked that are not marked (absent
  // ones, and those past the first 64 members) are listed, the first few in the node.
  static constexpr std::size_t kMarkedMembers = 64;
  static constexpr std::size_t kListedHere = 8;
  std::uint64_t readMembers_ = 0;
  std::uint8_t listed_ = 0;
  std::array<std::string_view, kListedHere> asked_{};
  std::vector<std::string_view> moreAsked_;
};

}  // namespace data
