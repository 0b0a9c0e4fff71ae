#pragma once
#include "engine/Value.h"

namespace realtime {

// Custom property maps (room and player): insertion-ordered, keys usually strings.
class Properties {
 public:
  // The value under key, or nullptr.
  static const engine::Value* Find(const engine::ValueDict& map, const engine::Value& key);
  // Writes each change over map in order; a null value removes its key.
  static void Merge(engine::ValueDict& map, const engine::ValueDict& changes);
  // Whether every expected key holds the expected value (a null expectation means "absent").
  static bool HasExpected(const engine::ValueDict& map, const engine::ValueDict& expected);
};

}  // namespace realtime
