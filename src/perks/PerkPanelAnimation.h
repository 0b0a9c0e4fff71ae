#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Sequence;
class Tween;
class WidgetTable;
}

namespace perks {

class LevelupPanelController;

// The level-up window's banner and perk panel animations, which open the offers when they end.
class PerkPanelAnimation final : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  // The buttons start while the banners still move.
  static constexpr float kOfferDelay = 0.2f;

  static void BindWidgets(engine::WidgetTable& t);

  // Records the banners' start heights.
  void Awake() override;

  // Both banners shown at once, sliding up by their end offsets; onEnd runs kOfferDelay later.
  void StartLevelUpAnimation(std::function<void()> onEnd);
  // A new offer, or the saved one, then the perk panel shown.
  void OnCompleteLevelUpAnimation();
  void OnCompleteSavedPerksAnimation();
  // Banners back at their start heights; every group hidden.
  void ResetAnimation();

  // The jinn's and the girl's banners: as the level-up one, ending in the blessing's three entries
  // or in an ordinary offer.
  void StartAngelAnimation();
  void StartGirlAnimation();
  // The offer at once, without the banners' slide.
  void ShowAngelsPerks();
  void ShowGirlsPerks();
  // The title banner alone, over an offer still to come.
  void ShowAngelTitle();
  // The offer and its caption hidden; the title stays.
  void HidePerks();

  LevelupPanelController* levelupPanelController() const { return levelupPanelController_.get(); }

 private:
  void ShowPerkPanel();

  float levelUpEndPos_ = 20;
  float choosePerkEndPos_ = 20;
  float levelUpStart_ = 0;
  float choosePerkStart_ = 0;
  std::shared_ptr<engine::Sequence> sequence_;
  std::shared_ptr<engine::Tween> levelUpSlide_;
  std::shared_ptr<engine::Tween> choosePerkSlide_;
  engine::Ref<engine::RectTransform> levelUpRT_;
  engine::Ref<engine::RectTransform> choosePerkRT_;
  engine::Ref<engine::CanvasGroup> levelUpCnvsGrp_;
  engine::Ref<engine::CanvasGroup> choosePerkCnvsGrp_;
  engine::Ref<engine::CanvasGroup> perkPanelCnvsGrp_;
  engine::Ref<LevelupPanelController> levelupPanelController_;
};

}  // namespace perks
