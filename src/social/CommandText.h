#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace social {

// The fields of the short texts that players send each other over the messaging channel.
struct CommandText {
  // Every piece between separators, empty ones included; never an empty list.
  static std::vector<std::string> Split(const std::string& text, std::string_view separator);
  // A whole decimal integer, else none.
  static std::optional<int> ParseInt(const std::string& text);
};

}  // namespace social
