#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace progression {

class ProgressPassPremiumReward;
struct LevelRewardData;

// One slot of the progress pass track. The panel drives every slot through these operations
// only; each kind of slot answers them for its own look. A premium template carries a premium
// reward element, which the base keeps in step with the slot.
class ProgressPassSlot : public engine::Component {
 public:
  // Finds the premium element of a premium template.
  void Awake() override;

  virtual void ShowLeftProgressBar() {}
  virtual void ShowRightProgressBar() {}
  virtual void ShowNumerGoldBg() {}
  virtual void ShowChecker() {}
  // The slot's task is complete: its premium reward may be collected.
  virtual void HideObjective();
  virtual void ChangeLanguage() {}
  // The entry is the pass's own and outlives the slot while the menu lives.
  virtual void SetRewardData(const LevelRewardData* data);
  virtual void SetNumber(int /*number*/) {}
  virtual void UpdateSlotUI();
  virtual void ActivateGetButton() {}
  virtual void DeactivateGetButton() {}
  virtual void PlayNextRewardAnimation() {}
  virtual void PlayCurrentRewardAnimation() {}
  virtual void StopCurrentRewardAnimation() {}

  const LevelRewardData* rewardData() const { return rewardData_; }
  // The entry's task is complete and its reward not yet collected, here or in the rewards window:
  // the pass records a collection only then, so a slot grants only then.
  bool IsCollectable() const;
  ProgressPassPremiumReward* premiumReward() const { return premiumReward_; }

 protected:
  // A slot's widgets may be missing from a hand-made slot; these skip what is not there.
  static void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
  static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);

  const LevelRewardData* rewardData_ = nullptr;

 private:
  ProgressPassPremiumReward* premiumReward_ = nullptr;
};

}  // namespace progression
