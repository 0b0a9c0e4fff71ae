#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A list of callbacks. Emitting calls them in subscription order; callbacks added during an emit
// wait for the next one, callbacks removed during it are skipped.
template <class... A>
class Signal {
 public:
  std::uint64_t Subscribe(std::function<void(A...)> fn) {
    slots_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  void Unsubscribe(std::uint64_t id) {
    for (auto& s : slots_) {
      if (s.id == id) s.fn = nullptr;
    }
    if (emitting_ == 0) Compact();
  }
  void UnsubscribeAll() {
    for (auto& s : slots_) s.fn = nullptr;
    if (emitting_ == 0) Compact();
  }
  void Emit(A... args) {
    ++emitting_;
    for (std::size_t i = 0, n = slots_.size(); i < n; ++i) {
      if (slots_[i].fn) {
        auto fn = slots_[i].fn;  // the slot may go while it runs
        fn(args...);
      }
    }
    if (--emitting_ == 0) Compact();
  }
  bool empty() const { return count() == 0; }
  std::size_t count() const {
    std::size_t n = 0;
    for (const auto& s : slots_) n += s.fn ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    std::uint64_t id;
    std::function<void(A...)> fn;
  };
  void Compact() {
    std::erase_if(slots_, [](const Slot& s) { return !s.fn; });
  }
  std::vector<Slot> slots_;
  std::uint64_t nextId_ = 1;
  int emitting_ = 0;
};

}  // namespace engine
