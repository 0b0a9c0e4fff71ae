#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace mobskills {

// On a tank's shield generator: the tank whose shield its tree renews.
class ShieldGeneratorController final : public engine::Component {
 public:
  engine::GameObject* Owner() const { return owner_.get(); }
  void set_owner(engine::GameObject* owner) { owner_ = owner; }

 private:
  engine::Ref<engine::GameObject> owner_;
};

}  // namespace mobskills
