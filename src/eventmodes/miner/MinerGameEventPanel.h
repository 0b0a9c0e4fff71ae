#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/shop/RewardData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

struct EventData;
class BoardScreen;
class EventRewardsPanel;
class GemsBoxPanel;
class MinerBoard;
class MinerWindow;
class PickaxesPanel;
class PickaxesShop;
class QuestsButton;

// The miner board's screen in the main menu: the board, gems box, level rewards, pickaxes counter
// and shop, countdown, quests button and the miner window. It holds no state of the week: the
// controller fills the callback slots and calls these operations after every change.
class MinerGameEventPanel final : public engine::Component {
 public:
  static constexpr const char* kInfoKey = "MinerInfo";
  static constexpr const char* kPickaxeAnimationPrefab = "PickaxeAnimation";
  static constexpr const char* kGemAnimationPrefab = "GemFlyAnimation";
  // Between two pickaxe icons leaving, and after the last before a flight's finish.
  static constexpr float kPickaxeIconStep = 0.03f;
  static constexpr float kFlightFinishDelay = 0.5f;

  static void BindWidgets(engine::WidgetTable& t);

  // Builds the parts from their layouts and the board's 3D scene; hidden at first.
  void Awake() override;
  // Announces the panel to the controller.
  void Start() override;
  // Hands back the icons still owed to the counter, and takes the board's scene with it.
  void OnDestroy() override;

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

  // Every part was built from its layout; without them (logged) the operations do nothing.
  bool ready() const;
  bool isSeted() const { return isSeted_; }
  // Valid only when ready.
  MinerWindow& window() const { return *window_; }
  PickaxesPanel& pickaxesPanel() const { return *pickaxesPanel_; }
  PickaxesShop& pickaxesShop() const { return *pickaxesShop_; }
  EventRewardsPanel& rewardsPanel() const { return *rewardsPanel_; }
  GemsBoxPanel& gemsBoxPanel() const { return *gemsBoxPanel_; }
  QuestsButton& questsButton() const { return *questsButton_; }
  BoardScreen& boardScreen() const { return *boardScreen_; }
  // Null when the board's scene could not be made.
  MinerBoard* board() const { return board_.get(); }

 private:
  void OnInfoClick();
  void OnShopClick();
  void UpdateShop(const EventData& data);
  engine::Vector3 CounterPosition() const;
  // count icons from start to the counter, kPickaxeIconStep apart; finish (may be empty) runs
  // kFlightFinishDelay after the last leaves.
  engine::Routine PickaxesAnimation(std::shared_ptr<EventData> data, int count, engine::Vector3 start,
                                    engine::Vector3 end, std::function<void()> finish);
  void StartPickaxesFlight(const std::shared_ptr<EventData>& data, int count, engine::Vector3 start,
                           std::function<void()> finish);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::RectTransform> boardPicture_;
  engine::Ref<BoardScreen> boardScreen_;
  engine::Ref<engine::Transform> rewardsPlace_;
  engine::Ref<engine::Transform> gemsBoxPlace_;
  engine::Ref<engine::Transform> pickaxesPlace_;
  engine::Ref<engine::Transform> questsButtonPlace_;
  engine::Ref<engine::Transform> shopPlace_;
  engine::Ref<MinerWindow> window_;
  engine::Ref<EventRewardsPanel> rewardsPanel_;
  engine::Ref<GemsBoxPanel> gemsBoxPanel_;
  engine::Ref<PickaxesPanel> pickaxesPanel_;
  engine::Ref<PickaxesShop> pickaxesShop_;
  engine::Ref<QuestsButton> questsButton_;
  engine::Ref<MinerBoard> board_;
  // The panel's own parts; the window reports its pages.
  bool partsReady_ = false;
  bool isSeted_ = false;
  // The icons of running flights not yet arrived, and the week they count in.
  std::shared_ptr<EventData> flightData_;
  int iconsOwed_ = 0;
};

}  // namespace eventmodes::miner
