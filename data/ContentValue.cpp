/*
 * Holds JSON as small tagged records whose strings, elements and members live elsewhere, in the
 * document's text or its arena. ContentDocument::parse lets a scanner drive DocumentBuilder, which
 * gathers the values of open containers on stacks and moves them to the arena as each container
 * closes; ContentDocument::of copies an existing JSON tree by recursion instead. Values are plain
 * views that free nothing, so they are good only while their document lives. The arena hands out
 * space from its current block and releases everything at once when it is destroyed.
 */
#include "data/ContentValue.h"

#include <algorithm>
#include <cstring>

#include "data/JsonScanner.h"

namespace data {

// The factories below call this first and then set the one union member that matches the kind. The
// plain as... accessors read that member without a check, so callers must look at the kind before
// using them.
ContentValue::ContentValue(Kind kind, std::size_t size)
    : kind_(kind), size_(static_cast<std::uint32_t>(size)) {}

ContentValue ContentValue::boolean(bool value) {
  ContentValue v(Kind::Boolean, 0);
  v.boolean_ = value;
  return v;
}

ContentValue ContentValue::integer(std::int64_t value) {
  ContentValue v(Kind::Integer, 0);
  v.integer_ = value;
  return v;
}

ContentValue ContentValue::unsignedInteger(std::uint64_t value) {
  ContentValue v(Kind::Unsigned, 0);
  v.unsigned_ = value;
  return v;
}

ContentValue ContentValue::floating(double value) {
  ContentValue v(Kind::Float, 0);
  v.float_ = value;
  return v;
}

// Keeps the pointer and the length, not the letters: the text needs no closing zero, but it must
// outlive the value. The same holds for the spans given to array and object.
ContentValue ContentValue::string(std::string_view text) {
  ContentValue v(Kind::String, text.size());
  v.string_ = text.data();
  return v;
}

ContentValue ContentValue::array(std::span<const ContentValue> elements) {
  ContentValue v(Kind::Array, elements.size());
  v.elements_ = elements.data();
  return v;
}

ContentValue ContentValue::object(std::span<const ContentMember> members) {
  ContentValue v(Kind::Object, members.size());
  v.members_ = members.data();
  return v;
}

double ContentValue::asDouble() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<double>(integer_);
    case Kind::Unsigned:
      return static_cast<double>(unsigned_);
    case Kind::Float:
      return float_;
    default:
      return 0;
  }
}

// Converts from the stored kind directly instead of through asDouble, which would round twice. The
// integer 2^60 + 2^36 + 1 lies just over halfway between two floats and rounds up to 2^60 + 2^37;
// as a double it first loses the 1, becomes an exact tie and then falls to 2^60.
float ContentValue::asFloat() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<float>(integer_);
    case Kind::Unsigned:
      return static_cast<float>(unsigned_);
    case Kind::Float:
      return static_cast<float>(float_);
    default:
      return 0;
  }
}

std::span<const ContentValue> ContentValue::elements() const {
  // The union holds an element pointer only for an array, so other kinds give an empty span and a
  // loop over it does nothing. The members of a value that is no object are treated alike.
  if (!isArray()) return {};
  return {elements_, size_};
}

std::span<const ContentMember> ContentValue::members() const {
  if (!isObject()) return {};
  return {members_, size_};
}

const ContentValue* ContentValue::find(std::string_view key) const {
  const std::size_t at = indexOf(key);
  return at == size() ? nullptr : &members_[at].value;
}

namespace {

// Keys are short: compared here letter by letter, which beats calling memcmp for each.
bool sameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

std::size_t ContentValue::indexOf(std::string_view key) const {
  const auto all = members();
  // Most keys differ in length: those are told apart without reading their letters.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (sameKey(all[i].key, key)) return i;
  return all.size();
}

std::span<const ContentValue> ContentArena::copy(std::span<const ContentValue> values) {
  if (values.empty()) return {};
  // The arena later frees its blocks as raw bytes without running destructors. That suits values
  // and members, which own nothing; a type that owns memory could not be kept here.
  auto* out = static_cast<ContentValue*>(allocate(values.size_bytes(), alignof(ContentValue)));
  std::copy(values.begin(), values.end(), out);
  return {out, values.size()};
}

std::span<const ContentMember> ContentArena::copy(std::span<const ContentMember> members) {
  if (members.empty()) return {};
  auto* out = static_cast<ContentMember*>(allocate(members.size_bytes(), alignof(ContentMember)));
  std::copy(members.begin(), members.end(), out);
  return {out, members.size()};
}

std::string_view ContentArena::copy(std::string_view text) {
  if (text.empty()) return {};
  char* out = chars(text.size());
  std::memcpy(out, text.data(), text.size());
  return {out, text.size()};
}

char* ContentArena::chars(std::size_t size) { return static_cast<char*>(allocate(size, 1)); }

void* ContentArena::allocate(std::size_t bytes, std::size_t alignment) {
  // Bytes to skip up to the next aligned address. With alignment 8, an address ending 5 past a
  // multiple gives (8 - 5) % 8 = 3; one already aligned gives 8 % 8 = 0, which is what the outer
  // remainder is for.
  const std::size_t pad =
      (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
  if (next_ && left_ >= pad + bytes) {
    std::byte* out = next_ + pad;
    next_ = out + bytes;
    left_ -= pad + bytes;
    return out;
  }
  // Blocks grow with the arena, so a big file takes few of them; one that is asked for more
  // than a block holds gets a block of its own, and the current one stays in use.
  const std::size_t blockBytes = std::size_t{16 << 10} << std::min<std::size_t>(blocks_.size(), 6);
  // Room for the worst padding is included, because the new block's address is not known yet. The
  // usual block size starts at 16 KiB and doubles with each block held, up to 1 MiB from the
  // seventh on.
  const std::size_t size = bytes + alignment;
  blocks_.emplace_back(new std::byte[std::max(size, blockBytes)]);  // left unwritten
  std::byte* block = blocks_.back().get();
  const std::size_t blockPad =
      (alignment - reinterpret_cast<std::uintptr_t>(block) % alignment) % alignment;
  // A request above half the usual size leaves next_ and left_ alone, so the space remaining in
  // the current block can still be used. With a 16 KiB block, that means over 8 KiB with alignment
  // counted.
  if (size > blockBytes / 2) return block + blockPad;
  next_ = block + blockPad + bytes;
  left_ = blockBytes - blockPad - bytes;
  return block + blockPad;
}

std::size_t unescapeJson(std::string_view raw, char* out) {
  char* const start = out;
  const auto put = [&](std::uint32_t code) {
    if (code < 0x80) {
      *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
      *out++ = static_cast<char>(0xC0 | (code >> 6));
      *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      *out++ = static_cast<char>(0xE0 | (code >> 12));
      *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
      *out++ = static_cast<char>(0xF0 | (code >> 18));
      *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
  };
  const auto hex4 = [&](std::size_t at) {
    std::uint32_t unit = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
      const char c = raw[i];
      // Relies on the order of the digits in ASCII: 0 to 9, then A to F, then a to f. "00e9" comes
      // to 14 * 16 + 9 = 233.
      unit = unit * 16 + static_cast<std::uint32_t>(c <= '9'   ? c - '0'
                                                    : c <= 'F' ? c - 'A' + 10
                                                               : c - 'a' + 10);
    }
    return unit;
  };
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] != '\\') {
      *out++ = raw[i++];
      continue;
    }
    const char c = raw[i + 1];
    i += 2;
    switch (c) {
      case 'b':
        *out++ = '\b';
        break;
      case 'f':
        *out++ = '\f';
        break;
      case 'n':
        *out++ = '\n';
        break;
      case 'r':
        *out++ = '\r';
        break;
      case 't':
        *out++ = '\t';
        break;
      case 'u': {
        std::uint32_t code = hex4(i);
        i += 4;
        if (code >= 0xD800 && code <= 0xDBFF) {  // a pair: "\uD8xx\uDCxx"
          code = 0x10000 + ((code - 0xD800) << 10) + (hex4(i + 2) - 0xDC00);
          i += 6;
        }
        put(code);
        break;
      }
      default:  // '"', '\\', '/'
        *out++ = c;
    }
  }
  return static_cast<std::size_t>(out - start);
}

namespace {

// Builds a document's values as the scanner reads them: the open containers' values wait on
// two stacks, and each container's go to the arena in one block when it closes.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(ContentArena& arena) : arena_(arena) {}

  const ContentValue& root() const { return root_; }

  bool scalar(const ContentValue& value, const char*) { return add(value); }
  bool string(std::string_view raw, bool escaped, const char*) {
    return add(ContentValue::string(text(raw, escaped)));
  }
  bool key(std::string_view raw, bool escaped) {
    // The key waits in its object's frame until the value is finished. A nested container has a
    // frame of its own, so the outer key is still there when that container closes.
    frames_.back().key = text(raw, escaped);
    return true;
  }
  bool openObject(const char*) { return open(true); }
  bool openArray(const char*) { return open(false); }
  bool closeArray() {
    // Takes everything above the container's starting point. For [1,[2,3]] the inner array starts
    // at 1: 2 and 3 go to the arena, the stack shrinks back to the 1, and the inner array is
    // pushed as the second element. The frame must be popped before add, which puts the value into
    // whichever container is then on top.
    const std::size_t from = frames_.back().from;
    const auto elements = arena_.copy(std::span(values_).subspan(from));
    values_.resize(from);
    frames_.pop_back();
    return add(ContentValue::array(elements));
  }
  bool closeObject() {
    const std::size_t from = frames_.back().from;
    const std::span<const ContentMember> members = std::span(members_).subspan(from);
    // Returning false refuses the whole document. On success, members is a view into members_, so
    // it has to be copied before the stack is cut back.
    if (hasKeyTwice(members)) return false;
    const auto kept = arena_.copy(members);
    members_.resize(from);
    frames_.pop_back();
    return add(ContentValue::object(kept));
  }

 private:
  struct Frame {
    bool object;
    std::size_t from;  // the container's first value on its stack
    std::string_view key;
  };
  // Objects up to this size are searched for a key given twice; bigger ones are sorted.
  static constexpr std::size_t kSearchedMembers = 16;

  std::string_view text(std::string_view raw, bool escaped) {
    // Text without escapes stays a view into the document's own text, which must therefore keep
    // its address.
    if (!escaped) return raw;
    char* out = arena_.chars(raw.size());
    return {out, unescapeJson(raw, out)};
  }

  bool add(const ContentValue& value) {
    // With no container open, the value is the document's root.
    if (frames_.empty())
      root_ = value;
    else if (frames_.back().object)
      members_.push_back({frames_.back().key, value});
    else
      values_.push_back(value);
    return true;
  }

  bool open(bool object) {
    frames_.push_back({object, object ? members_.size() : values_.size(), {}});
    return true;
  }

  bool hasKeyTwice(std::span<const ContentMember> members) {
    // At 16 members the search makes at most 120 comparisons and needs no extra memory.
    if (members.size() <= kSearchedMembers) {
      for (std::size_t i = 1; i < members.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
          if (sameKey(members[i].key, members[j].key)) return true;
      return false;
    }
    // Only the keys are sorted, in a list reused between objects, so the members keep their file
    // order. Equal keys end up side by side, where adjacent_find sees them.
    keys_.clear();
    for (const ContentMember& member : members) keys_.push_back(member.key);
    std::sort(keys_.begin(), keys_.end());
    return std::adjacent_find(keys_.begin(), keys_.end()) != keys_.end();
  }

  ContentArena& arena_;
  ContentValue root_;
  std::vector<Frame> frames_;
  std::vector<ContentValue> values_;
  std::vector<ContentMember> members_;
  std::vector<std::string_view> keys_;
};

// Copies keys and strings into the arena, so the result does not depend on json afterwards.
// Children are gathered in a local vector first, because copying them takes arena space too and a
// container's own records must lie in one block.
ContentValue copyJson(const ContentJson& json, ContentArena& arena) {
  switch (json.type()) {
    case ContentJson::value_t::boolean:
      return ContentValue::boolean(json.get<bool>());
    case ContentJson::value_t::number_integer:
      return ContentValue::integer(json.get<std::int64_t>());
    case ContentJson::value_t::number_unsigned:
      return ContentValue::unsignedInteger(json.get<std::uint64_t>());
    case ContentJson::value_t::number_float:
      return ContentValue::floating(json.get<double>());
    case ContentJson::value_t::string:
      return ContentValue::string(arena.copy(json.get_ref<const std::string&>()));
    case ContentJson::value_t::array: {
      std::vector<ContentValue> elements;
      elements.reserve(json.size());
      for (const auto& element : json) elements.push_back(copyJson(element, arena));
      return ContentValue::array(arena.copy(elements));
    }
    case ContentJson::value_t::object: {
      std::vector<ContentMember> members;
      members.reserve(json.size());
      for (const auto& [key, member] : json.items())
        members.push_back({arena.copy(key), copyJson(member, arena)});
      return ContentValue::object(arena.copy(members));
    }
    // Null ends up here, as does any type without a case above.
    default:
      return {};
  }
}

}  // namespace

std::optional<ContentDocument> ContentDocument::parse(std::string& text, std::size_t maxDepth) {
  ContentDocument document;
  // The string sits on the heap so that moving the document leaves its letters in place. A short
  // std::string keeps them inside itself, and the views would otherwise point at the old spot.
  document.text_ = std::make_unique<std::string>(std::move(text));
  DocumentBuilder builder(document.arena_);
  JsonScanner<DocumentBuilder> scanner(*document.text_, maxDepth, builder);
  if (!scanner.scan()) {
    // Hands the text back for the caller to read again; the values built so far go with the local
    // document.
    text = std::move(*document.text_);
    return std::nullopt;
  }
  document.root_ = builder.root();
  return document;
}

ContentDocument ContentDocument::of(const ContentJson& json) {
  ContentDocument document;
  document.root_ = copyJson(json, document.arena_);
  return document;
}

}  // namespace data
