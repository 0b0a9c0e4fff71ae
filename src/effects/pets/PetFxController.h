#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class MethodTable;
}

namespace effects {

// The pet's summon effect, played where the pet stands.
class PetFxController final : public engine::Component {
 public:
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Every client plays the summon effect after the delay.
  void ShowSummonFxForNet(float delay);
  void ShowSummonFx();

  // Receiver.
  void ShowSummonFxRPC(float delay);

 private:
  engine::Routine ShowLater(float delay);
};

}  // namespace effects
