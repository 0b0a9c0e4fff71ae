#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/LeaderboardPlayerData.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
class WidgetTable;
}  // namespace engine

namespace eventmodes {
struct HeroicChallengeGameEventData;
}
namespace ui {
class WindowUIAnimation;
}

namespace events {

struct GameEventChallengeData;
class GameEventLeaderboardSlot;

// The leaderboard of a points event. It opens on the player's own place (points and place from
// the server, then one page of 20 places around it) and loads further pages of 20 as the list is
// scrolled to its top or bottom end; a page's names and avatars come from "getPlayersInfo". The
// own row stays in sight: pinned to the window's top or bottom edge while its place is scrolled
// away.
class GameEventLeaderboardPanel final : public engine::Component {
 public:
  static constexpr const char* kSlotLayout = "GameEventLeaderboardSlot";
  static constexpr int kPageSize = 20;
  static constexpr float kTopBorderOffset = 100;
  static constexpr float kBotBorderOffset = 0;
  static constexpr float kScrollBottomEnd = 0.005f;
  static constexpr float kScrollTopEnd = 0.999f;
  static constexpr int kTries = 5;
  static constexpr float kRetryWait = 2;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // fromButton: the pass screen's button, which also frees a page load left hanging.
  void Open(std::shared_ptr<GameEventChallengeData> event, bool fromButton);
  void Close();
  void OnCloseButtonClick() { Close(); }

  bool isShown() const;
  bool isLoading() const;
  const std::shared_ptr<GameEventChallengeData>& eventData() const { return eventData_; }
  // The rows in list order, the own row among them once its page arrived.
  const std::vector<engine::Ref<GameEventLeaderboardSlot>>& slots() const { return slots_; }
  GameEventLeaderboardSlot* playerSlot() const { return playerSlot_.get(); }
  bool isPlayerSlotPinned() const;
  engine::ScrollRect& scroll() const { return *scroll_; }
  bool canLoadTopPlayers() const { return canLoadTopPlayers_; }
  bool canLoadBottomPlayers() const { return canLoadBottomPlayers_; }
  bool isDataLoading() const { return isDataLoading_; }

 private:
  enum class Page { first, bottom, top };
  using Ratings = std::vector<std::pair<std::string, int>>;

  // A reply's way back to the opening that sent it; a later opening or a closing drops it.
  struct Held {
    engine::Ref<GameEventLeaderboardPanel> panel;
    int opening = 0;
    GameEventLeaderboardPanel* operator()() const {
      return panel && panel->opening_ == opening ? panel.get() : nullptr;
    }
  };
  Held Hold() { return {engine::Ref<GameEventLeaderboardPanel>(this), opening_}; }

  void OnLeaderboardButtonClick();
  void OnShowResultsButtonClick(const std::shared_ptr<eventmodes::HeroicChallengeGameEventData>& event);

  void GetMyRating();
  void GetMyRank();
  void OnMyRank(int place);
  void GetFirstPage();
  void OnFirstPage(const Ratings& ratings);
  // The next page downward or upward, one at a time.
  void LoadPage(Page page);
  void OnPage(Page page, const Ratings& ratings);
  void GetPlayersInfo(Page page);
  void OnPlayersInfo(Page page, const engine::Json& reply);
  void ApplyFirstPage(const std::vector<LeaderboardPlayerData>& named);
  void ApplyBottomPage(const std::vector<LeaderboardPlayerData>& named);
  void ApplyTopPage(const std::vector<LeaderboardPlayerData>& named);
  // The loading block lifted after a page's reply; a failed page also frees the next load.
  void EndLoad(bool failed);
  void RetryLater(void (GameEventLeaderboardPanel::*step)());
  engine::Routine Retry(void (GameEventLeaderboardPanel::*step)());
  void OnNoReply(const char* method);

  GameEventLeaderboardSlot* MakeSlot(const LeaderboardPlayerData& data);
  void SetInitialScrollPosition();
  void OnScrollValueChanged(float value);
  void KeepPlayerSlotInSight();
  int PlayerIndex() const;
  void PlaceInHolder(engine::RectTransform& holder);
  void ShowLoading(bool shown);
  void DestroyRows();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> loadingPanel_;
  engine::Ref<engine::RectTransform> maskPanel_;
  engine::Ref<engine::RectTransform> scrollContent_;
  engine::Ref<engine::VerticalLayoutGroup> layoutGroup_;
  engine::Ref<engine::GameObject> emptySlot_;
  engine::Ref<engine::RectTransform> playerSlotTopPlace_;
  engine::Ref<engine::RectTransform> playerSlotBotPlace_;
  engine::Ref<engine::ScrollRect> scroll_;

  std::shared_ptr<GameEventChallengeData> eventData_;
  engine::Ref<GameEventLeaderboardSlot> playerSlot_;
  engine::Ref<GameEventLeaderboardSlot> slotBeforeMe_;
  std::vector<engine::Ref<GameEventLeaderboardSlot>> slots_;
  std::vector<LeaderboardPlayerData> currentLoadingPlayersData_;
  int myLeaderboardPosition_ = 0;
  int myRating_ = 0;
  bool isMyRatingLoaded_ = false;
  int firstPlayerOffset_ = 0;
  int topPlayerOffset_ = -1;
  int botPlayerOffset_ = -1;
  int playerTopLastNumber_ = 0;
  bool canLoadTopPlayers_ = false;
  bool canLoadBottomPlayers_ = false;
  bool isDataLoading_ = false;
  int tries_ = kTries;
  int opening_ = 0;
  core::Subscriptions subs_;
};

}  // namespace events
