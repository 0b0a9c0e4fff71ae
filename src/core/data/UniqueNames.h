#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/DataAssets.h"

namespace core {

// Fails the file at the later of two entries of list (read from reader) that share a name.
template <class T>
void RequireUniqueNames(const std::vector<T>& entries, const engine::DataReader& reader) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (entries[j].name == entries[i].name) reader.At(i).Fail("name", "another entry has this name");
    }
  }
}

// The first entry called name, or none.
template <class T>
const T* FindByName(const std::vector<T>& entries, std::string_view name) {
  for (const T& entry : entries) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace core
