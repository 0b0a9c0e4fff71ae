#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Adds a listener that runs action on owner while owner lives and does nothing once it is
// destroyed, so a widget that outlives its owner never calls into it. action is a member of T
// (taking the event's arguments or none) or a callable taking T& (and the arguments or none).
// Returns the listener's id for RemoveListener.
template <class T, class F, class... A>
  requires std::derived_from<T, Object>
std::uint64_t Listen(UiEvent<A...>& event, T* owner, F action) {
  static_assert(std::is_invocable_v<const F&, T&, A...> || std::is_invocable_v<const F&, T&>,
                "a listener action takes the owner and the event's arguments, or the owner alone");
  return event.AddListener([owner = Ref<T>(owner), action](A... args) {
    T* self = owner.get();
    if (!self) return;
    if constexpr (std::is_invocable_v<const F&, T&, A...>) {
      std::invoke(action, *self, args...);
    } else {
      std::invoke(action, *self);
    }
  });
}

}  // namespace engine
