#pragma once
#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/Component.h"

namespace engine {

// dynamic_cast from a component to T, remembered per concrete component class: the answer (a fixed
// offset, or none) never changes for one class, while asking dynamic_cast walks the class graph
// comparing type names, which made it the hottest thing in a busy frame. One table per thread, as
// contexts may be stepped on threads of their own.
template <class T>
T* ComponentCast(Component* c) {
  constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
  thread_local std::unordered_map<const ComponentClass*, std::ptrdiff_t> offsets;
  auto [at, added] = offsets.try_emplace(&c->componentClass(), kNone);
  if (added) {
    T* t = dynamic_cast<T*>(c);
    if (t) at->second = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
    return t;
  }
  return at->second == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + at->second);
}

}  // namespace engine
