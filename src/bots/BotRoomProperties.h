#pragma once
#include <string>

#include "engine/Value.h"

namespace bots {

// The room's custom properties as the master's bot code sees them: its own writes read back at once,
// before the room service echoes them (the creation batch is read when the object is made, in the
// same frame). An entry gives way to the room's value once the echo holds it.
class BotRoomProperties {
 public:
  // nullptr when absent (or removed by a write not yet echoed); outside a room always nullptr.
  static const engine::Value* Find(const std::string& key);
  static void Set(const engine::ValueDict& changes);
  // After a change of master the writes of the former one are the room's to tell.
  static void ForgetWrites();
};

}  // namespace bots
