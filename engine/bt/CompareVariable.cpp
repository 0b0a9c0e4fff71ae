/*
 * Load resolves the variable and the value to compare with, and turns the comparison's name into
 * an enum value, so OnUpdate works without any string lookups.
 */
#include "engine/bt/CompareVariable.h"

#include <array>
#include <string_view>

#include "engine/bt/TaskReader.h"

namespace engine::bt {

namespace {
// The index of a name is cast straight to Comparison, so this order must match the enum's: "Less"
// is found at 2, which is Comparison::Less.
constexpr std::array<std::string_view, 6> kComparisons = {"Equal", "NotEqual", "Less", "LessOrEqual", "Greater",
                                                           "GreaterOrEqual"};
}  // namespace

void CompareVariable::Load(TaskReader& reader) {
  variable_ = reader.VariableName("variable");
  // The next line dereferences variable_, so Fail has to leave Load here.
  if (!variable_) reader.Fail("variable", "missing");
  const VariableKind kind = variable_->variable->kind();
  source_ = ValueSource::Read(reader, kind);
  std::string comparison = "Equal";
  reader.Field("comparison", comparison);
  std::size_t index = 0;
  while (index < kComparisons.size() && kComparisons[index] != comparison) ++index;
  if (index == kComparisons.size()) reader.Fail("comparison", "unknown comparison '" + comparison + "'");
  comparison_ = static_cast<Comparison>(index);
  const bool ordered = comparison_ != Comparison::Equal && comparison_ != Comparison::NotEqual;
  if (ordered && kind != VariableKind::Int && kind != VariableKind::Float) {
    reader.Fail("comparison", comparison + " needs an Int or Float variable, not " + VariableKindName(kind));
  }
}

TaskStatus CompareVariable::OnUpdate() {
  const SharedVariable& left = *variable_->variable;
  const SharedVariable& right = source_.get();
  bool holds = false;
  if (comparison_ == Comparison::Equal || comparison_ == Comparison::NotEqual) {
    // Comparing the two booleans serves both cases: for unequal values Equals gives false, which
    // matches false under NotEqual and so holds.
    holds = left.Equals(right) == (comparison_ == Comparison::Equal);
  } else {
    // Load lets ordered comparisons through only for Int and Float variables. A double represents
    // every 32-bit integer and float exactly, so widening changes no result.
    const double a = left.AsNumber().value_or(0);
    const double b = right.AsNumber().value_or(0);
    switch (comparison_) {
      case Comparison::Less: holds = a < b; break;
      case Comparison::LessOrEqual: holds = a <= b; break;
      case Comparison::Greater: holds = a > b; break;
      default: holds = a >= b; break;
    }
  }
  return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace engine::bt
