#pragma once
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/HealthBar.h"
#include "src/hud/MobLevelBorders.h"

namespace core {
struct PlayerLevelUpEventArgs;
}
namespace engine {
class CanvasGroup;
class RectTransform;
}

namespace player {
class MobHealth;
}

namespace hud {

class MobBuffPanel;

// The bar over a mob or a boss, taken from the world canvas' pool: stands over the mob's bar point,
// follows its hit points and level every frame, and hides once the mob is dead or its bar is
// hidden; a mob gone from the scene for over kTimeToHide seconds has its bar hidden. Its look
// follows the level gap to the own hero, again after each of the hero's level-ups; the time mode
// keeps the regular look. Its level badge travels with it on the canvas' numbers layer, so no other
// bar covers it, and is shown and hidden with it.
class MobHealthBar final : public HealthBar {
 public:
  static constexpr engine::Color kFill{0.85f, 0.22f, 0.18f};
  static constexpr float kTimeToHide = 5.0f;
  enum class Look { regular, high, low };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // The mob the bar stands over; placed there at once.
  void SetMobHealth(player::MobHealth& health);
  player::MobHealth* mobHealth() const { return health_.get(); }
  // Over the bar: the local player's buffs on the mob.
  MobBuffPanel* buffPanel() const { return buffPanel_.get(); }
  // Holds the level text.
  engine::RectTransform* levelPanel() const { return levelPanel_.get(); }

  // The mob's level, and the look it takes against the own hero's level.
  void SetBar(int level) override;
  void set_useRegularBar(bool regular) { useRegularBar_ = regular; }
  Look look() const { return look_; }

 private:
  void OnLevelUp(core::PlayerLevelUpEventArgs* args);
  void ChooseLook(int heroLevel);
  void Apply(const MobLevelBorders::Look& look);
  void Place();
  void Follow();

  engine::Ref<player::MobHealth> health_;
  engine::Ref<MobBuffPanel> buffPanel_;
  engine::Ref<engine::RectTransform> levelPanel_;
  engine::Ref<engine::CanvasGroup> levelGroup_;
  const MobLevelBorders* levelBorders_ = &MobLevelBorders::Default();
  bool useRegularBar_ = false;
  int mobLevel_ = 0;
  float timeToHide_ = 0;
  Look look_ = Look::regular;
  core::Subscriptions subs_;
};

}  // namespace hud
