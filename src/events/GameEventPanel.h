#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class WidgetTable;
}  // namespace engine

namespace eventmodes {
class WinStreakUI;
}

namespace events {

struct GameEventChallengeData;
class GameEventRewardsSlot;

// The main menu's screen of one points event: its name, picture and time left, the pass bar of
// its points and the line of its tiers, each with a free and a paid reward. Claims and purchases
// go through the bus; the events manager, which hears the opening first, holds the pass state.
class GameEventPanel final : public engine::Component {
 public:
  static constexpr float kLeftBorderSlotOffset = 25;
  static constexpr float kMoveTime = 0.2f;
  static constexpr float kScrollAfterFreeClaim = 1.5f;
  static constexpr float kTimerStep = 60;
  // Narrower than this, the pass and its offer stand above the buttons instead of beside them.
  static constexpr float kOneRowWidth = 1200;
  static constexpr float kSecondRowRaise = 84;
  static constexpr float kStreakDrop = 112;
  static constexpr float kPartyDrop = 106;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool isShown() const;
  void UpdateProgress();
  void MoveToReward(int tier);

  const std::shared_ptr<GameEventChallengeData>& eventData() const { return eventData_; }
  const std::vector<engine::Ref<GameEventRewardsSlot>>& rewardsSlots() const { return rewardsSlots_; }
  eventmodes::WinStreakUI* winStreakUI() const { return winStreakUI_.get(); }
  float slotWidth() const { return slotWidth_; }
  engine::RectTransform& content() const { return *content_; }
  engine::RectTransform& glowLine() const { return *glowLine_; }
  engine::GameObject& party() const { return *party_; }

 private:
  void OnSelectButtonClick(const std::shared_ptr<GameEventChallengeData>& data);
  void FillRewards();
  void DestroySlots();
  void StartTimer(engine::DateTime endDate);
  engine::Routine EndsInTimer(engine::DateTime endDate);
  engine::Routine PlayTokensAnimation();
  void OnTokenFlyEnd(int cost, bool isLast);
  void OnAdditionalRewardClick();
  engine::Routine ApplyAdditionalAfterMove(int tier);
  void OnHeroicPassActivate();
  void OnHeroicPassDataUpdate(const bool& paid);
  engine::Routine MoveAfterFreeClaim();
  void OnExitClick();
  void OnHeroicPassClick();
  void OnPlayClick();
  void OnShopClick();
  void OnLeaderboardClick();
  void OnRulesClick();
  void PlaceGlowLine(int slot);
  // The streak's bonus and wins for a win-streak event; hidden for any other.
  void ShowWinStreak();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> eventName_, activateHeroicPassText_, progressText_, progressPointsText_, endsInText_;
  engine::Ref<engine::Image> progressBar_, eventImage_, eventPassImage_, coinsImage_;
  engine::Ref<engine::RectTransform> rewardsLine_, content_, glowLine_, frame_, passBlock_, shopBlock_;
  engine::Ref<engine::GameObject> playButton_;
  engine::Ref<engine::GameObject> header_;
  engine::Ref<eventmodes::WinStreakUI> winStreakUI_;
  engine::Ref<engine::GameObject> party_;  // the party strip's place, a last stand's only
  engine::Ref<engine::ScrollRect> scrollRect_;
  std::string rewardsSlot_ = "GameEventRewardsSlot";
  float leftBorderSlotOffset_ = kLeftBorderSlotOffset;
  float slotWidth_ = 0;

  std::shared_ptr<GameEventChallengeData> eventData_;
  std::vector<engine::Ref<GameEventRewardsSlot>> rewardsSlots_;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace events
