#pragma once
#include <string>
#include <string_view>

#include "engine/DataAssets.h"

namespace core {

// Reads an asset reference authored as the asset's name and resolves it with find (name → const T*).
// Absent or null gives nullptr; a name that finds nothing fails the file, so a shipped file never
// holds a dangling reference.
template <class T, class Find>
const T* ReadRef(const engine::DataReader& reader, std::string_view field, Find&& find) {
  if (!reader.Has(field)) return nullptr;
  const std::string name = reader.Required<std::string>(field);
  const T* found = find(name);
  if (!found) reader.Fail(field, "no asset named \"" + name + "\"");
  return found;
}

}  // namespace core
