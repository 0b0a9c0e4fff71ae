#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine
namespace heroes {
struct OnHeroChooseEventArgs;
}
namespace player {
struct HeroData;
}

namespace items {

// The hero window's two-line summary of the current hero with the equipped items: damage per
// second and health. The party reads the same sums through the static getters.
class CharacterStats final : public engine::Component {
 public:
  static constexpr float kBaseSpeed = 0.55f;

  // What the equipment and the hero add up to.
  struct Sums {
    int heroAttack = 0;
    int heroHealth = 0;
    int talentsAttack = 0;  // talents are counted by the run, not here
    int talentsHealth = 0;
    int itemsAttack = 0;
    int itemsHealth = 0;
    int baseAttack = 0;
    int baseHealth = 0;
    float baseSpeed = kBaseSpeed;
    float addSpeed = 0;
    float healthPercent = 0;
    float damagePercent = 0;

    float CastSpeed() const { return baseSpeed - baseSpeed * addSpeed; }
    // 0 when the cast interval is not positive.
    float Dps() const;
    int Health() const;
  };
  // The hero's terms and every owned item worn (equipedSlot 0 or more).
  static Sums Sum(const player::HeroData* hero);

  static void BindWidgets(engine::WidgetTable& t);

  // Of the current hero; 0 without one.
  static int GetHealth();
  static float GetCastSpeed();
  static float GetDps();

  void Awake() override;
  void Start() override;

 private:
  void Recount();
  void OnHeroChoose(heroes::OnHeroChooseEventArgs* args);
  void OnHeroesDataUpdate();
  void RefreshTexts();

  engine::Ref<engine::Text> attack_;
  engine::Ref<engine::Text> health_;
  const player::HeroData* shownHero_ = nullptr;  // the hero just chosen, until the roster changes
  Sums sums_;
  core::Subscriptions subs_;
};

}  // namespace items
