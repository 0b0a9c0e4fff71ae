/*
 * Runs the progress pass screen's life cycle: it hides the content at Awake, builds the track at
 * Start, and from then on reacts to events. The check after a run compares two stored reward
 * numbers and either reports itself finished or publishes the open event that this panel also
 * listens to. Closing then publishes the event that matches how the screen was opened. Reward
 * changes reach the slots through a delayed coroutine, which builds the track if there is none.
 */
#include "src/progression/ProgressPassPanel.h"

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountIconEvents.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/progression/progresspass/ProgressPassSlot.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/TopPanel.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "src/ui/widgets/ScrollClip.h"

namespace progression {

using engine::DeviceSettings;

std::function<void()> ProgressPassPanel::onPanelClose;

void ProgressPassPanel::BindWidgets(engine::WidgetTable& t) {
  using P = ProgressPassPanel;
  t.Widget("content", &P::content_);
  // The same node is bound twice: as a game object to switch on and off, and as the canvas group
  // handed to the screens manager.
  t.Widget("content", &P::canvasGroup_);
  // The track's view spans the canvas's width.
  t.Widget("content/Frame/track", &P::mainCanvasRectTransform_);
  t.Widget("content/Frame/track/rewardsLine", &P::rewardsLine_);
  t.Widget("content/Frame/track/rewardsLine/slots", &P::slotsContent_);
  t.Click("content/Frame/closeButton", &P::OnCloseClick);
}

int ProgressPassPanel::GetRewardNumber() { return DeviceSettings::GetInt(kRewardNumberKey); }
int ProgressPassPanel::GetLastRewardNumber() { return DeviceSettings::GetInt(kLastRewardNumberKey); }
void ProgressPassPanel::SetRewardNumber(int number) { DeviceSettings::SetInt(kRewardNumberKey, number); }
void ProgressPassPanel::SetLastRewardNumber(int number) { DeviceSettings::SetInt(kLastRewardNumberKey, number); }

ProgressPassPanel::ProgressPassPanel() = default;
ProgressPassPanel::~ProgressPassPanel() = default;

void ProgressPassPanel::Awake() {
  // Only the content is hidden, so the panel can still receive the events subscribed below.
  content_->SetActive(false);
  // The player may drag the strip; only slots wholly in view show.
  auto& scroll = mainCanvasRectTransform_->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_content(rewardsLine_.get());
  scroll.set_vertical(false);
  scroll.gameObject().AddComponent<ui::ScrollClip>();
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &ProgressPassPanel::OnContinuePlayPanelChecked);
  subs_.Add<OnLevelsRewardsChangeEvent>(this, &ProgressPassPanel::OnLevelsRewardChange);
  subs_.Add<OnPremiumRewardsChangeEvent>(this, &ProgressPassPanel::OnPremiumRewardsChange);
  subs_.Add<backend::OpenRewardWindowEvent>(this, &ProgressPassPanel::OnOpenProgressPassClick);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &ProgressPassPanel::OnLanguageChange);
  // This only empties the track. The next open or reward change builds it again.
  subs_.Add<backend::OnChooseOldSaveEvent>(this, &ProgressPassPanel::DropSlots);
}

void ProgressPassPanel::Start() { Build(); }

void ProgressPassPanel::OnDestroy() {
  subs_.Clear();
  // The slide's completion callback captures this panel, so it must not outlive it.
  if (slide_) slide_->Kill();
}

bool ProgressPassPanel::isOpen() const { return content_ && content_->activeSelf(); }

void ProgressPassPanel::OnContinuePlayPanelChecked() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  const int rewardNumber = GetRewardNumber();
  // With 7 recorded and 5 last shown, 7 is stored as shown and the screen opens; the next check
  // finds 7 and 7 and passes straight on.
  if (rewardNumber == GetLastRewardNumber()) {
    bus.GetEvent<offers::OnProgressPassRewardsCheckedEvent>().Publish();
    return;
  }
  // Set before the open event goes out, so that the close that follows knows the entry sequence is
  // waiting for it.
  isNewRewards_ = true;
  SetLastRewardNumber(rewardNumber);
  bus.GetEvent<backend::OpenRewardWindowEvent>().Publish();
}

void ProgressPassPanel::OnOpenProgressPassClick() {
  // A track dropped with an old save, or not there when the menu started, is built now.
  Build();
  content_->SetActive(true);
  // Sliding waits until the content is active; the target is the linePoint_ left by the last
  // UpdateSlots.
  StartCoroutine(WaitAnUpdateLine());
  ui::MainMenuScreensManager::AddToActiveScreens(*canvasGroup_);
}

void ProgressPassPanel::OnCloseClick() {
  content_->SetActive(false);
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetRewardsState(false);
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Exactly one of the two events goes out. The flag is reset first, so a later close of a screen
  // the player opened does not resume the entry sequence again.
  if (isNewRewards_) {
    isNewRewards_ = false;
    bus.GetEvent<offers::OnProgressPassRewardsCheckedEvent>().Publish();
  } else {
    bus.GetEvent<backend::OnRewardpanelCloseEvent>().Publish();
  }
  ui::MainMenuScreensManager::RemoveFromActiveScreens(*canvasGroup_);
  // Cleared before it runs: the hook may set the next one.
  std::function<void()> hook = std::move(onPanelClose);
  // A moved-from std::function is left in an unspecified state, so it has to be emptied
  // explicitly.
  onPanelClose = nullptr;
  if (hook) hook();
}

engine::Routine ProgressPassPanel::WaitAnUpdateLine() {
  co_await engine::WaitFrames{2};
  ScrollToCurrent();
}

engine::Routine ProgressPassPanel::WaitAndUpdateSlots(bool isScrolling) {
  co_await engine::WaitForSeconds{1};
  // Checked after the wait, because the slots may be dropped or built during that second. The
  // Build path scrolls whatever isScrolling says, since it ends in UpdateSlots(true).
  if (slots_.empty()) {
    Build();
  } else {
    UpdateSlots(isScrolling);
  }
}

// The coroutine takes the flag by value, so its wait does not depend on the event's argument
// staying alive.
void ProgressPassPanel::OnLevelsRewardChange(const bool& isScrolling) { StartCoroutine(WaitAndUpdateSlots(isScrolling)); }

void ProgressPassPanel::OnPremiumRewardsChange() { StartCoroutine(WaitAndUpdateSlots(false)); }

void ProgressPassPanel::OnLanguageChange() {
  for (const engine::Ref<ProgressPassSlot>& slot : slots_) {
    if (slot) slot->ChangeLanguage();
  }
}

}  // namespace progression
