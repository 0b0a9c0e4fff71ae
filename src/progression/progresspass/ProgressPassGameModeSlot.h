#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassRewardSlot.h"

namespace engine {
class Image;
}

namespace progression {

// The track's reward that unlocks a game mode: the mode's picture and name, and a tip naming it.
class ProgressPassGameModeSlot final : public ProgressPassRewardSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

 protected:
  void ShowReward() override;
  void ChangeRewardLanguage() override;
  bool Grant() override;
  void OnInfoClick() override { ToggleTip(); }

 private:
  void ShowTexts();

  engine::Ref<engine::Image> modeIcon_;
  engine::Ref<engine::Text> modeNameText_;
  engine::Ref<engine::Text> tipText_;
};

}  // namespace progression
