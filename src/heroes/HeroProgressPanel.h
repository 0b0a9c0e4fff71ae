#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/HeroPowerFill.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroData;
}

namespace heroes {

// The end-of-run panel's hero power block: the run's gain is credited to the hero at once, then
// the hero's power bar fills level by level. A gained level hands over to the power-up page; the
// hero progress is through when that page moves on, or at once without a level.
class HeroProgressPanel final : public engine::Component {
 public:
  static constexpr float kProceedDelay = 0.25f;  // seconds

  static void BindWidgets(engine::WidgetTable& t);
  // The hero a run's gain goes to: the current one, or for a training hero the player's own record
  // of that hero (none when it is not owned).
  static player::HeroData* CreditedHero();
  // The gain plus the guaranteed share goes to that hero now; the hero, or none (logged).
  static player::HeroData* CreditHeroPower(int gain);

  void Awake() override;
  void OnDestroy() override;

  // Credits the run's gain; the panel keeps where the hero stood for its fill.
  void SetHeroProgress(int gain);
  // Shows the panel and runs the fill, or the maximum-level view.
  void ShowHeroProgress();

  engine::GameObject* content() const { return content_.get(); }
  engine::Text* powerLevelText() const { return powerLevelText_.get(); }
  engine::Text* powerProgressText() const { return powerProgressText_.get(); }
  engine::Image* powerProgressBar() const { return powerProgressBar_.get(); }
  int powerGetted() const { return powerGetted_; }

 private:
  void ShowHero();
  HeroPowerFill MakeFill() const;
  engine::Routine ProgressFill();
  engine::Routine MaxLevelDisplay();
  engine::Routine FinishLater();
  void OnPowerUpPanelProceed();
  void OnPigBankProceed();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Image> heroBg_;
  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::Text> heroNameText_;
  engine::Ref<engine::Image> powerProgressBar_;
  engine::Ref<engine::Text> powerLevelText_;
  engine::Ref<engine::Text> powerProgressText_;
  int powerGetted_ = 0;
  int currentPower_ = 0;
  int currentLevel_ = 0;  // 0-based, before the gain
  int health_ = 0;
  int damage_ = 0;
  player::HeroData* heroData_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace heroes
