#pragma once
#include <memory>
#include <optional>

#include "engine/bt/VariableKind.h"

namespace engine {
class DataReader;
}

namespace engine::bt {

// One named value of a tree, of a fixed kind. Tasks reach it through Shared<T> fields; code reaches
// it by name through the tree's Variables.
class SharedVariable {
 public:
  virtual ~SharedVariable() = default;
  VariableKind kind() const { return kind_; }

  virtual std::unique_ptr<SharedVariable> Clone() const = 0;
  // Reads the value from a tree file; object kinds take none and fail.
  virtual void ReadValue(const DataReader& reader) = 0;
  // Both take a variable of the same kind; another kind is never equal and is not assigned.
  virtual bool Equals(const SharedVariable& other) const = 0;
  virtual bool AssignFrom(const SharedVariable& other) = 0;
  // Int and Float kinds as a number, for ordered comparisons.
  virtual std::optional<double> AsNumber() const = 0;

  // A variable of the kind holding its default value.
  static std::unique_ptr<SharedVariable> Make(VariableKind kind);

 protected:
  explicit SharedVariable(VariableKind kind) : kind_(kind) {}

 private:
  VariableKind kind_;
};

}  // namespace engine::bt
