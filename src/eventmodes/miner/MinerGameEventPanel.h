#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/shop/RewardData.h"

namespace engine {
class Transform;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

struct EventData;

// The miner board's screen in the main menu: the board, gems box, level rewards, pickaxes counter
// and shop, countdown, quests button and the miner window. It holds no state of the week: the
// controller fills the callback slots and calls these operations after every change.
class MinerGameEventPanel final : public engine::Component {
 public:
  static constexpr const char* kInfoKey = "MinerInfo";

  static void BindWidgets(engine::WidgetTable& t);

  // Filled by the controller (each only while empty); an empty slot makes its action do nothing.
  std::function<void()> onWatchADButtonClick;
  std::function<void()> onBuyForCrystalsClick;
  std::function<void(int)> onQuestClaim;
  std::function<void(int)> onWeeklyQuestClaim;
  std::function<void()> onDailyRewardClaimClick;
  std::function<void()> onClaimReward;
  std::function<void(int)> onPackPurchaseClick;
  std::function<void(int, int)> onBoardScreenClick;  // pixel x, pixel y of the board picture
  std::function<void(int)> onGemClick;
  std::function<void(int)> onCellClick;

  void Show();
  void Hide();
  // The canvas group's alpha is above 0.
  bool IsVisible() const;

  // Fills every part once; a second call does nothing.
  void Set(EventData& data);
  void UpdateUI(EventData& data);
  void UpdateTimer(const std::string& text);
  // Once a second from the controller; nothing while hidden.
  void OnTimerUpdate(EventData& data);
  void ClickOnBoard(int pixelX, int pixelY, int pickaxes);
  void UpdatePickaxes(int count);
  void UpdateDailyRewards(int rewardsCollected, bool canCollect);
  void SetNewQuests(EventData& data);
  void UpdateQuests(EventData& data);
  void UpdateWeeklyQuests(EventData& data);
  void UpdatePacks(EventData& data);
  void UpdateNotifications(EventData& data);
  // Lays out the new current level: gems box, rewards line, board.
  void SetNextLevel(EventData& data);
  // Flies the gem's image from the last tap to its place in the gems box, then calls finish.
  void ShowGemAnimation(int gemNumber, const std::string& gemImage, std::function<void()> finish);
  void OnAllGemsCollected();
  // Where a claimed level reward's flight starts: the level's slot, the last one past the end.
  engine::Transform* GetRewardAnimationPoint(int level);

  // Pickaxe flights to the counter; each arriving icon lowers data->PickaxesAnimation by one.
  void OnBuyPickaxeComplete(const std::shared_ptr<EventData>& data, int count);
  void PlayQuestPickaxesAnimation(const std::shared_ptr<EventData>& data, int row, int count, bool isWeekly);
  void PlayPickaxesDailyRewardAnimation(const std::shared_ptr<EventData>& data, int count, int day);
  void PlayDailyRewardAnimation(int day, std::vector<shop::RewardData> granted);
  void PlayPickaxesPackAnimation(const std::shared_ptr<EventData>& data, int count, int packNumber);
  void PlayPackAnimation(int packNumber, std::vector<shop::RewardData> granted);

  // The countdown as the controller last wrote it.
  const std::string& timerText() const;
};

}  // namespace eventmodes::miner
