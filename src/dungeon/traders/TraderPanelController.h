#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/ProductChance.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class Text;
class WidgetTable;
}
namespace items {
class StealFromTraderItemController;
}
namespace ui {
class JoystickSelectUIButtonController;
class WindowUIAnimation;
}

namespace dungeon {

class ProductInfoController;
class TraderController;

// The run HUD's shop window. It holds every trader's entries and shows one trader's at a time, in
// its normal look (title and gold), its hypnosis look (the hypnosis text instead) or its theft
// look (the theft text alone). While open it has the pad: the pad walks the shown entries' buttons.
class TraderPanelController final : public engine::Component {
 public:
  static constexpr const char* kProductLayout = "TraderProduct";
  // The close animation; the window counts as open until it ends.
  static constexpr float kHideTime = 0.77f;
  static void BindWidgets(engine::WidgetTable& t);
  static TraderPanelController* Get();

  void Awake() override;
  void OnDestroy() override;

  void SetProductList(const std::vector<core::ProductChance>& products, TraderController& trader);
  void ClearProductList();
  // The trader shown: the given one, unless the shown one stands at least as near the local hero.
  void SetTrader(TraderController& trader);
  // Whether the trader stands strictly nearer the local hero than the shown one (true with none shown).
  bool IsNearer(const TraderController& trader) const;
  // Every entry's price label, and the hero's gold.
  void UpdateButtons();
  void ShowTraderPanel();
  void ShowHypnosePanel(TraderController& trader);
  // Opens for one theft with the given tool.
  void ShowStealingPanel(items::StealFromTraderItemController& item, TraderController& trader);
  void HideTraderPanel(const std::vector<engine::Ref<ProductInfoController>>& entries);
  void HideTraderPanel();

  bool isShopActive() const { return isShopActive_; }
  bool isHypnose() const { return isHypnose_; }
  bool IsStealing() const { return isStealing_; }
  items::StealFromTraderItemController* StealFromTraderItemController() const { return stealFromTraderItemController_.get(); }
  ui::JoystickSelectUIButtonController* gamepadController() const { return gamepadController_.get(); }
  bool isInProcess() const { return isInProcess_; }
  TraderController* curentTrader() const { return curentTrader_.get(); }

 private:
  void DeactivateAllEntries();
  void OnWindowShow();
  void OnWindowHide();
  void PublishShopState(bool open);
  engine::Routine HideAfterAnimation();

  engine::Ref<engine::GameObject> productsPanel_;
  engine::Ref<engine::CanvasGroup> theftTextCanvasGr_;
  engine::Ref<engine::CanvasGroup> hypnoseTextCanvasGr_;
  engine::Ref<engine::CanvasGroup> titleCanvasGr_;
  engine::Ref<engine::LocalizedText> titleLocalize_;
  engine::Ref<engine::CanvasGroup> goldPanelCnvGrp_;
  engine::Ref<engine::Text> goldText_;
  engine::Ref<ui::WindowUIAnimation> window_;
  engine::Ref<ui::JoystickSelectUIButtonController> gamepadController_;
  engine::Ref<TraderController> curentTrader_;
  bool isShopActive_ = false;
  bool isHypnose_ = false;
  bool isStealing_ = false;
  engine::Ref<items::StealFromTraderItemController> stealFromTraderItemController_;
  bool isInProcess_ = false;
};

}  // namespace dungeon
