#pragma once
#include <string_view>

namespace server {

// How deeply the arrays and objects of a JSON text nest, counted without parsing it, so that texts
// too deep to copy and write safely (both recurse) are refused first.
int JsonNestingDepth(std::string_view text);

}  // namespace server
