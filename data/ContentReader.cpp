#include "data/ContentReader.h"

#include <cmath>
#include <limits>

namespace data {

void ContentFaults::add(const std::string& file, const std::string& pointer,
                        const std::string& what) {
  messages_.push_back(file + (pointer.empty() ? "" : " " + pointer) + ": " + what);
}

std::string childPointer(const std::string& pointer, const std::string& key) {
  std::string escaped;
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return pointer + "/" + escaped;
}

std::string childPointer(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

std::string describeJson(const ContentJson& value) {
  switch (value.type()) {
    case ContentJson::value_t::object:
      return "an object";
    case ContentJson::value_t::array:
      return "an array";
    case ContentJson::value_t::string:
      return "the string " + value.dump();
    case ContentJson::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case ContentJson::value_t::number_integer:
    case ContentJson::value_t::number_unsigned:
    case ContentJson::value_t::number_float:
      return "the number " + value.dump();
    case ContentJson::value_t::null:
      return "null";
    default:
      return "a value of another kind";
  }
}

ContentNode::ContentNode(const ContentJson& value, std::string file, std::string pointer,
                         ContentFaults& faults)
    : value_(&value), file_(std::move(file)), pointer_(std::move(pointer)), faults_(&faults) {}

void ContentNode::fault(const std::string& what) const { faults_->add(file_, pointer_, what); }

void ContentNode::fieldFault(const std::string& key, const std::string& what) const {
  faults_->add(file_, childPointer(pointer_, key), what);
}

bool ContentNode::expectObject(const std::string& what) const {
  if (value_->is_object()) return true;
  fault("expected " + what + " (an object), found " + describeJson(*value_));
  return false;
}

bool ContentNode::has(const std::string& key) const {
  return value_->is_object() && value_->contains(key);
}

const ContentJson* ContentNode::find(const std::string& key) {
  read_.insert(key);
  if (!value_->is_object()) return nullptr;
  auto it = value_->find(key);
  return it == value_->end() ? nullptr : &*it;
}

void ContentNode::wrongType(const std::string& key, const char* expected) const {
  fieldFault(key, std::string("expected ") + expected + ", found " + describeJson(value_->at(key)));
}

bool ContentNode::boolean(const std::string& key, bool fallback) {
  const ContentJson* v = find(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  wrongType(key, "true or false");
  return fallback;
}

namespace {

// A JSON number that is a whole number in the 32-bit range.
std::optional<std::int32_t> wholeNumber(const ContentJson& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (std::floor(d) != d || d < std::numeric_limits<std::int32_t>::min() ||
      d > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(d);
}

}  // namespace

std::int32_t ContentNode::integer(const std::string& key, std::int32_t fallback) {
  const ContentJson* v = find(key);
  if (!v) return fallback;
  if (auto whole = wholeNumber(*v)) return *whole;
  wrongType(key, "a whole number");
  return fallback;
}

std::optional<std::int32_t> ContentNode::requiredInteger(const std::string& key) {
  if (!find(key)) {
    fieldFault(key, "missing: expected a whole number");
    return std::nullopt;
  }
  if (auto whole = wholeNumber(*find(key))) return whole;
  wrongType(key, "a whole number");
  return std::nullopt;
}

float ContentNode::number(const std::string& key, float fallback) {
  const ContentJson* v = find(key);
  if (!v) return fallback;
  if (v->is_number()) return v->get<float>();
  wrongType(key, "a number");
  return fallback;
}

std::string ContentNode::text(const std::string& key, const std::string& fallback) {
  const ContentJson* v = find(key);
  if (!v) return fallback;
  if (v->is_string()) return v->get<std::string>();
  wrongType(key, "a string");
  return fallback;
}

std::optional<std::string> ContentNode::requiredText(const std::string& key) {
  const ContentJson* v = find(key);
  if (!v) {
    fieldFault(key, "missing: expected a string");
    return std::nullopt;
  }
  if (!v->is_string() || v->get<std::string>().empty()) {
    wrongType(key, "a string that is not empty");
    return std::nullopt;
  }
  return v->get<std::string>();
}

std::vector<std::string> ContentNode::texts(const std::string& key) {
  std::vector<std::string> out;
  const ContentJson* v = find(key);
  if (!v) return out;
  if (!v->is_array()) {
    wrongType(key, "an array of strings");
    return out;
  }
  for (std::size_t i = 0; i < v->size(); ++i) {
    const ContentJson& element = (*v)[i];
    if (element.is_string())
      out.push_back(element.get<std::string>());
    else
      faults_->add(file_, childPointer(childPointer(pointer_, key), i),
                   "expected a string, found " + describeJson(element));
  }
  return out;
}

namespace {

// The numbers of an array of exactly count numbers, or nullopt.
std::optional<std::vector<float>> numbers(const ContentJson& v, std::size_t count) {
  if (!v.is_array() || v.size() != count) return std::nullopt;
  std::vector<float> out;
  for (const auto& element : v) {
    if (!element.is_number()) return std::nullopt;
    out.push_back(element.get<float>());
  }
  return out;
}

}  // namespace

platform::Vec3 ContentNode::vec3(const std::string& key, platform::Vec3 fallback) {
  const ContentJson* v = find(key);
  if (!v) return fallback;
  if (auto n = numbers(*v, 3)) return {(*n)[0], (*n)[1], (*n)[2]};
  wrongType(key, "an array of 3 numbers");
  return fallback;
}

platform::Color ContentNode::color(const std::string& key, platform::Color fallback) {
  const ContentJson* v = find(key);
  if (!v) return fallback;
  if (auto n = numbers(*v, 4)) return {(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
  wrongType(key, "an array of 4 numbers from 0 to 1 (r, g, b, a)");
  return fallback;
}

std::optional<ContentNode> ContentNode::field(const std::string& key) {
  const ContentJson* v = find(key);
  if (!v) return std::nullopt;
  return ContentNode(*v, file_, childPointer(pointer_, key), *faults_);
}

std::vector<ContentNode> ContentNode::elements(const std::string& key) {
  auto node = field(key);
  if (!node) return {};
  if (!node->json().is_array()) {
    wrongType(key, "an array");
    return {};
  }
  return node->elements();
}

std::vector<ContentNode> ContentNode::elements() {
  std::vector<ContentNode> out;
  if (!value_->is_array()) return out;
  for (std::size_t i = 0; i < value_->size(); ++i)
    out.emplace_back((*value_)[i], file_, childPointer(pointer_, i), *faults_);
  return out;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::members() {
  std::vector<std::pair<std::string, ContentNode>> out;
  if (!value_->is_object()) return out;
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    read_.insert(it.key());
    out.emplace_back(it.key(),
                     ContentNode(it.value(), file_, childPointer(pointer_, it.key()), *faults_));
  }
  return out;
}

void ContentNode::rejectUnknownFields(const std::string& what) const {
  if (!value_->is_object()) return;
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    if (read_.count(it.key())) continue;
    std::string known;
    for (const auto& name : read_) known += (known.empty() ? "" : ", ") + name;
    fieldFault(it.key(),
               "unknown field of " + what + (known.empty() ? "" : "; the fields are: " + known));
  }
}

}  // namespace data
