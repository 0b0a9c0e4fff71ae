#pragma once
#include "src/modes/ContinueOfferPanel.h"

namespace engine {
class WidgetTable;
}

namespace modes {

// The survival level's one extra life when the level health runs out.
class SurvivalModeExtraLifePanel final : public ContinueOfferPanel {
 public:
  static void BindWidgets(engine::WidgetTable& t) { ContinueOfferPanel::BindWidgets(t); }

  void Awake() override;

 private:
  void OnPlayOn() override;
  void SendAdsWatched() const override;
};

}  // namespace modes
