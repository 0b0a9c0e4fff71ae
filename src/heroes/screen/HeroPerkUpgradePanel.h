#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Image;
class Sequence;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace perks {
class HeroStartPerk;
}
namespace player {
struct HeroData;
}
namespace ui {
class SButton;
class WindowUIAnimation;
}  // namespace ui

namespace heroes {

class HeroPerkStat;
struct HeroPerkChoice;

// A signature perk of a hero on the heroes screen: its level, description and stat lines, and
// either its unlock condition, the hero points gathered toward its next level, the price of that
// level, or that it is at its top. Upgrading spends the hero's points through the roster.
class HeroPerkUpgradePanel final : public engine::Component {
 public:
  static constexpr const char* statLinePrefab = "HeroPerkStat";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  bool isShown() const;
  engine::Text* perkLevelText() const { return perkLevelText_.get(); }
  engine::Text* perkNameText() const { return perkNameText_.get(); }
  engine::Text* perkDescriptionText() const { return perkDescriptionText_.get(); }
  engine::GameObject* upgradeButton() const;
  engine::Text* upgradeCostText() const { return upgradeCostText_.get(); }
  engine::GameObject* progressPanel() const { return progressPanel_.get(); }
  engine::Image* progressBar() const { return progressBar_.get(); }
  engine::Text* progressText() const { return progressText_.get(); }
  engine::GameObject* lockPanel() const { return lockPanel_.get(); }
  engine::Text* conditionText() const { return conditionText_.get(); }
  const std::vector<HeroPerkStat*>& stats() const { return stats_; }

 private:
  enum class State { locked, maximum, shortOfPoints, affordable };

  void OnHeroPerkSlotClick(const HeroPerkChoice& choice);
  void OnCloseClick();
  void OnUpgradeClick();
  void OnLanguageChange();
  void ClearStats();
  int PerkNumber() const;
  int PerkLevel() const;
  State CurrentState() const;
  // Shows the panels, bar and texts of the current state and says whether the stat lines show the
  // next level's gain.
  bool UpdateProgressButton();
  void UpdateUI();
  void ShowTexts(const std::vector<std::string>& texts);
  void PlayUpgradeAnimation();
  void KillAnimation();

  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Transform> windowTransform_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Image> perkIcon_;
  engine::Ref<engine::Text> perkLevelText_;
  engine::Ref<engine::Text> perkNameText_;
  engine::Ref<engine::Text> perkDescriptionText_;
  engine::Ref<engine::Transform> perkStatContent_;
  engine::Ref<ui::SButton> upgradeButton_;
  engine::Ref<engine::Text> upgradeCostText_;
  engine::Ref<engine::GameObject> progressPanel_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<engine::Text> conditionText_;
  player::HeroData* heroData_ = nullptr;
  const perks::HeroStartPerk* perk_ = nullptr;
  std::vector<HeroPerkStat*> stats_;
  engine::Vector3 windowPosition_{0, 0, 0};  // the window body's before its shakes
  std::shared_ptr<engine::Sequence> animation_;
  core::Subscriptions subs_;
};

}  // namespace heroes
