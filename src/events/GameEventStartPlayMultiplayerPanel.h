#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/events/GameEventStartPlayPanel.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {
struct PlayerTickets;
}

namespace events {

// The start panel of last stand events. Alone it is the heroic start panel; in a party every member
// holds a ticket of its own: the leader plays once no member is in a run and no known member is
// without tickets, the members start on the leader's command, and no ticket is spent here (the
// run's level spends it).
class GameEventStartPlayMultiplayerPanel final : public GameEventStartPlayPanel {
 public:
  static constexpr const char* kNoTicketsTerm = "tkPlayerNoTickets";
  static constexpr float kPlayersInGameCheckSeconds = 1.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnGameEventGroupStartPlay();
  void OnGroupPlayerTicketsUpdate(const social::PlayerTickets& tickets);
  void OnGroupChange();

  engine::GameObject& waitingStartPanel() const { return *waitingStartPanel_; }
  engine::GameObject& waitingPlayersPanel() const { return *waitingPlayersPanel_; }
  engine::GameObject& notEnoughTicketsPanel() const { return *notEnoughTicketsPanel_; }
  engine::Text& notEnoughtTicketsDescription() const { return *notEnoughtTicketsDescription_; }
  bool isCheckingPlayersInGame() const { return static_cast<bool>(checkPlayersInGame_); }

 protected:
  bool Opens(GameEventType type) const override;
  void OnOpening() override;
  void OnCountsShown() override;
  bool OffersCommonWithoutAds() const override { return true; }
  bool SpendsOnServer() const override;

 private:
  engine::Routine CheckGroupPlayers();
  void ShowPlay(bool shown);

  engine::Ref<engine::GameObject> waitingStartPanel_;
  engine::Ref<engine::GameObject> waitingPlayersPanel_;
  engine::Ref<engine::GameObject> notEnoughTicketsPanel_;
  engine::Ref<engine::Text> notEnoughtTicketsDescription_;
  engine::Coroutine checkPlayersInGame_;
};

}  // namespace events
