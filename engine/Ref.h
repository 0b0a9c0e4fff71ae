#pragma once
#include <type_traits>

#include "engine/Object.h"

namespace engine {

// A weak reference to a game object or component: reads as empty once its object is destroyed.
// Main thread only.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), token_(object ? LifeToken::Acquire(object->lifeToken()) : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}
  Ref(const Ref& other) : ptr_(other.ptr_), token_(LifeToken::Acquire(other.token_)) {}
  Ref(Ref&& other) noexcept : ptr_(other.ptr_), token_(other.token_) {
    other.ptr_ = nullptr;
    other.token_ = nullptr;
  }
  Ref& operator=(const Ref& other) {
    if (this != &other) {
      LifeToken* token = LifeToken::Acquire(other.token_);
      LifeToken::Release(token_);
      ptr_ = other.ptr_;
      token_ = token;
    }
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      LifeToken::Release(token_);
      ptr_ = other.ptr_;
      token_ = other.token_;
      other.ptr_ = nullptr;
      other.token_ = nullptr;
    }
    return *this;
  }
  ~Ref() { LifeToken::Release(token_); }

  // The object, or nullptr once it is destroyed.
  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  // Two refs are equal when they name the same living object, or are both empty.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  LifeToken* token_ = nullptr;
};

}  // namespace engine
