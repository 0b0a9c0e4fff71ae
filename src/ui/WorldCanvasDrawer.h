#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace hud {
class DamageUI;
class HealthBar;
class MobHealthBar;
class PetHealthBar;
class PlayerHealthBar;
}
namespace mobs {
enum class MobType;
}

namespace ui {

class TimerBar;

// What is drawn in the world over the fight: the health and countdown bars over heroes, mobs and
// objects, from pools, on a canvas of their own under the HUD, with a numbers layer over every bar;
// damage numbers of three kinds (normal, skill, critical), each kind reusing the numbers it made;
// and short tips from pools of their own. Kept across scene loads with the hero whose bar it holds.
class WorldCanvasDrawer final : public engine::Component {
 public:
  static constexpr int kMaxDamageBars = 10;
  static constexpr float kBarScale = 0.5f;
  static constexpr int kCanvasOrder = -10;
  static constexpr engine::Color kDamageColor{1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kCritColor{1.0f, 0.82f, 0.2f};
  static constexpr engine::Color kSurvivalDamageColor{1.0f, 0.0f, 0.0f};
  // A hero's own damage, a survival number and the tips of one second.
  static constexpr float kLongLifetime = 1.0f;
  // After showing, a tip stays out of its pool this long in all.
  static constexpr float kTipPoolSeconds = 1.0f;
  static constexpr float kRisingTipPoolSeconds = 2.0f;

  // The scene's drawer; a scene without one gets one on first use.
  static WorldCanvasDrawer& Get();

  // A new drawer starts with no number shown.
  void Awake() override;

  // A world point on the bars' canvas, from the main camera; a point behind it (or with no camera)
  // lands far off the canvas.
  engine::Vector2 WorldToAnchored(engine::Vector3 world) const;
  // Whether a point of the bars' canvas lies on the screen.
  static bool IsOnScreen(engine::Vector2 anchored);
  // Moves a bar's companion panel onto the numbers layer, over every bar.
  void AddToNumbers(engine::RectTransform& panel);
  // A free bar of the pool, active and shown, or a new one; the taker binds it.
  hud::PlayerHealthBar& TakePlayerBar();
  hud::MobHealthBar& TakeMobBar(mobs::MobType type);
  hud::PetHealthBar& TakePetBar();
  // Its pool takes it back.
  static void ReturnBar(hud::HealthBar& bar);

  // A countdown bar of the layout named, over the owner; its pool takes it back when the owner goes.
  TimerBar* AddTimerBar(std::string_view layout, engine::GameObject& owner);

  // The damage at the point: a critical one followed by "!" for 1 s in its template's colour, a
  // skill one for 0.5 s in its template's colour, a normal one for 0.5 s in white. None while
  // maxDamageBars numbers are shown. Allocates nothing once each kind holds enough numbers.
  hud::DamageUI* ShowDamage(engine::Vector3 point, int damage, bool isCrit, bool isSkill = false);
  // A hero's lost or healed hit points at the point in the colour for 1 s, capped as damage is.
  hud::DamageUI* ShowPlayerDamage(engine::Vector3 point, int amount, engine::Color color);
  // The survival modes' red number for 1 s, never dropped.
  hud::DamageUI& ShowDamageInSurvivalMode(engine::Vector3 point, int damage);
  // A short text at the point for 0.5 s, never dropped.
  hud::DamageUI& ShowTip(engine::Vector3 point, std::string_view text, engine::Color color);
  // "+" and the seconds or lives won, rising from the point for 1 s; never dropped.
  hud::DamageUI& AddTimeTip(engine::Vector3 point, std::string_view text);
  hud::DamageUI& AddExtraLifeTip(engine::Vector3 point, std::string_view text);
  // A kill that gave no experience, for 1 s; never dropped.
  hud::DamageUI& ShowNoExpTip(engine::Vector3 point, std::string_view text);

  int maxDamageBars() const { return maxDamageBars_; }

 private:
  // Numbers one template made; one out of sight is shown again before a new one is made.
  struct NumberList {
    const char* name;
    engine::Color color;
    std::vector<engine::Ref<hud::DamageUI>> numbers;
  };
  // Tips one template made; a tip is taken again once its pool time has passed.
  struct TipPool {
    const char* name;
    engine::Color color;
    float poolSeconds;
    std::vector<std::pair<engine::Ref<hud::DamageUI>, double>> tips;
  };

  hud::DamageUI& Take(NumberList& list);
  hud::DamageUI& Take(TipPool& pool);
  hud::DamageUI& NewNumber(const char* name, engine::Color color);
  static hud::DamageUI& Place(hud::DamageUI& number, engine::Vector3 point, std::string_view text, float lifetime,
                              bool isCrit);

  template <class Bar>
  Bar& TakeBar(std::vector<engine::Ref<Bar>>& pool, const char* name);

  int maxDamageBars_ = kMaxDamageBars;
  NumberList dmgBars_{"DamageNumber", kDamageColor, {}};
  NumberList skillDmgBars_{"SkillDamageNumber", kDamageColor, {}};
  NumberList critDmgBars_{"CritDamageNumber", kCritColor, {}};
  TipPool tips_{"Tip", kDamageColor, kTipPoolSeconds, {}};
  TipPool noExpTips_{"NoExpTip", kDamageColor, kRisingTipPoolSeconds, {}};
  TipPool timeTips_{"AddTimeTip", kDamageColor, kRisingTipPoolSeconds, {}};
  TipPool extraLifeTips_{"AddExtraLifeTip", kDamageColor, kRisingTipPoolSeconds, {}};
  std::vector<std::pair<std::string, engine::Ref<TimerBar>>> timerBars_;
  engine::Ref<engine::RectTransform> bars_;
  engine::Ref<engine::RectTransform> barNumbers_;
  std::vector<engine::Ref<hud::PlayerHealthBar>> playerBars_;
  std::vector<engine::Ref<hud::PetHealthBar>> petBars_;
  // By mob kind: common, elite, miniboss.
  std::vector<engine::Ref<hud::MobHealthBar>> mobBars_[3];
};

}  // namespace ui
