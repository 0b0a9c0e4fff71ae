#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/bt/SharedVariable.h"
#include "engine/bt/SharedVariableOf.h"

namespace engine::bt {

// A tree's shared variables by name, in declaration order. Each name is a slot with a stable address,
// so a task bound to a name sees a variable installed there later.
class Variables {
 public:
  struct Slot {
    std::string name;
    std::unique_ptr<SharedVariable> variable;
  };

  Variables() = default;
  Variables(const Variables& other);
  Variables(Variables&&) = default;
  Variables& operator=(const Variables&) = delete;
  Variables& operator=(Variables&&) = default;

  // nullptr when the tree holds nothing under that name.
  SharedVariable* GetVariable(std::string_view name) const;
  template <class T>
  T* GetValue(std::string_view name) const {
    SharedVariable* v = GetVariable(name);
    if (!v || v->kind() != KindOf<T>::value) return nullptr;
    return &static_cast<SharedVariableOf<T>*>(v)->value;
  }

  // Installs a new variable object under the name, replacing the held one. A variable of another
  // kind than the held one is refused (logged), since tasks are bound to the name's kind.
  bool SetVariable(std::string_view name, std::unique_ptr<SharedVariable> variable);
  // Assigns the value to the variable of that name, creating it when missing; a variable of another
  // kind is left as it is (logged).
  template <class T>
  bool SetVariableValue(std::string_view name, T value) {
    if (Slot* slot = FindSlot(name)) {
      if (slot->variable->kind() != KindOf<T>::value) return RefuseKind(name, slot->variable->kind(), KindOf<T>::value);
      static_cast<SharedVariableOf<T>&>(*slot->variable).value = std::move(value);
      return true;
    }
    Add(std::string(name), std::make_unique<SharedVariableOf<T>>(std::move(value)));
    return true;
  }
  bool SetVariableValue(std::string_view name, const char* value) {
    return SetVariableValue(name, std::string(value));
  }

  Slot* FindSlot(std::string_view name) const;
  // A new name; the caller has checked that it is not held yet.
  Slot& Add(std::string name, std::unique_ptr<SharedVariable> variable);

  std::size_t size() const { return slots_.size(); }
  const Slot& at(std::size_t index) const { return *slots_.at(index); }

 private:
  static bool RefuseKind(std::string_view name, VariableKind held, VariableKind given);

  std::vector<std::unique_ptr<Slot>> slots_;
  std::unordered_map<std::string, Slot*> byName_;
};

}  // namespace engine::bt
