#pragma once
#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace engine {

// The remembered instance of a manager component T in the current context: the managers' static
// Get returns it, or finds the scene's one and remembers it.
template <class T>
class Singleton {
 public:
  static Ref<T>& Remembered() { return ClientStatic<Slot>().instance; }
  static T* Get() {
    Ref<T>& r = Remembered();
    if (!r) r = FindObjectOfType<T>();
    return r.get();
  }
  // For a manager that survives scene loads: the first one stays (and is kept across loads), a
  // later copy destroys its object. Returns whether self is the one that stays.
  static bool KeepFirst(T& self) {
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
