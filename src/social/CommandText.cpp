/*
 * Cuts message texts into fields and reads whole numbers from them, giving none for a bad number.
 */
#include "src/social/CommandText.h"

#include <charconv>

namespace social {

std::vector<std::string> CommandText::Split(const std::string& text, std::string_view separator) {
  std::vector<std::string> chunks;
  std::size_t start = 0;
  // "a++b" cut at "+" gives "a", "" and "b"; an empty separator would keep start from advancing.
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
    chunks.push_back(text.substr(start, at - start));
  }
  chunks.push_back(text.substr(start));
  return chunks;
}

std::optional<int> CommandText::ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" stops short of the end and an overflow sets error, so both give none.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace social
