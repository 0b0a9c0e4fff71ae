#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/PlayersPanelModels.h"

namespace engine {
class CanvasGroup;
class Transform;
class WidgetTable;
}  // namespace engine
namespace bots {
class Bot;
}
namespace ui {
class PopupAnimation;
}

namespace hud {

class PlayersItem;

// The party panel: a row for every room player whose hero exists and for every bot hero, found by
// a check twice a second whether the panel is open or not; the leader in level wears the crown. It
// does not open while the own hero is in a fight. A lost connection clears the rows, which come back
// once the client is connected or in a room again.
class PlayersPanel final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kCheckInterval = 0.5f;  // seconds

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnConnectionFail(const std::string& cause) override;

  void Show();
  void Hide();
  bool isShown() const;
  const std::vector<engine::Ref<PlayersItem>>& items() const { return items_; }

 private:
  void OnPlayerExperienceChange();
  void FindStaleRows();
  void FindNewMembers();
  void DeleteStaleRows();
  void AddNewMembers();
  PlayersItem* MakeRow();
  void DestroyRow(PlayersItem& row);
  engine::Routine CheckPlayers();
  engine::Routine WaitForConnection();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Transform> content_;
  engine::Ref<ui::PopupAnimation> playerInBattleTooltip_;
  PlayersPanelModels models_;
  std::vector<engine::Ref<PlayersItem>> items_;
  std::vector<engine::Ref<PlayersItem>> itemsToDelete_;
  std::vector<std::int32_t> playersToAdd_;
  std::vector<engine::Ref<bots::Bot>> botsToAdd_;
  engine::Coroutine checkPlayers_;
  engine::Coroutine reconnecting_;
  core::Subscriptions subs_;
};

}  // namespace hud
