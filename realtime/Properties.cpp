/*
 * Searches, merges and compares property maps by linear scan, which keeps the keys in the order
 * they were added.
 */
#include "realtime/Properties.h"

#include <algorithm>

namespace realtime {

const engine::Value* Properties::Find(const engine::ValueDict& map, const engine::Value& key) {
  for (const auto& [k, v] : map) {
    if (k == key) return &v;
  }
  return nullptr;
}

// Merging {a: null, b: 2} into {a: 1} leaves {b: 2}; a null for an absent key does nothing, and a
// changed key keeps its place.
void Properties::Merge(engine::ValueDict& map, const engine::ValueDict& changes) {
  for (const auto& [key, value] : changes) {
    auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == key; });
    if (value.isNull()) {
      if (it != map.end()) map.erase(it);
    } else if (it != map.end()) {
      it->second = value;
    } else {
      map.emplace_back(key, value);
    }
  }
}

bool Properties::HasExpected(const engine::ValueDict& map, const engine::ValueDict& expected) {
  for (const auto& [key, value] : expected) {
    const engine::Value* current = Find(map, key);
    if (value.isNull() ? current != nullptr : (!current || !(*current == value))) return false;
  }
  return true;
}

}  // namespace realtime
