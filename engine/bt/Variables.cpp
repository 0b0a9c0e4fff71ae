/*
 * Keeps the variables in declaration order in slots_ and finds them by name through byName_, which
 * points at the same slots. Slots are allocated one by one, so their addresses survive growth of
 * the vector, and tasks can hold on to them. Both containers change only together, in Add.
 */
#include "engine/bt/Variables.h"

#include "engine/Log.h"

namespace engine::bt {

Variables::Variables(const Variables& other) {
  // A deep copy with slots of its own: each owner's values are separate, and bindings to the
  // original do not follow the copy.
  for (const auto& slot : other.slots_) Add(slot->name, slot->variable->Clone());
}

SharedVariable* Variables::GetVariable(std::string_view name) const {
  Slot* slot = FindSlot(name);
  return slot ? slot->variable.get() : nullptr;
}

bool Variables::SetVariable(std::string_view name, std::unique_ptr<SharedVariable> variable) {
  if (!variable) {
    Log::Error("Behaviour tree variable '" + std::string(name) + "': no variable given");
    return false;
  }
  if (Slot* slot = FindSlot(name)) {
    if (slot->variable->kind() != variable->kind()) return RefuseKind(name, slot->variable->kind(), variable->kind());
    // Only the slot's content is swapped, so bound tasks see the new variable, while a pointer got
    // earlier from GetVariable now dangles.
    slot->variable = std::move(variable);
    return true;
  }
  Add(std::string(name), std::move(variable));
  return true;
}

Variables::Slot* Variables::FindSlot(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

Variables::Slot& Variables::Add(std::string name, std::unique_ptr<SharedVariable> variable) {
  // The name is copied into the slot first, because the map entry below takes the original by
  // move.
  slots_.push_back(std::make_unique<Slot>(Slot{name, std::move(variable)}));
  Slot& slot = *slots_.back();
  byName_.emplace(std::move(name), &slot);
  return slot;
}

bool Variables::RefuseKind(std::string_view name, VariableKind held, VariableKind given) {
  Log::Error("Behaviour tree variable '" + std::string(name) + "' is " + VariableKindName(held) + ", not " +
             VariableKindName(given) + "; left unchanged");
  return false;
}

}  // namespace engine::bt
