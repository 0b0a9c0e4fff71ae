#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Value.h"

namespace realtime {

// A lobby's SQL-like room filter over lobby-visible properties: comparisons (=, <>, !=, <, <=,
// >, >=) of a key with a number or 'text', joined by AND. An empty filter matches every room.
class LobbyFilter {
 public:
  // Nullopt (with the reason) when the text does not parse.
  static std::optional<LobbyFilter> Parse(std::string_view text, std::string* error = nullptr);
  // A missing key or one of another kind makes its comparison false.
  bool Matches(const engine::ValueDict& properties) const;

 private:
  enum class Cmp { Eq, Ne, Lt, Le, Gt, Ge };
  struct Term {
    std::string key;
    Cmp cmp;
    engine::Value literal;  // Long, Double or String
  };
  std::vector<Term> terms_;
};

}  // namespace realtime
