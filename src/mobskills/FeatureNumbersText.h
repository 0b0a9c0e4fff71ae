#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mobskills {

// An elite's feature numbers as room-property text: decimal numbers joined by ":".
class FeatureNumbersText {
 public:
  static std::string Join(const std::vector<int>& numbers);
  // Pieces that are not decimal ints are skipped; an empty text is an empty list.
  static std::vector<int> Parse(std::string_view text);
};

}  // namespace mobskills
