#pragma once
// Reading content files: a JSON value together with its file and JSON pointer, so that every
// fault can say where it is. Faults are collected, not thrown, so that one run reports all of
// a file's faults; the loader throws ContentError with them at the end.
//
// Component builders (TemplateComponents.h) read their fields through a ContentNode too.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Math.h"

namespace data {

// Objects keep their file order (children of a template, for one).
using ContentJson = nlohmann::ordered_json;

// The messages gathered while reading a pack, in the order found.
class ContentFaults {
 public:
  // Adds "file pointer: what" ("file: what" at the top of the file).
  void add(const std::string& file, const std::string& pointer, const std::string& what);
  const std::vector<std::string>& messages() const { return messages_; }
  bool empty() const { return messages_.empty(); }

 private:
  std::vector<std::string> messages_;
};

// The JSON pointer of key under pointer, with '~' and '/' escaped as the format asks.
std::string childPointer(const std::string& pointer, const std::string& key);
std::string childPointer(const std::string& pointer, std::size_t index);
// "an object", "a string", "a whole number", ... for messages of the form "expected X, found Y".
std::string describeJson(const ContentJson& value);

// One value of a content file. Every field name asked for, present or not, counts as known;
// rejectUnknownFields then reports the rest, which catches misspelt field names.
// Every reader of an optional field returns the fallback when the field is absent, and also
// when it has the wrong type (after recording the fault), so reading goes on.
class ContentNode {
 public:
  ContentNode(const ContentJson& value, std::string file, std::string pointer,
              ContentFaults& faults);

  const ContentJson& json() const { return *value_; }
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  ContentFaults& faults() const { return *faults_; }
  // Records a fault at this node, or at one of its fields.
  void fault(const std::string& what) const;
  void fieldFault(const std::string& key, const std::string& what) const;

  // Whether the value is an object (else a fault "expected an object" naming what).
  bool expectObject(const std::string& what) const;
  bool has(const std::string& key) const;

  bool boolean(const std::string& key, bool fallback);
  std::int32_t integer(const std::string& key, std::int32_t fallback);
  // A whole number that must be given; nullopt (and a fault) when absent or wrong.
  std::optional<std::int32_t> requiredInteger(const std::string& key);
  float number(const std::string& key, float fallback);
  std::string text(const std::string& key, const std::string& fallback = {});
  // A non-empty text that must be given.
  std::optional<std::string> requiredText(const std::string& key);
  std::vector<std::string> texts(const std::string& key);
  platform::Vec3 vec3(const std::string& key, platform::Vec3 fallback);
  platform::Color color(const std::string& key, platform::Color fallback);

  // The field as a node of its own (marked known), if present.
  std::optional<ContentNode> field(const std::string& key);
  // The field's elements, when it is an array (else a fault and none).
  std::vector<ContentNode> elements(const std::string& key);
  // This value's elements, when it is an array.
  std::vector<ContentNode> elements();
  // This value's members (name, node) in file order, when it is an object.
  std::vector<std::pair<std::string, ContentNode>> members();

  // Reports every field that no reader asked for, listing the known ones; what names the
  // thing ("a stop point").
  void rejectUnknownFields(const std::string& what) const;

 private:
  const ContentJson* find(const std::string& key);
  void wrongType(const std::string& key, const char* expected) const;

  const ContentJson* value_;
  std::string file_;
  std::string pointer_;
  ContentFaults* faults_;
  std::set<std::string> read_;
};

}  // namespace data
