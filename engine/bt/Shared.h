#pragma once
#include <string>
#include <utility>

#include "engine/bt/Variables.h"

namespace engine::bt {

// A task field that is either bound to a shared variable of the tree (by name, in the tree file) or
// holds its own value. Reads and writes go to the variable currently installed under the name.
template <class T>
class Shared {
 public:
  Shared() = default;
  explicit Shared(T initial) : local_(std::move(initial)) {}

  const T& Value() const { return slot_ ? Bound().value : local_; }
  void SetValue(T value) { (slot_ ? Bound().value : local_) = std::move(value); }
  bool isBound() const { return slot_ != nullptr; }
  // The variable's name; empty when unbound.
  const std::string& name() const { return slot_ ? slot_->name : kEmpty; }

  // For the tree loader: the slot holds a variable of T's kind.
  void Bind(const Variables::Slot& slot) { slot_ = &slot; }

 private:
  SharedVariableOf<T>& Bound() const { return static_cast<SharedVariableOf<T>&>(*slot_->variable); }
  static inline const std::string kEmpty;

  const Variables::Slot* slot_ = nullptr;
  T local_{};
};

using SharedBool = Shared<bool>;
using SharedInt = Shared<std::int32_t>;
using SharedFloat = Shared<float>;
using SharedString = Shared<std::string>;
using SharedObject = Shared<Ref<GameObject>>;
using SharedVector3 = Shared<engine::Vector3>;
using SharedQuaternion = Shared<engine::Quaternion>;
using SharedObjectList = Shared<ObjectList>;
using SharedVector3List = Shared<Vector3List>;
using SharedFloatList = Shared<FloatList>;

}  // namespace engine::bt
