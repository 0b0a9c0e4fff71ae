/*
 * Reads a node's fields and records each requested name in read_, so that CheckAllRead can
 * afterwards refuse the names nobody asked for. References to variables are resolved to slots
 * while reading, so an undeclared name or a wrong kind fails at load time rather than in a tick.
 * The reader only points at the Variables, which must outlive it.
 */
#include "engine/bt/TaskReader.h"

#include <algorithm>

namespace engine::bt {

TaskReader::TaskReader(const DataReader& node, const Variables& variables) : node_(node), variables_(&variables) {
  if (!node_.json().is_object()) node_.Fail("expected an object");
}

bool TaskReader::IsBinding(const DataReader& value) {
  return value.json().is_object() && value.json().contains("shared");
}

const Variables::Slot& TaskReader::BindSlot(const DataReader& value, VariableKind kind) const {
  // An extra member beside "shared" is an error: {"shared": "range", "value": 5} has size 2 and
  // fails.
  if (value.json().size() != 1) value.Fail("a binding holds only \"shared\"");
  const std::string name = value.Required<std::string>("shared");
  const Variables::Slot* slot = variables_->FindSlot(name);
  if (!slot) value.Fail("shared", "the tree declares no variable '" + name + "'");
  if (slot->variable->kind() != kind) {
    value.Fail("shared", "variable '" + name + "' is " + VariableKindName(slot->variable->kind()) + ", the field takes " +
                             VariableKindName(kind));
  }
  return *slot;
}

const Variables::Slot* TaskReader::VariableName(std::string_view field) {
  // Marked even when the field is absent, since the mark stands for a name the task knows, not for
  // one that was found.
  Mark(field);
  if (!node_.Has(field)) return nullptr;
  const auto name = node_.Required<std::string>(field);
  const Variables::Slot* slot = variables_->FindSlot(name);
  if (!slot) node_.Fail(field, "the tree declares no variable '" + name + "'");
  return slot;
}

std::unique_ptr<SharedVariable> TaskReader::ValueOfKind(std::string_view field, VariableKind kind) {
  Mark(field);
  if (!node_.Has(field)) return nullptr;
  // The kind comes from the caller, not from the JSON, so ReadValue parses the node as that kind.
  auto value = SharedVariable::Make(kind);
  value->ReadValue(node_.Child(field));
  return value;
}

// Call this after the fields have been read: a name not yet marked and not in allowed counts as
// unknown, which turns a misspelt field into an error.
void TaskReader::CheckAllRead(std::initializer_list<std::string_view> allowed) const {
  for (const auto& [key, value] : node_.json().items()) {
    const bool known = std::find(read_.begin(), read_.end(), key) != read_.end() ||
                       std::find(allowed.begin(), allowed.end(), key) != allowed.end();
    if (!known) node_.Fail(key, "unknown field");
  }
}

}  // namespace engine::bt
