#pragma once
#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace core {
struct DamageDealEventArgs;
struct MobDieEventArgs;
}
namespace dungeon {
struct FightStatusEventArgs;
}
namespace effects {
class GameEffect;
}

namespace player {

// A hero's mana, between 0 and a maximum. Only the owner's client changes it; every change there
// is sent to all players with the owner's actor number, so every client holds the same numbers.
// The end of every fight gives the hero its restore effect once; two perks give mana for kills
// and for damage dealt.
class SecondRes final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetValues(float maxValue, float startValue, engine::Color resColor);
  // Authored: what the end of a fight applies to the hero.
  void SetApplyBuffEffect(const effects::GameEffect* effect) { applyBuffEffect_ = effect; }
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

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
  // The pooled restore particle at the hero for that long, and the restore text 5 units over it.
  void InstRestoreManaParticle(float seconds);
  void InstRestoreManaTooltip();

  // Receivers.
  // Taken only for the hero's own owner's actor number.
  void UpdatePlayersManaValsRPC(float current, float maximum, std::int32_t actor);
  // Leaves the current value as it is.
  void SetMaxMPRPC(std::int32_t maximum) { maxValue_ = static_cast<float>(maximum); }
  // Acts on the hero's owner only.
  void RestoreManaRPC();

 private:
  bool IsMine() const;
  // The client that decides for the hero: its owner, the master for a bot.
  bool IsDecidingClient() const;
  std::int32_t OwnerActor() const;
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void OnMobDie(core::MobDieEventArgs* const& args);
  void OnDamageDeal(core::DamageDealEventArgs* const& args);

  float maxValue_ = 100;
  float startValue_ = 100;
  engine::Color resColor_{0.2f, 0.45f, 1.0f};
  float curValue_ = 0;
  const effects::GameEffect* applyBuffEffect_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace player
