#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/widgets/TimeStampCooldown.h"

namespace core {
struct FreeReward;
}
namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

class FreeRewardImages;

// A shop slot giving a free reward (gold, crystals or the free chest) behind a countdown. The
// waiting reward ("FreeRewardIndex") and the countdown's start ("FreeRewardStartTimerTime", local
// time as text) are in the account's store, so time passes while the game is closed.
class FreeRewardSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  // Once the store is ready: the countdown stops, and on resume goes on from the stored start.
  void OnApplicationPause(bool paused) override;

  void set_cooldown(ui::TimeStampCooldown cooldown) { cooldown_ = cooldown; }
  const core::FreeReward* currentReward() const { return currentReward_; }
  bool claimable() const { return currentReward_ && !counting_; }
  const std::string& timeText() const;
  const std::string& countText() const;

 private:
  void OnPrefsReady();
  void OnLanguageChange();
  void ContinueTimer();
  void SaveStartTimerTime();
  void StartTimer();
  engine::Routine TimerCoroutine();
  void UpdateSlotUI();
  void TryGetReward();
  void OnRewardGetted();
  void NewReward();

  ui::TimeStampCooldown cooldown_{0, 4, 0, 0};
  engine::Ref<engine::Text> rewardName_;
  engine::Ref<engine::Text> rewardCount_;
  engine::Ref<engine::Text> rewardTime_;
  engine::Ref<engine::Text> textDescription_;
  engine::Ref<FreeRewardImages> images_;
  engine::Ref<engine::GameObject> glowing_;
  engine::Ref<engine::GameObject> glowingSlotBg_;
  engine::Ref<engine::GameObject> getRewardText_;
  engine::Coroutine timer_;
  bool counting_ = false;
  engine::TimeSpan timeRemain_;
  const core::FreeReward* currentReward_ = nullptr;
  std::string hours_;
  std::string minutes_;
  core::Subscriptions subs_;
};

}  // namespace shop
