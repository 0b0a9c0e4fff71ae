#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace progression {

class QuestSlot;
struct QuestsConfig;

// The quests tab's list of the special quests not claimed yet, under its title. Rebuilt whenever
// the quests load or a special quest is placed; a claimed one leaves the list at once and its slot
// goes once the claim's tokens have flown.
class SpetialQuestsPanel final : public engine::Component {
 public:
  static constexpr float kClaimedSlotSeconds = 2.0f;

  static void BindWidgets(engine::WidgetTable& t);
  // Another definitions table than the shipped one.
  void set_questsConfig(const QuestsConfig& config) { questsConfig_ = &config; }

  void Awake() override;
  void OnDestroy() override;

  const std::vector<QuestSlot*>& quests() const { return quests_; }
  bool isTitleShown() const;

 private:
  static constexpr const char* kSlotTemplate = "QuestSlot";

  void OnQuestsLoaded();
  void OnRewardCollected(const int& num);
  void RefreshLayout();
  engine::Routine RemoveClaimed(engine::Ref<engine::GameObject> slot);

  engine::Ref<engine::GameObject> title_;
  std::vector<QuestSlot*> quests_;
  const QuestsConfig* questsConfig_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace progression
