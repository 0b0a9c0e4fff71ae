#pragma once
#include <string>
#include <string_view>

#include "engine/DataAssets.h"

namespace core {

// Reads an asset reference authored as the asset's name and resolves it with find (name → const T*);
// a name that finds nothing fails the file, so a shipped file never holds a dangling reference.
template <class T, class Find>
const T* ReadRef(const engine::DataReader& value, Find&& find) {
  const std::string name = value.As<std::string>();
  const T* found = find(name);
  if (!found) value.Fail("no asset named \"" + name + "\"");
  return found;
}
// The field's reference; absent or null gives nullptr.
template <class T, class Find>
const T* ReadRef(const engine::DataReader& reader, std::string_view field, Find&& find) {
  return reader.Has(field) ? ReadRef<T>(reader.Child(field), find) : nullptr;
}

}  // namespace core
