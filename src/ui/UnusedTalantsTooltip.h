#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct CardsEndLoadEventArgs;
}
namespace engine {
class CanvasGroup;
class WidgetTable;
}

namespace ui {

// Reminds the player of unspent talent points: at the first card load that finds some, then once
// every gameCount level loads (the run director counts them in "TalantsTooltipCounter").
class UnusedTalantsTooltip final : public engine::Component {
 public:
  static constexpr const char* kCounterKey = "TalantsTooltipCounter";
  static constexpr const char* kPointsKey = "TalantPoints";
  // Device-local: the next check shows the reminder at once.
  static constexpr const char* kFirstKey = "ShowFirsTalantsTooltip";

  static void BindWidgets(engine::WidgetTable& t);

  void set_gameCount(int count) { gameCount_ = count; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnCardsLoad(core::CardsEndLoadEventArgs* const& args);
  void UpdateTooltip();
  void ShowTooltip();
  void HideTooltip();
  // The reminder's own button: dismissed until the counter comes round again.
  void CheckAndHideTooltip();
  bool isShown() const;

 private:
  engine::Ref<engine::CanvasGroup> tooltipCanvasGr_;
  int gameCount_ = 3;
  core::Subscriptions subs_;
};

}  // namespace ui
