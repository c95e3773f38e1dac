#pragma once
#include <cstddef>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace platform {

// The newest items of a stream that nobody may be reading: past its limit the oldest go, and
// it counts how many went since the last take, so a reader can say so.
template <class T>
class KeptNewest {
 public:
  explicit KeptNewest(std::size_t limit) : limit_(limit < 1 ? 1 : limit) {}

  void push(T item) {
    if (items_.size() >= limit_) {
      items_.pop_front();
      ++dropped_;
    }
    items_.push_back(std::move(item));
  }
  // The kept items, oldest first; the store is then empty and the drop count back to 0.
  std::vector<T> take() {
    std::vector<T> taken(std::make_move_iterator(items_.begin()),
                         std::make_move_iterator(items_.end()));
    items_.clear();
    dropped_ = 0;
    return taken;
  }
  const std::deque<T>& items() const { return items_; }
  // Items that went unread since the last take.
  std::size_t dropped() const { return dropped_; }
  std::size_t limit() const { return limit_; }

 private:
  std::size_t limit_;
  std::deque<T> items_;
  std::size_t dropped_ = 0;
};

}  // namespace platform
