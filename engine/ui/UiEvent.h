#pragma once
#include <cstdint>
#include <functional>

#include "engine/Signal.h"

namespace engine {

// A widget's listener list under the names widgets use: add (returns an id), remove by id, remove
// all, invoke in order. Listeners added while invoking wait for the next invoke; removed ones are
// skipped.
template <class... A>
class UiEvent {
 public:
  std::uint64_t AddListener(std::function<void(A...)> fn) { return signal_.Subscribe(std::move(fn)); }
  void RemoveListener(std::uint64_t id) { signal_.Unsubscribe(id); }
  void RemoveAllListeners() { signal_.UnsubscribeAll(); }
  void Invoke(A... args) { signal_.Emit(args...); }
  std::size_t listenerCount() const { return signal_.count(); }

 private:
  Signal<A...> signal_;
};

}  // namespace engine
