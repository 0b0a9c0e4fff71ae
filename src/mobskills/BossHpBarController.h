#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Image;
class MethodTable;
class WidgetTable;
}
namespace dungeon {
struct FightStatusEventArgs;
}
namespace realtime {
class NetworkView;
}

namespace mobskills {

// The run HUD's one boss bar. It belongs to one boss number at a time and ignores updates for any
// other; shown, it refills from empty, then follows the boss with a trailing damage fill.
class BossHpBarController final : public engine::Component {
 public:
  // The bar's view, the same on every client.
  static constexpr std::int32_t kSceneViewId = 959;
  static constexpr int kNoBoss = -1;
  // Fill gained by both fills each frame of the refill: 20 frames from empty.
  static constexpr float kRefillStep = 0.05f;
  // Alpha lost per second while fading out.
  static constexpr float kHideCoef = 2.0f;

  static void BindWidgets(engine::WidgetTable& t);
  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void OnDestroy() override;

  void SetBossNumber(int number) { bossNumber_ = number; }
  int bossNumber() const { return bossNumber_; }
  // Hides the experience panel and, unless the bar is fully shown, refills it.
  void ShowHpBar(int number);
  // Fades out without resetting the fills.
  void Hide(int number);
  // After the refill the health fill takes the value; during it the value is only kept.
  void SetHpBar(float value, int number);
  // Lowers the damage fill by step, down to the health fill, once the refill is over.
  void SetDamageBar(float step, int number);
  void SetIcon(const std::string& sprite);
  engine::Image* GetHpBar() const { return hpBar_.get(); }
  float hpFill() const;
  float damageFill() const;
  float alpha() const;
  bool isRefillBarEnd() const { return isRefillBarEnd_; }

  // Receiver: reset and fade out.
  void HideBossHpRPC();

 private:
  void SetFills(float value);
  void ResetAndFade();
  void StartFade();
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void OnDefeat();
  engine::Routine Refill();
  engine::Routine FadeOut();

  engine::Ref<engine::Image> hpBar_;
  engine::Ref<engine::Image> damageBar_;
  engine::Ref<engine::Image> bossIcon_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<realtime::NetworkView> view_;
  engine::Coroutine refill_;
  engine::Coroutine fade_;
  float fillAmountVal_ = 0;
  bool isRefillBarEnd_ = false;
  int bossNumber_ = kNoBoss;
  core::Subscriptions subs_;
};

}  // namespace mobskills
