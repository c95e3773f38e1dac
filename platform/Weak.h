#pragma once
#include <memory>

namespace platform {

// A reference to an object or component that knows when its target is gone: get() is null
// from the moment the target is destroyed. Used wherever a callback may outlive its owner.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target)
      : target_(target), token_(target ? target->lifetimeToken() : decltype(token_){}) {}

  T* get() const { return token_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> token_;
};

}  // namespace platform
