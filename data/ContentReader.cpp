/*
 * Turns the text of a content file into a document and lets callers read its fields, collecting
 * every problem as a fault instead of stopping at the first. parseContentFile tries the quick
 * parser and reads the text a second time with nlohmann's parser when that refuses it, to get
 * messages with places and lines. ContentNode then wraps a value: its readers return a fallback or
 * nothing on bad input, add a fault under the file and JSON pointer, and remember which names were
 * asked for. rejectUnknownFields relies on that memory, so it has to be called after the other
 * reads of a node. linesOf later turns the pointers of faults into line numbers.
 */
#include "data/ContentReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/JsonScanner.h"

namespace data {

namespace {

// The zero character keeps the two parts apart, so that no other split of file and pointer gives
// the same key.
std::string placeKey(const std::string& file, const std::string& pointer) {
  return file + '\0' + pointer;
}

}  // namespace

void ContentFaults::add(const std::string& file, const std::string& pointer,
                        const std::string& what) {
  append({ContentFault::Severity::Error, file, pointer, what});
}

void ContentFaults::warn(const std::string& file, const std::string& pointer,
                         const std::string& what) {
  append({ContentFault::Severity::Warning, file, pointer, what});
}

void ContentFaults::append(ContentFault fault) {
  if (fault.isError()) {
    ++errors_;
    // The place and each of its parents, so that hasErrorWithin is one lookup.
    std::string place = fault.pointer;
    // A place already in the set had its parents added with it, so the climb can stop there. An
    // error at "/a/b/0" adds "/a/b/0", "/a/b", "/a" and "". The pointer must be empty or begin
    // with '/', or rfind finds nothing and erase throws.
    while (errorPlaces_.insert(placeKey(fault.file, place)).second && !place.empty())
      place.erase(place.rfind('/'));
  }
  faults_.push_back(std::move(fault));
}

// True for an error at the pointer itself or anywhere below it; warnings do not count, as append
// notes no places for them.
bool ContentFaults::hasErrorWithin(const std::string& file, const std::string& pointer) const {
  return errors_ > 0 && errorPlaces_.count(placeKey(file, pointer)) != 0;
}

std::vector<ContentFault> ContentFaults::takeFindings() {
  std::vector<ContentFault> taken = std::move(faults_);
  // The count and the places must go together with the list, or hasErrorWithin would still answer
  // for faults that were handed over.
  clearFindings();
  return taken;
}

void ContentFaults::clearFindings() {
  faults_.clear();
  errors_ = 0;
  errorPlaces_.clear();
}

// Gives equal texts one shared copy and returns a view of it. kept_ holds views into the strings
// of texts_, so those strings must not move or be removed while a view is in use.
std::string_view ContentNames::keep(std::string_view text) {
  if (auto it = kept_.find(text); it != kept_.end()) return *it;
  return *kept_.insert(texts_.emplace_back(text)).first;
}
std::vector<std::string> ContentFaults::messages() const {
  std::vector<std::string> out;
  for (const auto& fault : faults_) out.push_back(fault.text());
  return out;
}

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Edits (insert, delete, change, swap two neighbours; case is free) that turn a into b, or
// limit + 1 when there are more than limit.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
  // Works on three rows of the usual distance table: row i holds the edits from the first i
  // letters of a to each beginning of b. The third row is there for the swap of two neighbours,
  // which looks two rows back.
  const std::size_t n = a.size(), m = b.size();
  // Each edit changes the length by at most one, so a bigger difference in length already settles
  // the answer.
  if ((n > m ? n - m : m - n) > limit) return limit + 1;
  std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    current[0] = i;
    std::size_t rowBest = current[0];
    for (std::size_t j = 1; j <= m; ++j) {
      const bool same = lower(a[i - 1]) == lower(b[j - 1]);
      std::size_t d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + !same});
      // The last two letters are the same pair the other way round, so one edit covers both. For
      // "itmes" and "items" at i = 4, j = 4 this takes before[2] + 1 = 0 + 1 = 1, where single
      // changes would need 2.
      if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
          lower(a[i - 2]) == lower(b[j - 1]))
        d = std::min(d, before[j - 2] + 1);
      current[j] = d;
      rowBest = std::min(rowBest, d);
    }
    // Later rows cannot get back under the limit: each step adds to this row, or adds one to the
    // row before it, whose values are at least rowBest - 1.
    if (rowBest > limit) return limit + 1;
    // Rotates the rows: the row just filled becomes previous, the one above it becomes before, and
    // the oldest is overwritten next. After the loop the last row is therefore in previous, also
    // when a is empty.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[m];
}

}  // namespace

// Longer words may be further off: 1 edit up to 3 letters, 2 up to 8, and 3 from 9 on.
// bestDistance_ starts one past the limit, so that a candidate has to be within it to be taken.
// The budget belongs to faults and is shared by every word looked up with it.
NearestWord::NearestWord(std::string_view word, ContentFaults& faults)
    : word_(word),
      limit_(word.size() < 4   ? 1
             : word.size() < 9 ? 2
                               : 3),
      bestDistance_(limit_ + 1),
      budget_(&faults.suggestionBudget()) {}

void NearestWord::consider(std::string_view candidate) {
  // With the budget spent, further candidates are passed over and the message simply has no
  // suggestion or keeps the one found. The word itself costs nothing.
  if (*budget_ == 0 || candidate == word_) return;
  --*budget_;
  const std::size_t d = editDistance(word_, candidate, limit_);
  // A word of one or two letters is "close" to everything of its length; keep those out.
  if (d < bestDistance_ && d < word_.size()) {
    // The comparison is strict, so of equally close candidates the first one considered stays.
    bestDistance_ = d;
    best_ = candidate;
  }
}

// Joins the two parts into one sentence or two: without a suggestion "; the fields are: a, b",
// with one "; did you mean \"a\"? The fields are: a, b".
std::string withChoices(const std::string& suggestion, const std::string& choices) {
  return (suggestion.empty() ? "; the " : suggestion + " The ") + choices;
}

std::string NearestWord::phrase() const {
  return best_.empty() ? std::string() : "; did you mean \"" + best_ + "\"?";
}

namespace {

// Adds "/key" to pointer, with '~' and '/' escaped.
void appendKey(std::string& pointer, std::string_view key) {
  pointer.reserve(pointer.size() + key.size() + 1);
  pointer += '/';
  // The key "a/b~c" becomes "/a~1b~0c". Since no bare '/' is left inside a key, cutting a pointer
  // at its last '/' takes off exactly one step, which the climbs to a parent in this code depend
  // on.
  for (char c : key) {
    if (c == '~')
      pointer += "~0";
    else if (c == '/')
      pointer += "~1";
    else
      pointer += c;
  }
}

// Lines counted as the text is read, once: the line of an offset, asked in increasing order.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}

  // Counts just the stretch since the last call, so all calls together go over the text once. A
  // smaller offset than before gets the line already reached, which is why offsets must not go
  // backwards.
  std::size_t lineOf(std::size_t offset) {
    const std::size_t upTo = std::min(offset, text_.size());
    if (counted_ < upTo) {
      line_ += static_cast<std::size_t>(
          std::count(text_.begin() + counted_, text_.begin() + upTo, '\n'));
      counted_ = upTo;
    }
    return line_;
  }

 private:
  std::string_view text_;
  std::size_t counted_ = 0;
  std::size_t line_ = 1;
};

// The line of the last character nlohmann's parser has read but one (after a number it has
// read the character that ends it, which may be a line break).
class ReadLine {
 public:
  ReadLine(std::string_view text, const char* const* readUpTo)
      : lines_(text), begin_(text.data()), readUpTo_(readUpTo) {}

  std::size_t reached() {
    const auto read = static_cast<std::size_t>(*readUpTo_ - begin_);
    return lines_.lineOf(read > 0 ? read - 1 : 0);
  }

 private:
  LineCounter lines_;
  const char* begin_;
  // Points at the caller's own position variable, which moves on as the parser reads; it must
  // outlive this object.
  const char* const* readUpTo_;
};

// Builds the value of a file that JsonScanner refused while nlohmann's parser reads it, for
// its faults: text that is not JSON, a key given twice, and nesting past kMaxJsonDepth, each
// with its place and line.
class ContentJsonBuilder {
 public:
  using Json = ContentJson;
  ContentJsonBuilder(std::string_view text, const char* const* readUpTo, const std::string& file,
                     ContentFaults& faults)
      : lines_(text, readUpTo), file_(file), faults_(faults) {}

  Json& root() { return root_; }

  // The parser calls these members as it meets each value, and a false result makes it stop. Plain
  // values go through place, which never stops it; containers go through open, which may.
  bool null() { return place(Json(nullptr)); }
  bool boolean(bool value) { return place(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return place(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return place(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) {
    return place(Json(value));
  }
  bool string(Json::string_t& value) { return place(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return place(Json(std::move(value))); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_array() { return close(); }

  bool key(Json::string_t& key) {
    Frame& frame = frames_.back();
    // The key is compared before it is moved into the frame, and moved before the fault is added,
    // because pointerTo takes the last step of the place from frame.key.
    frame.duplicate = isKnown(frame, key);
    frame.key = std::move(key);
    if (!frame.duplicate) return true;
    faults_.add(file_, pointerTo(frames_.size()),
                "the key \"" + frame.key + "\" is given twice in this object (again on line " +
                    std::to_string(lines_.reached()) +
                    "); give each key once (the first one is used)");
    // Goes on after a repeated key, so that one run also finds the faults further down. Its value
    // is read like any other and dropped in moveMembersIn.
    return true;
  }

  bool end_object() {
    // Must run before close, which removes the frame that holds the staged members.
    moveMembersIn(frames_.back());
    return close();
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    std::string what = e.what();
    // Cuts the library's leading "[json.exception.parse_error.101] " and keeps the readable rest.
    // A message of another form is passed on whole.
    if (auto end = what.find("] "); what.rfind("[json.exception", 0) == 0 && end != what.npos)
      what = what.substr(end + 2);
    faults_.add(file_, "", "not valid JSON: " + what);
    return false;
  }

 private:
  using Members = std::vector<std::pair<const std::string, Json>>;
  // An object's members while it is read: with keys that can move, so that growing the list
  // moves them instead of copying every value (and all it holds) each time.
  using Staged = std::vector<std::pair<std::string, Json>>;
  // Objects up to this size are searched for a key given twice; bigger ones keep a set.
  static constexpr std::size_t kSearchedMembers = 16;

  struct Frame {
    // Points into the parent's list of elements or members, or at root_. It stays valid because
    // the parent gets no new entry until this container is closed.
    Json* container = nullptr;
    std::size_t index = 0;  // arrays: the elements added so far
    std::string key;        // objects: the member being read
    Staged members;         // objects: those read so far
    bool duplicate = false;
    std::unordered_set<std::string> keys;  // of a big object
    // In increasing order, as positions are noted while members are added; moveMembersIn needs
    // that order.
    std::vector<std::size_t> duplicates;   // member positions to drop at the end
  };

  // Whether the open object has key already, in time linear in the object's size.
  static bool isKnown(Frame& frame, const std::string& key) {
    const Staged& members = frame.members;
    // From the seventeenth key on, the set takes over. It is filled once from the members read so
    // far, and each later key goes in as it is asked for, so it stays complete without another
    // pass.
    if (members.size() < kSearchedMembers)
      return std::any_of(members.begin(), members.end(),
                         [&](const auto& member) { return member.first == key; });
    if (frame.keys.empty())
      for (const auto& member : members) frame.keys.insert(member.first);
    return !frame.keys.insert(key).second;
  }

  // Adds value to the open container (members go straight to the end: the parser has already
  // told every key apart, and looking each one up would make big objects slow).
  Json* add(Json&& value) {
    // No open container means that this is the outermost value of the file.
    if (frames_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& frame = frames_.back();
    if (frame.container->is_array()) {
      auto& elements = frame.container->get_ref<Json::array_t&>();
      elements.push_back(std::move(value));
      ++frame.index;
      return &elements.back();
    }
    // Leaves frame.key moved from. Until the next key arrives, the name of this member is found in
    // members.back().first.
    frame.members.emplace_back(std::move(frame.key), std::move(value));
    if (frame.duplicate) frame.duplicates.push_back(frame.members.size() - 1);
    return &frame.members.back().second;
  }

  bool place(Json&& value) { return add(std::move(value)), true; }

  bool open(Json&& container) {
    // Tested before the container is added, so that pointerTo still sees its key or index as the
    // next one to come. Returning false ends the parse and the file gives no document.
    if (frames_.size() >= kMaxJsonDepth) {
      faults_.add(file_, pointerTo(frames_.size()),
                  "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (line " +
                      std::to_string(lines_.reached()) + "); the file is not read further");
      return false;
    }
    Frame frame;
    // add must come before push_back: it puts the value into the last frame, which is still the
    // parent here.
    frame.container = add(std::move(container));
    frames_.push_back(std::move(frame));
    return true;
  }

  bool close() {
    frames_.pop_back();
    return true;
  }

  // Gives the object its members, all but the keys given again.
  static void moveMembersIn(Frame& frame) {
    Members& members = frame.container->get_ref<Json::object_t&>();
    members.reserve(frame.members.size() - frame.duplicates.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < frame.members.size(); ++i) {
      // Both lists run in increasing order, so one index into duplicates is enough. With members
      // a, b, a and duplicates {2}, positions 0 and 1 are moved and 2 is skipped.
      if (next < frame.duplicates.size() && frame.duplicates[next] == i) {
        ++next;
        continue;
      }
      members.emplace_back(std::move(frame.members[i].first), std::move(frame.members[i].second));
    }
  }

  // The pointer of the value being read in the first depth frames.
  std::string pointerTo(std::size_t depth) const {
    std::string pointer;
    for (std::size_t i = 0; i < depth; ++i) {
      const Frame& frame = frames_[i];
      // Below the top, the element or member being read is the last one added.
      const bool top = i + 1 == frames_.size();
      // In the top frame index is the number of elements so far, and so the position of the coming
      // one. In a lower frame the open element has been counted already: at index 3 the parser is
      // inside element 2. For objects the lower frames use the last member's name, as their key
      // was moved from.
      if (frame.container->is_array())
        pointer = childPointer(pointer, frame.index - (top ? 0 : 1));
      else
        pointer = childPointer(pointer, top ? frame.key : frame.members.back().first);
    }
    return pointer;
  }

  ReadLine lines_;
  // Held by reference, as are the faults: both must outlive the builder.
  const std::string& file_;
  ContentFaults& faults_;
  Json root_;
  std::vector<Frame> frames_;
};

// Reads text and notes how far the parser got, for the line of a fault.
struct TrackedChars {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at;
  const char** readUpTo;

  reference operator*() const { return *at; }
  // Every step writes the new position through the shared pointer, so it does not matter which
  // copy of the iterator the parser advances.
  TrackedChars& operator++() {
    *readUpTo = ++at;
    return *this;
  }
  TrackedChars operator++(int) {
    TrackedChars before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackedChars& other) const { return at == other.at; }
  bool operator!=(const TrackedChars& other) const { return at != other.at; }
};

// Notes the line where each wanted pointer's value begins, as JsonScanner reads the text.
class PointerLocator {
 public:
  // wanted has to hold every parent of each pointer too, up to the empty one, or whole branches
  // are passed over before the pointer is reached.
  PointerLocator(std::string_view text, const std::unordered_set<std::string>& wanted,
                 std::map<std::string, std::size_t>& lines)
      : text_(text), lines_(text), wanted_(wanted), found_(lines) {}

  bool scalar(const ContentValue&, const char* at) { return value(at), true; }
  bool string(std::string_view, bool, const char* at) { return value(at), true; }
  bool openObject(const char* at) { return open(false, at); }
  bool openArray(const char* at) { return open(true, at); }
  // Nothing in a container that is not wanted can be.
  bool skipsContents() const { return !frames_.back().wanted; }
  bool closeObject() { return close(); }
  bool closeArray() { return close(); }
  bool key(std::string_view raw, bool escaped) {
    if (!frames_.back().wanted) return true;
    // Goes back to the container's own pointer, which drops the previous member's key before this
    // one is added.
    pointer_.resize(frames_.back().length);
    if (escaped) {
      // The buffer gets the length of the raw key, and is then cut to the length unescapeJson
      // reports. Without this step an escaped key would not match the pointers, which are made
      // from the plain text of keys.
      key_.resize(raw.size());
      key_.resize(unescapeJson(raw, key_.data()));
      raw = key_;
    }
    appendKey(pointer_, raw);
    return true;
  }

 private:
  struct Frame {
    std::size_t length;  // of the container's own pointer
    bool array;
    // Whether the container's pointer is wanted: no value in one that is not can be, since
    // every parent of a wanted pointer is wanted too, so its pointers are not made.
    bool wanted;
    std::size_t index = 0;
  };

  // Whether the value's pointer is wanted.
  bool value(const char* at) {
    if (!frames_.empty()) {
      Frame& frame = frames_.back();
      // Leaves before the index is counted, which does no harm as no pointer is made for this
      // container.
      if (!frame.wanted) return false;
      if (frame.array) {
        pointer_.resize(frame.length);
        pointer_ += '/';
        // The index goes up for each element, wanted or not, so later elements keep their right
        // numbers. An object's member needs nothing here, because key has already put its name
        // into pointer_.
        pointer_ += std::to_string(frame.index++);
      }
    }
    if (!wanted_.count(pointer_)) return false;
    // The scan goes from front to back, so the offsets increase as LineCounter requires. emplace
    // leaves a line already noted as it is.
    found_.emplace(pointer_, lines_.lineOf(static_cast<std::size_t>(at - text_.data())));
    return true;
  }
  bool open(bool array, const char* at) {
    // value must run first: it works out this container's pointer from its parent's frame, and the
    // new frame then stores the length of that pointer.
    const bool wanted = value(at);
    frames_.push_back({pointer_.size(), array, wanted});
    return true;
  }
  bool close() {
    pointer_.resize(frames_.back().length);
    frames_.pop_back();
    return true;
  }

  std::string_view text_;
  LineCounter lines_;
  const std::unordered_set<std::string>& wanted_;
  std::map<std::string, std::size_t>& found_;
  std::vector<Frame> frames_;
  std::string pointer_;
  std::string key_;
};

}  // namespace

// Returns nullopt when the text is not JSON or is nested too deep, each time with a fault added. A
// file whose one problem is a key given twice still gives a document, so its other content can be
// checked.
std::optional<ContentDocument> parseContentFile(std::string& text, const std::string& file,
                                                ContentFaults& faults) {
  if (auto document = ContentDocument::parse(text, kMaxJsonDepth)) return document;
  // Read again, counting lines, for the messages; a file that is only unusual is kept.
  const char* readUpTo = text.data();
  ContentJsonBuilder builder(text, &readUpTo, file, faults);
  const TrackedChars begin{text.data(), &readUpTo}, end{text.data() + text.size(), &readUpTo};
  if (!ContentJson::sax_parse(begin, end, &builder)) return std::nullopt;
  return ContentDocument::of(builder.root());
}

std::map<std::string, std::size_t> linesOf(std::string_view text,
                                           const std::set<std::string>& pointers) {
  // Each pointer goes in with its parents: "/a/b" adds "/a/b", "/a" and "". The climb stops at the
  // first one already there, whose parents are there too.
  std::unordered_set<std::string> wanted;
  for (std::string pointer : pointers)
    while (wanted.insert(pointer).second && !pointer.empty()) pointer.erase(pointer.rfind('/'));
  std::map<std::string, std::size_t> found;
  PointerLocator locator(text, wanted, found);
  // The result is not looked at: if the scan stops early, the lines noted up to that point are
  // still used.
  JsonScanner<PointerLocator>(text, kMaxJsonDepth, locator).scan();
  std::map<std::string, std::size_t> lines;
  for (const auto& pointer : pointers) {
    std::string at = pointer;
    // A field that is missing has no value in the text, so the nearest parent that was found gives
    // the line: a fault at "/items/3/Name" gets the line where "/items/3" begins. If not even the
    // root was found, the pointer has no entry in the result.
    for (auto it = found.find(at); it == found.end() && !at.empty(); it = found.find(at))
      at.erase(at.rfind('/'));
    if (auto it = found.find(at); it != found.end()) lines.emplace(pointer, it->second);
  }
  return lines;
}

std::string childPointer(const std::string& pointer, std::string_view key) {
  std::string child;
  child.reserve(pointer.size() + key.size() + 1);
  child += pointer;
  appendKey(child, key);
  return child;
}

std::string childPointer(const std::string& pointer, std::size_t index) {
  // Room enough for a 64-bit index, which has at most 20 digits.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  std::string child;
  child.reserve(pointer.size() + 1 + static_cast<std::size_t>(end - digits));
  child += pointer;
  child += '/';
  child.append(digits, end);
  return child;
}

std::string describeJson(const ContentValue& value) {
  using Kind = ContentValue::Kind;
  switch (value.kind()) {
    case Kind::Object:
      return "an object";
    case Kind::Array:
      return "an array";
    case Kind::String:
      // dump adds the quotes and escapes, so a line break inside the string shows as \\n and the
      // message stays on one line.
      return "the string " + ContentJson(std::string(value.asString())).dump();
    case Kind::Boolean:
      return value.asBoolean() ? "true" : "false";
    case Kind::Integer:
      return "the number " + ContentJson(value.asInteger()).dump();
    case Kind::Unsigned:
      return "the number " + ContentJson(value.asUnsigned()).dump();
    case Kind::Float:
      return "the number " + ContentJson(value.asDouble()).dump();
    case Kind::Null:
      break;
  }
  return "null";
}

// Keeps a pointer to value, which must outlive the node. The file and pointer texts are stored
// with the faults, so the caller's strings may go away.
ContentNode::ContentNode(const ContentValue& value, std::string_view file, std::string_view pointer,
                         ContentFaults& faults)
    : value_(&value),
      faults_(&faults),
      file_(faults.names().keep(file)),
      key_(faults.names().keep(pointer)) {}

// Makes its own document from json and shares it between copies of the node, so value_ stays valid
// as long as one of them lives.
ContentNode::ContentNode(const ContentJson& json, std::string_view file, std::string_view pointer,
                         ContentFaults& faults)
    : copy_(std::make_shared<const ContentDocument>(ContentDocument::of(json))),
      faults_(&faults),
      file_(faults.names().keep(file)),
      key_(faults.names().keep(pointer)) {
  value_ = &copy_->root();
}

// Stores just the last step from the parent; the full pointer is put together when a fault needs
// it. The parent is held by address, so it must neither move nor go away while the child is in
// use.
ContentNode::ContentNode(const ContentValue& value, const ContentNode& parent, Step step,
                         std::string_view key, std::size_t index)
    : value_(&value),
      parent_(&parent),
      faults_(parent.faults_),
      file_(parent.file_),
      key_(key),
      index_(index),
      step_(step) {}

// Climbs to the root first and adds the steps on the way back. The root's key_ is a complete
// pointer and goes in unchanged, while a child's key is escaped. A child with both key "items" and
// index 3 adds "/items/3".
void ContentNode::appendPlace(std::string& pointer) const {
  if (step_ == Step::Root) {
    pointer += key_;
    return;
  }
  parent_->appendPlace(pointer);
  if (step_ != Step::Index) appendKey(pointer, key_);
  if (step_ != Step::Key) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index_).ptr;
    pointer += '/';
    pointer.append(digits, end);
  }
}

std::string ContentNode::pointer() const {
  std::string pointer;
  appendPlace(pointer);
  return pointer;
}

void ContentNode::fault(const std::string& what) const {
  faults_->add(std::string(file_), pointer(), what);
}

// Also serves fields that are not there: the pointer then names the place where the field was
// expected.
void ContentNode::fieldFault(std::string_view key, const std::string& what) const {
  faults_->add(std::string(file_), childPointer(pointer(), key), what);
}

bool ContentNode::expectObject(std::string_view what) const {
  if (value_->isObject()) return true;
  fault("expected " + std::string(what) + " (an object), found " + describeJson(*value_));
  return false;
}

// Does not count as reading: a field that is tested here and never read is still reported by
// rejectUnknownFields.
bool ContentNode::has(std::string_view key) const { return value_->contains(key); }

void ContentNode::markAsked(FieldName key) {
  // The lists hold views, so a name that does not last is first copied into the store of the
  // faults.
  const std::string_view name = key.lasting() ? key.text() : faults_->names().keep(key.text());
  if (listed_ < kListedHere)
    asked_[listed_++] = name;
  else
    moreAsked_.push_back(name);
}

bool ContentNode::wasRead(std::size_t member) const {
  if (allRead_) return true;
  // The first members each have a bit, which avoids comparing names. Those past kMarkedMembers are
  // looked up among the names asked for.
  if (member < kMarkedMembers) return (readMembers_ >> member) & 1;
  const std::string_view key = value_->members()[member].key;
  const auto same = [&](std::string_view name) { return name == key; };
  return std::any_of(asked_.begin(), asked_.begin() + listed_, same) ||
         std::any_of(moreAsked_.begin(), moreAsked_.end(), same);
}

// Every reader by name goes through here, which is how rejectUnknownFields learns what was asked.
// A name that is absent is noted as well, so that it can be listed and suggested as a known field.
const ContentMember* ContentNode::find(FieldName key) {
  const std::size_t member = value_->indexOf(key.text());
  const bool found = member < value_->size();
  if (allRead_)
    ;
  else if (found && member < kMarkedMembers)
    readMembers_ |= std::uint64_t{1} << member;
  else
    markAsked(key);
  return found ? &value_->members()[member] : nullptr;
}

const ContentValue* ContentNode::valueOf(const ContentMember* member) {
  return member ? &member->value : nullptr;
}

// Call it just for a key that is present: the result of find is used without a test for null.
void ContentNode::wrongType(std::string_view key, const char* expected) const {
  fieldFault(key,
             std::string("expected ") + expected + ", found " + describeJson(*value_->find(key)));
}

// The readers that take a fallback share this rule: a missing field gives the fallback silently,
// and one of the wrong type gives a fault and the fallback, so that reading goes on.
bool ContentNode::boolean(FieldName key, bool fallback) {
  const ContentValue* v = valueOf(find(key));
  if (!v) return fallback;
  if (v->isBoolean()) return v->asBoolean();
  wrongType(key.text(), "true or false");
  return fallback;
}

namespace {

// A JSON number that is a whole number in the 32-bit range.
std::optional<std::int32_t> wholeNumber(const ContentValue& v) {
  if (!v.isNumber()) return std::nullopt;
  // A double holds every 32-bit integer exactly, so one test covers all kinds of number: 3.0 is
  // taken as 3, while 2.5 and 2147483648 are refused. The range has to be tested before the cast,
  // which is undefined for values outside it.
  const double d = v.asDouble();
  if (std::floor(d) != d || d < std::numeric_limits<std::int32_t>::min() ||
      d > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(d);
}

}  // namespace

std::int32_t ContentNode::integer(FieldName key, std::int32_t fallback) {
  const ContentValue* v = valueOf(find(key));
  if (!v) return fallback;
  if (auto whole = wholeNumber(*v)) return *whole;
  wrongType(key.text(), "a whole number");
  return fallback;
}

// Comes back empty only after adding a fault, so the caller can give up the record without a
// message of its own.
std::optional<std::int32_t> ContentNode::requiredInteger(FieldName key) {
  const ContentValue* v = valueOf(find(key));
  if (!v) {
    fieldFault(key.text(), "missing: expected a whole number");
    return std::nullopt;
  }
  if (auto whole = wholeNumber(*v)) return whole;
  wrongType(key.text(), "a whole number");
  return std::nullopt;
}

float ContentNode::number(FieldName key, float fallback) {
  const ContentValue* v = valueOf(find(key));
  if (!v) return fallback;
  if (v->isNumber()) return v->asFloat();
  wrongType(key.text(), "a number");
  return fallback;
}

std::string ContentNode::text(FieldName key, const std::string& fallback) {
  const ContentValue* v = valueOf(find(key));
  if (!v) return fallback;
  if (v->isString()) return std::string(v->asString());
  wrongType(key.text(), "a string");
  return fallback;
}

std::optional<std::string> ContentNode::requiredText(FieldName key) {
  const ContentValue* v = valueOf(find(key));
  if (!v) {
    fieldFault(key.text(), "missing: expected a string");
    return std::nullopt;
  }
  // An empty string is refused like a wrong type, and the message then ends in: found the string
  // \"\".
  if (!v->isString() || v->asString().empty()) {
    wrongType(key.text(), "a string that is not empty");
    return std::nullopt;
  }
  return std::string(v->asString());
}

std::vector<std::string> ContentNode::texts(FieldName key) {
  std::vector<std::string> out;
  const ContentValue* v = valueOf(find(key));
  if (!v) return out;
  if (!v->isArray()) {
    wrongType(key.text(), "an array of strings");
    return out;
  }
  const auto elements = v->elements();
  // An element that is not a string gets its own fault and is left out, so the result can be
  // shorter than the array: [\"a\", 1, \"b\"] gives a and b, with a fault at index 1.
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const ContentValue& element = elements[i];
    if (element.isString())
      out.emplace_back(element.asString());
    else
      faults_->add(std::string(file_), childPointer(childPointer(pointer(), key.text()), i),
                   "expected a string, found " + describeJson(element));
  }
  return out;
}

namespace {

// The numbers of an array of exactly count numbers (at most four), or nullopt.
std::optional<std::array<float, 4>> numbers(const ContentValue& v, std::size_t count) {
  const auto elements = v.elements();
  if (!v.isArray() || elements.size() != count) return std::nullopt;
  // Starts as all zeros, so with a count of 3 the fourth number is 0 and is not used by vec3.
  std::array<float, 4> out{};
  for (std::size_t i = 0; i < count; ++i) {
    if (!elements[i].isNumber()) return std::nullopt;
    out[i] = elements[i].asFloat();
  }
  return out;
}

}  // namespace

platform::Vec3 ContentNode::vec3(FieldName key, platform::Vec3 fallback) {
  const ContentValue* v = valueOf(find(key));
  if (!v) return fallback;
  if (auto n = numbers(*v, 3)) return {(*n)[0], (*n)[1], (*n)[2]};
  wrongType(key.text(), "an array of 3 numbers");
  return fallback;
}

platform::Color ContentNode::color(FieldName key, platform::Color fallback) {
  const ContentValue* v = valueOf(find(key));
  if (!v) return fallback;
  if (auto n = numbers(*v, 4)) return {(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
  wrongType(key.text(), "an array of 4 numbers from 0 to 1 (r, g, b, a)");
  return fallback;
}

std::optional<ContentNode> ContentNode::field(FieldName key) {
  const ContentMember* member = find(key);
  if (!member) return std::nullopt;
  // Takes the key from the document and not from the caller, whose name may be gone before the
  // child is.
  return ContentNode(member->value, *this, Step::Key, member->key, 0);
}

std::vector<ContentNode> ContentNode::elements(FieldName key) {
  const ContentMember* member = find(key);
  if (!member) return {};
  if (!member->value.isArray()) {
    wrongType(key.text(), "an array");
    return {};
  }
  std::vector<ContentNode> out;
  const auto elements = member->value.elements();
  out.reserve(elements.size());
  // The array itself gets no node, so each element carries both the key and its index as its step
  // from this node.
  for (std::size_t i = 0; i < elements.size(); ++i)
    out.push_back(ContentNode(elements[i], *this, Step::KeyAndIndex, member->key, i));
  return out;
}

// For a node that is itself an array: its elements add just an index to the pointer. No fault is
// added here for another kind of value.
std::vector<ContentNode> ContentNode::elements() {
  std::vector<ContentNode> out;
  const auto elements = value_->elements();
  out.reserve(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i)
    out.push_back(ContentNode(elements[i], *this, Step::Index, {}, i));
  return out;
}

// Turns off the check for unknown fields on this node, for good. The names noted so far are no
// longer needed, and find stops noting new ones.
void ContentNode::markAllRead() {
  allRead_ = true;
  listed_ = 0;
  moreAsked_.clear();
}

void ContentNode::rejectUnknownFields(std::string_view what) const {
  const auto members = value_->members();
  // Leaves early when every member has its bit set: with 3 members the marks must equal (1 << 3) -
  // 1 = 7. A full set of marks needs its own mask, because shifting a 64-bit value by 64 is
  // undefined.
  if (allRead_ || (members.size() <= kMarkedMembers &&
                   readMembers_ == (members.size() == kMarkedMembers
                                        ? ~std::uint64_t{0}
                                        : (std::uint64_t{1} << members.size()) - 1)))
    return;
  // Every name asked: those of the members marked, and those listed.
  std::vector<std::string_view> sorted;
  for (std::size_t i = 0; i < members.size() && i < kMarkedMembers; ++i)
    if ((readMembers_ >> i) & 1) sorted.push_back(members[i].key);
  sorted.insert(sorted.end(), asked_.begin(), asked_.begin() + listed_);
  sorted.insert(sorted.end(), moreAsked_.begin(), moreAsked_.end());
  // The same name can be noted more than once, for example when an absent field is asked for
  // twice. unique drops neighbours only, so the sort has to come first.
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::string known;
  for (const auto& name : sorted) {
    if (!known.empty()) known += ", ";
    known += name;
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (wasRead(i)) continue;
    const std::string_view key = members[i].key;
    // Compares with the names that were asked for, including those absent from this object, so a
    // misspelt optional field can still lead to the right name.
    const std::string suggestion = didYouMean(key, sorted, *faults_);
    fieldFault(key,
               "unknown field of " + std::string(what) +
                   (known.empty() ? suggestion : withChoices(suggestion, "fields are: " + known)));
  }
}

}  // namespace data
