#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/DataAssets.h"

namespace core {

// Reads an enumeration authored by member name: names[i] is the member of value i.
template <class E, std::size_t N>
E ReadEnumByName(const engine::DataReader& value, const std::array<std::string_view, N>& names) {
  const std::string text = value.As<std::string>();
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  std::string reason = "expected one of";
  for (std::string_view name : names) reason += " \"" + std::string(name) + "\"";
  value.Fail(reason);
}

}  // namespace core
