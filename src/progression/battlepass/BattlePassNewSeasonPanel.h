#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/battlepass/PassPurchase.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace progression {

class PassSeasonContent;

// Announces a new season once at start-up, after the old items' conversion, and offers its pass.
// Says OnBattlePassNewSeasonShowedEvent when it is done: at once when it does not show, else when
// it has hidden.
class BattlePassNewSeasonPanel final : public engine::Component {
 public:
  static constexpr const char* prefsKeySeasonShowed = "BattlePassSasonShowed";
  static constexpr const char* prefsKeyGameRunsCount = "GameRunsCount";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const { return shown_; }
  PassSeasonContent* content() const { return content_.get(); }
  engine::Text* titleText() const { return titleText_.get(); }

  void OnOldItemsConvert();
  void Hide();
  void OnBuyClick();

 private:
  void OnActivate(bool explorerPass);
  void OnExplorerPassComplete();
  static void PublishShowed();

  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<PassSeasonContent> content_;
  engine::Ref<engine::Text> titleText_;
  engine::Ref<engine::Text> titleShadowText_;
  PassPurchase purchase_;
  bool shown_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
