#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace backend {
struct PickUpEventArgs;
}
namespace effects {
class GameEffect;
}
namespace engine {
class MethodTable;
}

namespace perks {

// On a hero with the binding-healing perk: when another hero picks up its heal, this hero is
// healed too, by the perk's share, on its owner's client.
class EnlightenedController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetEffect(const effects::GameEffect* effect) { healEffect_ = effect; }
  const effects::GameEffect* healEffect() const { return healEffect_; }

  void Awake() override;
  // Receiver, on every client: the hero's owner applies the heal.
  void StartHealRPC();

 private:
  void OnPickUp(backend::PickUpEventArgs* const& args);

  const effects::GameEffect* healEffect_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace perks
