#pragma once
#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}

namespace player {

// A hero's mana, between 0 and a maximum. Only the owner's client changes it; every change there
// is sent to all players with the owner's actor number, so every client holds the same numbers.
class SecondRes final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(float maxValue, float startValue, engine::Color resColor);
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  float curValue() const { return curValue_; }
  // Limited to 0..maxValue, then shown and sent.
  void set_curValue(float value);
  float maxValue() const { return maxValue_; }
  // Adds up to the maximum, then shows and sends; callers pass positive amounts.
  void RestoreMana(float value);
  // On the owner's client while the run HUD exists.
  void UpdateUI();
  void UpdatePlayersManaVals();
  void SetMaxMana(std::int32_t maximum);

  // Receivers.
  // Taken only for the hero's own owner's actor number.
  void UpdatePlayersManaValsRPC(float current, float maximum, std::int32_t actor);
  // Leaves the current value as it is.
  void SetMaxMPRPC(std::int32_t maximum) { maxValue_ = static_cast<float>(maximum); }

 private:
  bool IsMine() const;

  float maxValue_ = 100;
  float startValue_ = 100;
  engine::Color resColor_{0.2f, 0.45f, 1.0f};
  float curValue_ = 0;
};

}  // namespace player
