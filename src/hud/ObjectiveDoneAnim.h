#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace core {
struct ProgressReward;
class RewardsTable;
}  // namespace core
namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace hud {

// The banner after a boss kill that did a progress-pass task: the objective (the world's first,
// second or third boss) and the reward it unlocks. The boss room's doors open once it is gone.
class ObjectiveDoneAnim final : public engine::Component {
 public:
  static constexpr float kShowDelay = 2.0f;
  static constexpr float kShowSeconds = 5.5f;

  static void BindWidgets(engine::WidgetTable& t);
  static ObjectiveDoneAnim* Get();
  // The objective's name of a boss number within the world; empty outside 1 to 3.
  static std::string ObjectiveName(int bossNum);

  void Awake() override;

  // Another rewards table than the shipped one.
  void set_rewardsTable(const core::RewardsTable& table) { rewardsTable_ = &table; }
  // The progress pass: a boss task done for the first time; a later ID replaces a pending one.
  void SetRewardID(int ID);
  void SetBossNum(int bossNum) { bossNum_ = bossNum; }
  // The boss loot, once the loot has dropped; onEnd runs at once when there is nothing to show.
  void ShowBossReward(std::function<void()> onEnd);

  bool isShown() const;
  int bossNum() const { return bossNum_; }
  const engine::Text* rewardName() const { return rewardName_.get(); }
  const engine::Text* objectiveName() const { return objectiveName_.get(); }

 private:
  // False for a reward the banner does not show.
  bool ShowReward(const core::ProgressReward& reward);
  void HidePictures();
  void ShowGameMode(int modeType);
  void End();
  engine::Routine ShowRoutine();

  const core::RewardsTable* rewardsTable_ = nullptr;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> rewardBg_;
  engine::Ref<engine::Image> chestImage_, gameModeImage_, itemIcon_, itemBg_, heroBg_, heroIcon_;
  engine::Ref<engine::GameObject> crystals_, gold_, quests_;
  engine::Ref<engine::Text> rewardName_, objectiveName_;
  int ID_ = 0;
  int bossNum_ = -1;
  std::function<void()> onEnd_;
  const core::ProgressReward* progressReward_ = nullptr;
};

}  // namespace hud
