#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A widget's listener list: add (returns an id), remove by id, remove all, invoke in order.
// Listeners added while invoking wait for the next invoke; removed ones are skipped.
template <class... A>
class UiEvent {
 public:
  std::uint64_t AddListener(std::function<void(A...)> fn) {
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  void RemoveListener(std::uint64_t id) {
    for (auto& l : listeners_) {
      if (l.id == id) l.fn = nullptr;
    }
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.fn = nullptr;
  }
  void Invoke(A... args) {
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (auto fn = listeners_[i].fn) fn(args...);
    }
    std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
  }
  std::size_t listenerCount() const {
    std::size_t n = 0;
    for (const auto& l : listeners_) n += l.fn ? 1 : 0;
    return n;
  }

 private:
  struct Listener {
    std::uint64_t id;
    std::function<void(A...)> fn;
  };
  std::vector<Listener> listeners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
