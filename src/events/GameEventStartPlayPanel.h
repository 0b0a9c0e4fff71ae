#pragma once
#include <memory>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventType.h"
#include "src/events/HeldPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace events {

struct GameEventChallengeData;

// The last step before a heroic challenge run: shows the event's common and golden tickets, lets
// the player choose the kind, confirms the count with the game server and spends one ticket there,
// then announces the start with OnStartPlayEventSuccesEvent. Counts live on the server; the panel
// mirrors them into the shared event record. Opens on OnHeroicPassPlayClickEvent. The party start
// panel of the last stand grows it through the protected hooks.
class GameEventStartPlayPanel : public engine::Component {
 public:
  // The spend animation's icon flies to this height over kSpendSeconds.
  static constexpr float kSpendTargetY = -412.0f;
  static constexpr float kSpendSeconds = 0.8f;
  static constexpr const char* kNotificationIdKey = "EventEnergyNotificationId";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnHeroicPassPlayClick(const std::shared_ptr<GameEventChallengeData>& event);
  void OnCommonTicketClick();
  void OnGoldenTicketClick();
  void OnPlayButtonClick();
  void OnBuyGoldenTicketsButtonClick();
  void OnBuyCommonTicketsButtonClick();
  void OnCloseButtonClick() { Hide(); }
  void Show();
  void Hide();

  bool isShown() const;
  engine::GameObject& content() const { return *content_; }
  bool isLoading() const;
  bool isCountdownRunning() const { return static_cast<bool>(timer_); }
  const std::shared_ptr<GameEventChallengeData>& eventData() const { return eventData_; }
  engine::Text& commonTicketsCount() const { return *commonTicketsCount_; }
  engine::Text& goldenTicketsCount() const { return *goldenTicketsCount_; }
  engine::Text& commonTicketsTimerText() const { return *commonTicketsTimerText_; }
  engine::Text& messageText() const { return *messageText_; }
  engine::Button& playButton() const { return *playButton_; }
  engine::GameObject& commonTicketsButton() const;
  engine::GameObject& goldenTicketsButton() const;
  engine::GameObject& buyCommonTicketsButton() const;

 protected:
  // Which events open this panel.
  virtual bool Opens(GameEventType type) const { return type == GameEventType::heroic_challenge; }
  // After the opening's first query is sent, before the panel shows.
  virtual void OnOpening() {}
  // The golden count arrived and the counts are shown.
  virtual void OnCountsShown() {}
  // Whether the buy-common button stands without adverts on the device.
  virtual bool OffersCommonWithoutAds() const { return false; }
  // Whether a confirmed ticket is spent on the server here (else the run spends it).
  virtual bool SpendsOnServer() const { return true; }
  void SetEventData(std::shared_ptr<GameEventChallengeData> event) { eventData_ = std::move(event); }
  void UpdateUI();
  core::Subscriptions& subscriptions() { return subs_; }

 private:
  void UpdateBougthEnergyAndUpdateUI(int boughtEnergy);
  void StopCountdown();
  engine::Routine Countdown();
  void RereadAfterCountdown();
  void OnBoughtEnergyGet(int boughtEnergy);
  void StartPlayWithBoughtEnergySuccess();
  void StartPlayEvent(int energy);
  void StartPlayEventSuccess();
  void MakeSheduleNotification();
  // The server kept its reply to a ticket call past the call's time-out: the player is told, and
  // the next opening reads the counts again.
  void OnTicketCallNoReply();
  template <class Request>
  void SendSpend(void (GameEventStartPlayPanel::*onSuccess)());
  void LiftBlock();
  void PlayReduceTicketAnimation(engine::RectTransform& icon);
  void OnSpendAnimationEnd();
  void OnGoldTicketsBought();
  void OnGameEventsTicketInfoPanelClose();
  bool CanShowAds() const;
  void OnOpeningEnergy(int energy);
  void OnOpeningTimeToNextEnergy(int seconds);
  void OnCountdownEnergy(int energy);
  void OnCountdownTimeToNextEnergy(int seconds);
  void SendEnergy(void (GameEventStartPlayPanel::*onEnergy)(int), bool blocking);
  void SendTimeToNextEnergy(void (GameEventStartPlayPanel::*onSeconds)(int));
  void SendBoughtEnergy(void (GameEventStartPlayPanel::*onBought)(int), bool blocking);
  using Held = HeldPanel<GameEventStartPlayPanel>;
  Held Hold() { return Held::Of(*this); }

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> loadingPanel_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> commonTicketsCount_;
  engine::Ref<engine::Text> goldenTicketsCount_;
  engine::Ref<engine::Text> commonTicketsTimerText_;
  engine::Ref<engine::Text> messageText_;
  engine::Ref<engine::Image> coinImage_;
  engine::Ref<engine::Button> commonTicketsButton_;
  engine::Ref<engine::Button> goldenTicketsButton_;
  engine::Ref<engine::Button> playButton_;
  engine::Ref<engine::Button> buyCommonTicketsButton_;
  engine::Ref<engine::RectTransform> reduceCommonTicket_;
  engine::Ref<engine::RectTransform> reduceGoldenTicket_;
  std::shared_ptr<GameEventChallengeData> eventData_;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace events
