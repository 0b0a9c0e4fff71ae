/*
 * Converts kinds to tree-file names and back through one table indexed by the enum's integer
 * value.
 */
#include "engine/bt/VariableKind.h"

#include <array>

namespace engine::bt {

namespace {
// The order must match VariableKind: index 2 is "Float" here and VariableKind::Float there.
// Matching is case-sensitive, so "float" is not found.
constexpr std::array<const char*, 10> kNames = {
    "Bool", "Int", "Float", "String", "Object", "Vector3", "Quaternion", "ObjectList", "Vector3List", "FloatList",
};
}  // namespace

const char* VariableKindName(VariableKind kind) {
  return kNames.at(static_cast<std::size_t>(kind));
}

std::optional<VariableKind> ParseVariableKind(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<VariableKind>(i);
  }
  return std::nullopt;
}

}  // namespace engine::bt
