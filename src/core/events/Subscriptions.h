#pragma once
#include <new>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "src/core/events/BaseEvent.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"

namespace core {

// The bus handlers of one owner, removed together when it goes (or on Clear), each from the bus
// of the context it was added in, whichever context is current then. A handler whose bus is
// already gone is dropped without touching it.
// Use: a member `core::Subscriptions subs_;` and `subs_.Add<LoginEvent>(this, &X::OnLogin);`.
class Subscriptions {
 public:
  Subscriptions() = default;
  ~Subscriptions() { Clear(); }
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;

  // Subscribes target->member to the current context's E; handlers run in the order added.
  template <class E, class T, class M>
    requires std::is_member_function_pointer_v<M>
  void Add(T* target, M member) {
    using Handler = typename E::Handler;
    static_assert(sizeof(Handler) <= sizeof(Entry::handler) && alignof(Handler) <= alignof(Entry) &&
                      std::is_trivially_copyable_v<Handler>,
                  "a bus handler fits an entry");
    GlobalEventManager& bus = GlobalEventManager::Get();
    E& event = bus.GetEvent<E>();
    const Handler handler = Handler::Bind(target, member);
    event.Subscribe(handler);
    Entry& entry = entries_.emplace_back();
    entry.event = &event;
    entry.bus = engine::LifeToken::Acquire(bus.lifeToken());
    entry.unsubscribe = &Unsubscribe<E>;
    ::new (static_cast<void*>(entry.handler)) Handler(handler);
  }

  // Removes every handler added so far; Add may follow.
  void Clear();

 private:
  struct Entry {
    BaseEvent* event;
    engine::LifeToken* bus;
    void (*unsubscribe)(const Entry&);
    alignas(void*) unsigned char handler[sizeof(EventHandler<int>)];
  };

  template <class E>
  static void Unsubscribe(const Entry& entry) {
    const auto& handler = *std::launder(reinterpret_cast<const typename E::Handler*>(entry.handler));
    static_cast<E*>(entry.event)->Unsubscribe(handler);
  }
  static void Drop(const Entry& entry);

  std::vector<Entry> entries_;
};

}  // namespace core
