#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "src/core/events/BaseEvent.h"

namespace core {

// The registry of events: one instance per event class, made on first request and kept for the
// client's lifetime. One registry per client context.
// Use: GlobalEventManager::Get().GetEvent<LoginEvent>().Publish();
class GlobalEventManager {
 public:
  GlobalEventManager();
  ~GlobalEventManager();
  GlobalEventManager(const GlobalEventManager&) = delete;
  GlobalEventManager& operator=(const GlobalEventManager&) = delete;

  static GlobalEventManager& Get();

  template <class T>
  T& GetEvent() {
    static_assert(std::is_base_of_v<BaseEvent, T> && std::is_default_constructible_v<T>,
                  "an event class derives from GlobalEvent and takes no constructor arguments");
    const std::size_t slot = Slot<T>();
    if (slot >= events_.size()) events_.resize(slot + 1);
    std::unique_ptr<BaseEvent>& entry = events_[slot];
    if (!entry) entry = std::make_unique<T>();
    return static_cast<T&>(*entry);
  }

  // Reads as dead once the registry and its events are gone, for subscribers that outlive it.
  engine::LifeToken* lifeToken() const { return token_; }

 private:
  // Class identity as a dense index: one lookup, no hashing.
  static std::size_t NextSlot();
  template <class T>
  static std::size_t Slot() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  std::vector<std::unique_ptr<BaseEvent>> events_;
  engine::LifeToken* token_;
};

}  // namespace core
