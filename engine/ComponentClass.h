#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/MethodTable.h"

namespace engine {

class Component;

// Which lifecycle callbacks a class overrides, so the frame loop only walks components that act.
enum ComponentCallbacks : std::uint32_t {
  kCallsUpdate = 1u << 0,
  kCallsLateUpdate = 1u << 1,
  kCallsFixedUpdate = 1u << 2,
};

// What the engine knows of one component class: its name, its named methods and its callbacks.
// A class lists its named methods in `static void BindMethods(MethodTable&)` beside its declaration
// (calling its base's BindMethods first when the base has one).
struct ComponentClass {
  std::string name;
  MethodTable methods;
  std::uint32_t callbacks = 0;

  template <class T>
  static const ComponentClass& Of();
};

template <class T>
const ComponentClass& ComponentClass::Of() {
  static const ComponentClass info = [] {
    ComponentClass c;
    c.name = typeid(T).name();
    if constexpr (requires(MethodTable& t) { T::BindMethods(t); }) T::BindMethods(c.methods);
    using Base = Component;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Base::*)()>) c.callbacks |= kCallsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Base::*)()>) c.callbacks |= kCallsLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Base::*)()>) c.callbacks |= kCallsFixedUpdate;
    return c;
  }();
  return info;
}

}  // namespace engine
