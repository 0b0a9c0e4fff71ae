#pragma once
#include <memory>

#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassTaskSlot.h"

namespace engine {
class Sequence;
}
namespace ui {
class ChangeScaleAnimation;
class PopupAnimation;
class SButton;
}  // namespace ui

namespace progression {

// A track slot whose reward the player collects with its get button: the slot grants its own
// reward, then tells the pass through GetRewardEvent and looks collected until the track refreshes.
// The pulse of the current reward runs on "content"; a collected slot shows its checker.
class ProgressPassRewardSlot : public ProgressPassTaskSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void ShowChecker() override;
  void ChangeLanguage() override;
  void UpdateSlotUI() override;
  void ActivateGetButton() override;
  void DeactivateGetButton() override;
  // The get button grows to 1.2 and back once per call.
  void PlayNextRewardAnimation() override;
  void PlayCurrentRewardAnimation() override;
  void StopCurrentRewardAnimation() override;

  void OnGetClick();

 protected:
  // Slots with an info button and a glow bind them in their own tables.
  static void BindInfoButton(engine::WidgetTable& t);
  static void BindGlow(engine::WidgetTable& t);
  // The pop-up tip of the reward ("tip"), hidden until the info button toggles it.
  static void BindTip(engine::WidgetTable& t);
  void ToggleTip();

  // Shows the reward's own look; the task's text is shown by the slot.
  virtual void ShowReward() = 0;
  // Refreshes the texts of the reward's own look after a language change.
  virtual void ChangeRewardLanguage() {}
  // Grants the reward's own content before the pass records it; false when there was nothing to
  // grant (logged), and the pass then does not record it.
  virtual bool Grant() = 0;
  virtual void OnInfoClick() {}

  engine::Ref<ui::SButton> getButton_;

 private:
  engine::Ref<ui::SButton> infoButton_;
  engine::Ref<engine::GameObject> checker_;
  engine::Ref<engine::GameObject> glow_;
  engine::Ref<ui::ChangeScaleAnimation> changeScaleAnimation_;
  engine::Ref<ui::PopupAnimation> tipAnimation_;
  std::shared_ptr<engine::Sequence> nextRewardPulse_;
};

}  // namespace progression
