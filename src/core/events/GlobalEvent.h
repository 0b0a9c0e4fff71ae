#pragma once
#include <any>
#include <cstddef>
#include <vector>

#include "src/core/events/BaseEvent.h"
#include "src/core/events/EventHandler.h"

namespace core {

// The payload of an untyped event: usually empty (a plain signal); a few publishers pass a value.
using Untyped = std::any;

// One notification's subscriber list. An event class derives from it for its payload and adds
// nothing: `struct LoginEvent final : core::GlobalEvent<> {};`.
// Walk rules: a publication calls the entries present when it began, in order; an entry removed
// meanwhile is skipped, an entry added meanwhile waits for the next publication; nested
// publications walk the list of their own moment; a throwing handler ends the walk and the
// exception reaches the publisher.
template <class P = Untyped>
class GlobalEvent : public BaseEvent {
 public:
  using Payload = P;
  using Handler = EventHandler<P>;

  void Subscribe(const Handler& handler) { entries_.push_back(Entry{handler, false}); }

  // Removes the earliest entry equal to handler; nothing when there is none.
  void Unsubscribe(const Handler& handler) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& entry = entries_[i];
      if (entry.removed || !(entry.handler == handler)) continue;
      if (walkDepth_ == 0) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        entry.removed = true;  // indices stay stable for the walks in progress
        ++removedDuringWalk_;
      }
      return;
    }
  }

  template <class T, class M>
  void Subscribe(T* target, M member) { Subscribe(Handler::Bind(target, member)); }
  template <class T, class M>
  void Unsubscribe(T* target, M member) { Unsubscribe(Handler::Bind(target, member)); }

  void Publish(const P& payload) {
    const std::size_t count = entries_.size();
    WalkScope scope(*this);
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      // A copy: the handler may subscribe and so move the list's storage while it runs.
      const Handler handler = entries_[i].handler;
      handler(payload);
    }
  }
  void Publish() { Publish(P{}); }

  std::size_t subscriberCount() const { return entries_.size() - removedDuringWalk_; }

 private:
  struct Entry {
    Handler handler;
    bool removed;
  };
  class WalkScope {
   public:
    explicit WalkScope(GlobalEvent& event) : event_(event) { ++event_.walkDepth_; }
    ~WalkScope() {
      if (--event_.walkDepth_ == 0 && event_.removedDuringWalk_ > 0) {
        std::erase_if(event_.entries_, [](const Entry& e) { return e.removed; });
        event_.removedDuringWalk_ = 0;
      }
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

   private:
    GlobalEvent& event_;
  };

  std::vector<Entry> entries_;
  int walkDepth_ = 0;
  std::size_t removedDuringWalk_ = 0;
};

}  // namespace core
