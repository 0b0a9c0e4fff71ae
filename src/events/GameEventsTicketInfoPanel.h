#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/HeldPanel.h"

namespace engine {
class Button;
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace events {

struct GameEventChallengeData;

// Opens when a start panel asks for more event tickets. The golden page sends to the event shop;
// the common page earns common tickets for rewarded advertisements, as many a day as the game
// server allows. Closing it brings the start panels back with their counts.
class GameEventsTicketInfoPanel final : public engine::Component {
 public:
  // Resends of one grant step after its first failure.
  static constexpr int kMaxResends = 3;
  // The server's wait is stretched so the next query finds the new day's allowance.
  static constexpr int kNextAdsMarginSeconds = 5;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void OnBuyGameEventGoldenTicketClick(const std::shared_ptr<GameEventChallengeData>& event);
  void OnBuyGameEventCommonTicketClick(const std::shared_ptr<GameEventChallengeData>& event);
  void OnShopButtonClick();
  void OnBuyForAdsClick();
  void OnCloseClick() { Hide(); }
  void Show();
  void Hide();

  bool isShown() const;
  int adsCount() const { return adsCount_; }
  int triesCount() const { return triesCount_; }
  const std::shared_ptr<GameEventChallengeData>& eventData() const { return eventData_; }
  engine::GameObject& golenTicketsPanel() const { return *golenTicketsPanel_; }
  engine::GameObject& commonTicketsPanel() const { return *commonTicketsPanel_; }
  engine::GameObject& loadingSpiner() const { return *loadingSpiner_; }
  engine::GameObject& lockedButton() const { return *lockedButton_; }
  engine::Button& buyForAdsButton() const { return *buyForAdsButton_; }
  engine::Text& commonTicketsAdsCountText() const { return *commonTicketsAdsCountText_; }
  engine::Text& timeToNextAdsText() const { return *timeToNextAdsText_; }
  engine::Text& messageText() const { return *messageText_; }

 private:
  using Held = HeldPanel<GameEventsTicketInfoPanel>;
  Held Hold() { return Held::Of(*this); }

  void LoadCommonPage();
  void GetAdsCount();
  void OnAdsCount(int count);
  void OnAdsQueryFail();
  void GetTimeToNextFreeAdsEnergy();
  void OnTimeToNextAds(int seconds);
  void ShowCount();
  void StopTimer();
  engine::Routine Timer();
  void OnAdsReady();
  void OnADSEnds(backend::ShowResult result);
  void SendBuyEnergyAds();
  // After a grant with no reply: a fallen allowance means the server granted it; otherwise the
  // grant is sent again, so one advertisement never credits twice.
  void CheckGrantedAds();
  void OnBuyEnergyAdsSuccess();
  void OnGrantedAdsCount(int count);
  void SendEnergyRead();
  void OnGetEnergyFromServer(int energy);
  // Runs step after a second while resends are left; else the player is told and the block lifted.
  void Retry(void (GameEventsTicketInfoPanel::*step)());
  engine::Routine After(float seconds, void (GameEventsTicketInfoPanel::*step)());
  void GiveUp();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::GameObject> golenTicketsPanel_;
  engine::Ref<engine::GameObject> commonTicketsPanel_;
  engine::Ref<engine::Button> buyForAdsButton_;
  engine::Ref<engine::GameObject> adsButtonContent_;
  engine::Ref<engine::GameObject> loadingSpiner_;
  engine::Ref<engine::GameObject> lockedButton_;
  engine::Ref<engine::Text> commonTicketsAdsCountText_;
  engine::Ref<engine::Text> timeToNextAdsText_;
  engine::Ref<engine::Text> messageText_;
  int adsCount_ = 0;
  int adsBeforeGrant_ = 0;
  int triesCount_ = 0;
  std::shared_ptr<GameEventChallengeData> eventData_;
  engine::TimeSpan timeToNextAds_;
  engine::Coroutine timer_;
  engine::Coroutine resend_;
  core::Subscriptions subs_;
};

}  // namespace events
