#pragma once
#include <type_traits>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace engine {

// How the game reaches a manager: Singleton<T>::Get().
// - T a component (a scene's manager): the remembered instance of the current context, else the
//   scene's active one, found and remembered; nullptr while there is none.
// - Any other T (a per-client service or per-client state): the current context's one T, made on
//   first use and kept as long as the context.
template <class T>
class Singleton {
 public:
  static constexpr bool kComponent = std::is_base_of_v<Component, T>;

  static auto Get() -> std::conditional_t<kComponent, T*, T&> {
    if constexpr (kComponent) {
      Ref<T>& r = Remembered();
      if (!r) r = FindObjectOfType<T>();
      return r.get();
    } else {
      return ClientStatic<T>();
    }
  }

  static Ref<T>& Remembered()
    requires kComponent
  {
    return ClientStatic<Slot>().instance;
  }
  // For a manager that survives scene loads: the first one stays (and is kept across loads), a
  // later copy destroys its object. Returns whether self is the one that stays.
  static bool KeepFirst(T& self)
    requires kComponent
  {
    Ref<T>& r = Remembered();
    if (r && r.get() != &self) {
      Destroy(self.gameObject());
      return false;
    }
    r = &self;
    DontDestroyOnLoad(self.gameObject());
    return true;
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace engine
