#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sequence;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroData;
}
namespace perks {
class HeroStartPerk;
}
namespace ui {
class SButton;
}

namespace heroes {

struct OnHeroPowerUpEventArgs;

// The end-of-run page of a hero's gained power levels: the old and new level, health and damage.
// When the new level is where one of the hero's perks unlocks, its button leads to that perk's
// page; otherwise the page moves on by itself.
class HeroPowerUpPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  engine::GameObject* content() const { return content_.get(); }
  engine::GameObject* powerUpContent() const { return powerUpContent_.get(); }
  engine::GameObject* perkUnlockContent() const { return perkUnlockContent_.get(); }
  engine::Text* levelText() const { return levelText_.get(); }
  engine::Text* newLevelText() const { return newLevelText_.get(); }
  engine::Text* healthText() const { return healthText_.get(); }
  engine::Text* newHealthText() const { return newHealthText_.get(); }
  engine::Text* damageText() const { return damageText_.get(); }
  engine::Text* newDamageText() const { return newDamageText_.get(); }
  engine::Text* perkNameText() const { return perkNameText_.get(); }
  ui::SButton* proceedButton() const { return proceedButton_.get(); }

 private:
  void OnHeroPowerUp(OnHeroPowerUpEventArgs* const& args);
  // The perk that unlocks at the new level, or none.
  const perks::HeroStartPerk* UnlockedPerk() const;
  void Appear();
  void AppearPerk();
  void ShowProceedButton(engine::Sequence& sequence);
  void OnProceedClick();
  void MoveOn();
  void OnPigBankProceed();
  void KillSequences();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> powerUpContent_;
  engine::Ref<engine::Text> powerLevelText_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Text> newLevelText_;
  engine::Ref<engine::Text> healthText_;
  engine::Ref<engine::Text> newHealthText_;
  engine::Ref<engine::Text> damageText_;
  engine::Ref<engine::Text> newDamageText_;
  engine::Ref<engine::GameObject> perkUnlockContent_;
  engine::Ref<engine::Image> perkIcon_;
  engine::Ref<engine::Text> perkNameText_;
  engine::Ref<engine::Text> perkDescriptionText_;
  engine::Ref<ui::SButton> proceedButton_;
  engine::Ref<engine::RectTransform> titleTransform_;
  engine::Ref<engine::RectTransform> powerLevelTransform_;
  engine::Ref<engine::RectTransform> statsTransform_;
  int powerLevel_ = -1;  // the new power level; -1 once its perk page was handled
  player::HeroData* heroData_ = nullptr;
  std::shared_ptr<engine::Sequence> appearance_;
  std::shared_ptr<engine::Sequence> sound_;
  core::Subscriptions subs_;
};

}  // namespace heroes
