#pragma once
// The ids one stream declares (objects, metadata, libraries), each with the index of what
// it names. Made to be emptied and filled again for every stream: clearing takes constant
// time, and the slots stay allocated, so a reader that reads many streams stops
// allocating once the table fits the largest.
//
// Writers number objects from 1 up (value types from -1 down), so small ids sit in a
// direct-mapped array, found without hashing or probing; the others go to a hash table.
#include <array>
#include <cstdint>
#include <vector>

namespace platform::nrbf {

class IdTable {
 public:
  void clear() {
    count_ = 0;
    if (++generation_ != 0) return;
    for (Slot& s : slots_) s.generation = 0;  // the stamp wrapped: no old slot may match
    for (Small& s : small_) s.generation = 0;
    generation_ = 1;
  }

  // The index stored for id, or null.
  const std::uint32_t* find(std::int32_t id) const {
    if (const std::uint32_t k = smallKey(id); k < kSmall) {
      const Small& s = small_[k];
      return s.generation == generation_ ? &s.index : nullptr;
    }
    for (std::size_t i = home(id);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.generation != generation_) return nullptr;
      if (s.id == id) return &s.index;
    }
  }

  // Stores index for id; false, storing nothing, when id is there already.
  bool insert(std::int32_t id, std::uint32_t index) {
    if (const std::uint32_t k = smallKey(id); k < kSmall) {
      Small& s = small_[k];
      if (s.generation == generation_) return false;
      s = {index, generation_};
      return true;
    }
    if (2 * (count_ + 1) > slots_.size()) [[unlikely]]
      grow();
    for (std::size_t i = home(id);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.generation != generation_) {
        s = {id, index, generation_};
        ++count_;
        return true;
      }
      if (s.id == id) return false;
    }
  }

 private:
  struct Slot {
    std::int32_t id = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // the slot is in use when it matches generation_
  };

  // Ids -128 to 127 as 0 to 255: 0, -1, 1, -2, 2, ...
  static constexpr std::uint32_t kSmall = 256;
  static std::uint32_t smallKey(std::int32_t id) {
    const auto u = static_cast<std::uint32_t>(id);
    return (u << 1) ^ (id < 0 ? 0xffffffffu : 0u);
  }
  struct Small {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  std::size_t home(std::int32_t id) const {
    // Widened, so that shifting by 32 (one slot) is defined.
    return std::uint64_t{static_cast<std::uint32_t>(id) * 2654435769u} >> (32 - bits_);
  }

  [[gnu::noinline]] void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    bits_ = bits_ == 0 ? 6 : bits_ + 1;
    slots_.assign(std::size_t{1} << bits_, Slot{});
    mask_ = slots_.size() - 1;
    count_ = 0;  // the new slots are all of generation 0, never the current one
    for (const Slot& s : old)
      if (s.generation == generation_) insert(s.id, s.index);
  }

  // A power of two of them, at most half in use; one free slot before the first insert, so
  // that a search always ends at a slot of another generation.
  std::array<Small, kSmall> small_{};
  std::vector<Slot> slots_ = std::vector<Slot>(1);
  int bits_ = 0;  // log2 of their number
  std::size_t mask_ = 0;
  std::uint32_t generation_ = 1;
  std::size_t count_ = 0;
};

}  // namespace platform::nrbf
