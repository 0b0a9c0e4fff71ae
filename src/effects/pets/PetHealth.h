#pragma once
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "realtime/NetworkObserver.h"
#include "src/player/health/Health.h"

namespace engine {
class MethodTable;
}
namespace hud {
class PetHealthBar;
}
namespace player {
class PlayerAnimator;
class PlayerParams;
}  // namespace player

namespace effects {

class PetModelController;

// A pet's hit points. Only the owning client applies damage and healing and decides the death; the
// others follow its synced health and its "GetDamage" and "Die" calls.
class PetHealth final : public player::Health, public realtime::NetworkObserver {
 public:
  // A pet that does not rise is destroyed this long after its death, its animator stopping earlier.
  static constexpr float kDestroyDelay = 8.5f;
  static constexpr float kAnimatorOffDelay = 3.0f;
  // The rising: the model reappears this long after the effect, the pet lives again after the second.
  static constexpr float kRiseShowDelay = 0.5f;
  static constexpr float kRiseEndDelay = 2.2f;
  static constexpr float kNumberHeight = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void set_canResurect(bool can) { canResurect_ = can; }
  void set_resurectTime(float seconds) { resurectTime_ = seconds; }
  void set_resurectionHpCoef(float coef) { resurectionHpCoef_ = coef; }
  void set_resurectionFx(std::string fx) { resurectionFx_ = std::move(fx); }
  void set_isShowHpBar(bool show) { isShowHpBar_ = show; }
  bool CanResurect() const { return canResurect_; }
  engine::Signal<> onResurect;

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo& info) override;

  void SetHealth(int h) override;
  void Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical,
              bool isHeroSkill, const std::any* data) override;
  void Heal(int value) override;
  // Every client plays the death.
  void Kill();
  // Only the owning client, and only when the pet shows a bar.
  void ShowHpBar();
  void HideHpBar();
  hud::PetHealthBar* hpBar() const { return hpBar_.get(); }
  // trunc of the pet's maximum-health stat.
  int MaxHp() const;
  float HealthFraction() const;
  bool IsOwned() const;

  // Receivers.
  void GetDamage(std::int32_t damage);
  void Die();

 private:
  engine::Routine Resurect();
  engine::Routine StopAnimatorLater();
  engine::Routine DestroyLater();
  void CleanMobsAgro();
  void ShowNumber(int amount, engine::Color color);
  void StopAnimator();

  engine::Ref<player::PlayerParams> petParams_;
  engine::Ref<player::PlayerAnimator> petAnimator_;
  engine::Ref<PetModelController> petModelController_;
  engine::Ref<hud::PetHealthBar> hpBar_;
  std::string resurectionFx_;
  float resurectTime_ = 14.0f;
  float resurectionHpCoef_ = 1.0f;
  bool canResurect_ = false;
  bool isShowHpBar_ = true;
};

}  // namespace effects
