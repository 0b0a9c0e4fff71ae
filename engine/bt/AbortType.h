#pragma once
#include <cstdint>

namespace engine::bt {

// Which running tasks a composite's conditions may interrupt when their result changes.
enum class AbortType : std::uint8_t {
  None = 0,
  Self = 1,           // the composite's own later children
  LowerPriority = 2,  // tasks after the composite under its ancestors
  Both = 3,
};

inline bool HasAbort(AbortType type, AbortType flag) {
  return (static_cast<std::uint8_t>(type) & static_cast<std::uint8_t>(flag)) != 0;
}

}  // namespace engine::bt
