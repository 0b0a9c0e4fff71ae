/*
 * Converts a list of ints to colon-joined text and back; Parse returns what Join wrote in the same
 * order, duplicates included.
 */
#include "src/mobskills/FeatureNumbersText.h"

#include <charconv>

namespace mobskills {

std::string FeatureNumbersText::Join(const std::vector<int>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ':';
    out += std::to_string(numbers[i]);
  }
  return out;
}

std::vector<int> FeatureNumbersText::Parse(std::string_view text) {
  std::vector<int> out;
  while (!text.empty()) {
    const std::size_t colon = text.find(':');
    const std::string_view piece = text.substr(0, colon);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use, so end must reach the end of the
    // piece: "12x" is dropped, not read as 12.
    if (!piece.empty() && error == std::errc{} && end == piece.data() + piece.size()) out.push_back(value);
    if (colon == std::string_view::npos) break;
    text.remove_prefix(colon + 1);
  }
  return out;
}

}  // namespace mobskills
