/*
 * Shows and hides the quests event window in answer to bus events and passes the event's data on
 * to its two child panels. Awake hides the window and subscribes; Open then fills slots, pictures
 * and title, refreshes both panels, shows the window and starts the countdown. Later updates reach
 * both panels through OnUpdate, whether or not the window is shown. The points of a claimed quest
 * take their own path: OnProgressSaved starts the coin flight, and OnCoinFlyEnd moves the track.
 */
#include "src/events/QuestsGameEventPanel.h"

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/events/QuestEventCoinEvents.h"
#include "src/events/QuestEventQuestSlot.h"
#include "src/events/QuestsEventQuestsPanel.h"
#include "src/events/QuestsEventRewardsPanel.h"
#include "src/events/QuestsEventTimeTexts.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/ui/menu/MainMenuScreensManager.h"

namespace events {

void QuestsGameEventPanel::BindWidgets(engine::WidgetTable& t) {
  using P = QuestsGameEventPanel;
  t.Widget("", &P::canvasGroup_);
  t.Widget("Frame", &P::bg_);
  t.Widget("Frame/heroImage", &P::heroImage_);
  t.Widget("Frame/title", &P::title_);
  t.Widget("Frame/timer", &P::timerText_);
  t.Widget("Frame/rewards", &P::rewardsPanel_);
  t.Widget("Frame/quests", &P::questsPanel_);
  t.Click("Frame/closeButton", &P::Hide);
}

void QuestsGameEventPanel::Awake() {
  canvasGroup_->SetShown(false);
  subs_.Add<OnQuestGameEventCurrentQuestCheckedEvent>(this, &QuestsGameEventPanel::Open);
  subs_.Add<OnQuestsGameEventUpdateEvent>(this, &QuestsGameEventPanel::OnUpdate);
  subs_.Add<OnEventQuestProgressSavedEvent>(this, &QuestsGameEventPanel::OnProgressSaved);
  subs_.Add<OnQuestEventCoin2DFlyEndEvent>(this, &QuestsGameEventPanel::OnCoinFlyEnd);
  subs_.Add<OnQuestEventQuestSlotStartButtonClickEvent>(this, &QuestsGameEventPanel::OnStartClick);
}

void QuestsGameEventPanel::OnDestroy() { subs_.Clear(); }

// Visibility is read from the canvas group and not kept in a flag, so hiding by another screen
// counts here too.
bool QuestsGameEventPanel::isShown() const { return canvasGroup_->alpha() > 0; }

// Null data leaves the window as it is. The slots are instantiated before OnUpdate refreshes them,
// and the window is shown only once it is filled.
void QuestsGameEventPanel::Open(const std::shared_ptr<QuestsGameEventData>& data) {
  if (!data) return;
  rewardsPanel_->InstantiateSlots(data);
  questsPanel_->InstantiateSlots(data);
  // An empty background name keeps the sprite already there, while an empty hero name hides that
  // image.
  if (!data->questPanelBg.empty()) bg_->set_sprite(data->questPanelBg);
  heroImage_->gameObject().SetActive(!data->heroImage.empty());
  if (!data->heroImage.empty()) heroImage_->set_sprite(data->heroImage);
  title_->set_text(engine::Localization::Translate(data->titleTk));
  OnUpdate(data);
  Show();
  // One countdown runs at a time: opening again while timer_ is set starts no second one. The
  // callback tests its Ref first, so it does nothing once the panel is gone.
  if (!timer_) {
    timer_ = StartCoroutine(
        QuestsEventEndsIn(timerText_, data->endDate, endsInColor_, [self = engine::Ref<QuestsGameEventPanel>(this)] {
          if (self) self->OnEndsInOver();
        }));
  }
  // The key is written at the first opening, so the analytics event goes out once for as long as
  // the device settings keep it.
  if (!engine::DeviceSettings::HasKey(kOpenedKey)) {
    engine::DeviceSettings::SetInt(kOpenedKey, 1);
    backend::GameAnalytics::SendEvent("QuestEventWindowOpened", "quest_event_window_opened", true);
  }
}

void QuestsGameEventPanel::OnUpdate(const std::shared_ptr<QuestsGameEventData>& data) {
  if (!data) return;
  rewardsPanel_->UpdateUI(data);
  questsPanel_->UpdateUI(data);
}

void QuestsGameEventPanel::Show() {
  // Without this check a second Open would add the same canvas group to the active screens again.
  if (isShown()) return;
  canvasGroup_->SetShown(true);
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

// Leaves the menu's screens even when a screen over it (the hero window a start button opened)
// has already hidden it; else that screen's close would show it again.
void QuestsGameEventPanel::Hide() {
  canvasGroup_->SetShown(false);
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
}

// Clearing timer_ lets the next Open start a new countdown.
void QuestsGameEventPanel::OnEndsInOver() {
  timer_ = {};
  if (isShown()) Hide();
}

void QuestsGameEventPanel::OnProgressSaved(const EventQuestProgressSaved& saved) {
  offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get();
  QuestEventQuestSlot* row = questsPanel_->slot(saved.questNumber);
  // The coins need the quest's row as their starting point, so nothing flies when the quest has no
  // slot or there is no animator.
  if (!animator || !row) return;
  animator->PlayQuestEventCoinsAnimation(saved.points, row->coinTransform().position(),
                                         rewardsPanel_->coinTransform().position(), saved.coinImage);
}

void QuestsGameEventPanel::OnCoinFlyEnd(const float& price) { rewardsPanel_->AddProgressUI(price); }

}  // namespace events
