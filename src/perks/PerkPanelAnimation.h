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

// The banner and perk panel animations of the level-up window and of the jinn's and the girl's
// windows, which open the offers when they end.
class PerkPanelAnimation final : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  // The buttons start while the banners still move.
  static constexpr float kOfferDelay = 0.2f;
  // From the title banner's appearance to the blessing offer.
  static constexpr float kBlessingOfferDelay = 0.1f;
  // The blessing offer pops out of a small panel and settles, then takes input.
  static constexpr float kPopInScale = 0.2f;
  static constexpr float kPopOvershootSeconds = 0.2f;
  static constexpr float kSettleScale = 0.67f;
  static constexpr float kSettleSeconds = 0.1f;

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

  // The title banner, then kBlessingOfferDelay later the jinn's blessings or the girl's ordinary
  // offer.
  void StartAngelAnimation();
  void StartGirlAnimation();
  // The offer with its caption, popping in; the panel takes input once it settled.
  void ShowAngelsPerks();
  void ShowGirlsPerks();
  // The title banner alone, sliding up by its end offset, over an offer still to come.
  void ShowAngelTitle();
  // The offer and its caption hidden; the title stays.
  void HidePerks();

  LevelupPanelController* levelupPanelController() const { return levelupPanelController_.get(); }

 private:
  void ShowPerkPanel();
  void StartTitleAnimation(std::function<void()> onEnd);
  void PopInPerkPanel();

  float levelUpEndPos_ = 20;
  float choosePerkEndPos_ = 20;
  float angelBannerEndPos_ = 20;
  float levelUpStart_ = 0;
  float choosePerkStart_ = 0;
  float angelBannerStart_ = 0;
  std::shared_ptr<engine::Sequence> sequence_;
  std::shared_ptr<engine::Sequence> popIn_;
  std::shared_ptr<engine::Tween> levelUpSlide_;
  std::shared_ptr<engine::Tween> choosePerkSlide_;
  std::shared_ptr<engine::Tween> angelBannerSlide_;
  engine::Ref<engine::RectTransform> levelUpRT_;
  engine::Ref<engine::RectTransform> choosePerkRT_;
  engine::Ref<engine::RectTransform> angelBannerRT_;
  engine::Ref<engine::RectTransform> perkPanelRT_;
  engine::Ref<engine::CanvasGroup> levelUpCnvsGrp_;
  engine::Ref<engine::CanvasGroup> choosePerkCnvsGrp_;
  engine::Ref<engine::CanvasGroup> perkPanelCnvsGrp_;
  engine::Ref<engine::CanvasGroup> angelBannerCnvsGrp_;
  engine::Ref<engine::CanvasGroup> chooseBlessingTextCnvsGrp_;
  engine::Ref<LevelupPanelController> levelupPanelController_;
};

}  // namespace perks
