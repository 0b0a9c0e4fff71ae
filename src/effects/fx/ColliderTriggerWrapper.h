#pragma once
#include <functional>

#include "engine/Component.h"

namespace effects {

// Lets code without a collider of its own hear this object's trigger contacts.
class ColliderTriggerWrapper : public engine::Component {
 public:
  using Listener = std::function<void(engine::Collider&)>;

  void SetOnTriggerEnter(Listener listener) { onTriggerEnter_ = std::move(listener); }
  void SetOnTriggerExit(Listener listener) { onTriggerExit_ = std::move(listener); }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  Listener onTriggerEnter_;
  Listener onTriggerExit_;
};

}  // namespace effects
