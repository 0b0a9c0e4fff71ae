/*
 * Implements the SharedVariable interface once for all value types, with compile-time branches
 * where a type needs its own treatment. The kind passed to the base comes from KindOf<T>, which
 * ties the run-time kind to T and lets other code cast back by it.
 */
#pragma once
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Quat.h"
#include "engine/bt/SharedVariable.h"

namespace engine::bt {

// A shared variable holding a T (a type with a KindOf).
template <class T>
class SharedVariableOf final : public SharedVariable {
 public:
  SharedVariableOf() : SharedVariable(KindOf<T>::value) {}
  explicit SharedVariableOf(T initial) : SharedVariable(KindOf<T>::value), value(std::move(initial)) {}

  std::unique_ptr<SharedVariable> Clone() const override { return std::make_unique<SharedVariableOf>(value); }

  void ReadValue(const DataReader& reader) override {
    // The branch is chosen at compile time, so reader.As<T> is not instantiated for object types
    // or quaternions.
    if constexpr (std::is_same_v<T, Ref<GameObject>> || std::is_same_v<T, ObjectList>) {
      reader.Fail("object variables take no value in a tree file");
    } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
      value = Quat::Euler(reader.As<engine::Vector3>());  // authored as Euler degrees
    } else {
      value = reader.As<T>();
    }
  }

  bool Equals(const SharedVariable& other) const override {
    if (other.kind() != kind()) return false;
    // Equal kinds mean the same T, which the static_cast depends on. Floats are compared exactly,
    // with no tolerance.
    return value == static_cast<const SharedVariableOf&>(other).value;
  }

  bool AssignFrom(const SharedVariable& other) override {
    if (other.kind() != kind()) return false;
    value = static_cast<const SharedVariableOf&>(other).value;
    return true;
  }

  std::optional<double> AsNumber() const override {
    // Only these two types give a number: an Int of 7 becomes 7.0, while a Bool gives nullopt.
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>) {
      return static_cast<double>(value);
    } else {
      return std::nullopt;
    }
  }

  // Public so that Shared<T> can read and write it directly; the braces start numbers at 0 and a
  // bool at false.
  T value{};
};

}  // namespace engine::bt
