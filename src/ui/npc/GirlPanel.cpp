/*
 * Runs the girl's perk choices: the free ones first, then an extra one for an ad or an active
 * pass. Progress lives in two places, the count of free perks on the girl and a saved state that
 * decides what a later interaction shows. Interact events open the panel and perk-choose events
 * advance it, while OnShowFinish either shows the extra perks or closes. Hide is final: it saves
 * kStateDone and disables the girl, so it must not be used to close the panel for a moment.
 */
#include "src/ui/npc/GirlPanel.h"


#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/Girl.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/perks/PerkPanelAnimation.h"
#include "src/run/LevelProgressSave.h"
#include "src/ui/JihnInteractEvents.h"
#include "src/ui/npc/NpcPanelPass.h"

namespace ui {

void GirlPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GirlPanel::canvasGroup_);
  t.Widget("Window", &GirlPanel::perkPanelAnimation_);
  t.Click("CloseButton", &GirlPanel::Hide);
  t.Widget("ExtraPerkForAD", &GirlPanel::extraPerkForAD_);
  t.Click("ExtraPerkForAD/ADButton", &GirlPanel::GetExtraPerk);
}

void GirlPanel::Awake() {
  ShowOffer(false);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  subs_.Add<dungeon::OnGirlInteractEvent>(this, &GirlPanel::OnGirlInteract);
  subs_.Add<perks::PerkChooseEvent>(this, &GirlPanel::OnPerkChoose);
}

void GirlPanel::OnDestroy() { subs_.Clear(); }

bool GirlPanel::isOpen() const {
  const engine::CanvasGroup* group = canvasGroup_.get();
  return group && group->alpha() > 0;
}

bool GirlPanel::isOfferShown() const {
  const engine::GameObject* offer = extraPerkForAD_.get();
  return offer && offer->activeSelf();
}

// Any countdown still running is stopped first, so a delayed offer cannot undo the visibility set
// here.
void GirlPanel::ShowOffer(bool shown) {
  if (offerLater_) StopCoroutine(offerLater_);
  offerLater_ = {};
  if (engine::GameObject* offer = extraPerkForAD_.get()) offer->SetActive(shown);
}

engine::Routine GirlPanel::ShowOfferLater() {
  co_await engine::WaitForSeconds{kOfferDelay};
  // Forgets the handle before the routine ends, so ShowOffer will not try to stop a finished
  // countdown.
  offerLater_ = {};
  if (engine::GameObject* offer = extraPerkForAD_.get()) offer->SetActive(true);
}

void GirlPanel::ClearButtons() {
  perks::PerkPanelAnimation* animation = perkPanelAnimation_.get();
  if (animation && animation->levelupPanelController()) animation->levelupPanelController()->Clear();
}

void GirlPanel::Show() {
  core::GlobalEventManager::Get().GetEvent<OnJihnInteractStartEvent>().Publish();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(true);
}

// The end event carries -1 because no jinn is involved. The girl is told that the interaction
// ended before she is disabled, and the done state is saved even if the reference is empty.
void GirlPanel::Hide() {
  core::GlobalEventManager::Get().GetEvent<OnJihnInteractEndEvent>().Publish(-1);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  ShowOffer(false);
  if (perks::PerkPanelAnimation* animation = perkPanelAnimation_.get()) animation->ResetAnimation();
  if (dungeon::Girl* girl = girl_.get()) girl->OnInteratEnd();
  run::LevelProgressSave::SaveGirlState(dungeon::Girl::kStateDone);
  if (dungeon::Girl* girl = girl_.get()) girl->DisableGirl();
}

void GirlPanel::OnGirlInteract(dungeon::Girl* const& girl) {
  if (!girl || isOpen()) return;
  // The girl is remembered from the first interaction and replaced only once the reference is
  // empty; later perk choices and closes work on this one.
  if (!girl_) girl_ = engine::Ref<dungeon::Girl>(girl);
  ClearButtons();
  perks::PerkPanelAnimation* animation = perkPanelAnimation_.get();
  const int state = dungeon::Girl::SavedState();
  if (girl->IsFirstInteract()) {
    if (animation) animation->StartGirlAnimation();
  } else if (state == dungeon::Girl::kStateFreeTaken) {
    // The free perks are already taken, so only the extra one is left: a pass gives it at once,
    // otherwise the offer appears after 0.5 seconds.
    if (IsNpcPassActive()) {
      OnShowFinish(backend::ShowResult::Success);
    } else {
      ShowOffer(false);
      offerLater_ = StartCoroutine(ShowOfferLater());
    }
  } else if (state == dungeon::Girl::kStateDone) {
    Hide();
    girl->DisableGirl();
    return;
  }
  Show();
}

// The event's flag is ignored, and the open check tells the girl's choices from those made in
// other panels. With two free perks, the first choice leaves 1 and shows perks again; the second
// leaves 0 and goes on to the pass or the offer. If all perks are already taken, the panel closes
// instead.
void GirlPanel::OnPerkChoose(const bool&) {
  dungeon::Girl* girl = girl_.get();
  if (!girl || !isOpen()) return;
  girl->set_freePerks(girl->freePerks() - 1);
  perks::LevelupPanelController::ClearCurrentLvlUpEffects();
  if (girl->IsAllPerksGot()) {
    Hide();
    return;
  }
  // Asked once, so the saved state and the offer below rest on the same answer.
  const bool canShowAds = NpcCanShowAds();
  run::LevelProgressSave::SaveGirlState(canShowAds ? dungeon::Girl::kStateFreeTaken : dungeon::Girl::kStateDone);
  perks::PerkPanelAnimation* animation = perkPanelAnimation_.get();
  if (animation) animation->HidePerks();
  girl->SetGreenSign();
  // Free choices come before any offer, so the old buttons are cleared and a new set is shown
  // while the count is above zero.
  if (girl->freePerks() > 0) {
    ClearButtons();
    if (animation) animation->ShowGirlsPerks();
    return;
  }
  if (IsNpcPassActive()) {
    OnShowFinish(backend::ShowResult::Success);
  } else if (canShowAds) {
    ShowOffer(true);
  } else {
    // Any result but Success closes the panel, which also saves kStateDone.
    OnShowFinish(backend::ShowResult::Skipped);
  }
}

void GirlPanel::GetExtraPerk() {
  backend::ADSController* ads = NpcAds();
  if (!ads) return;
  // The check answers through a callback, which reaches the panel through a Ref in case it has
  // been destroyed meanwhile.
  ads->CheckAD([self = engine::Ref<GirlPanel>(this)] {
    if (GirlPanel* panel = self.get()) panel->OnAdsReady();
  }, nullptr);
}

// The offer is hidden before the ad plays. If the ad service is no longer there, the flow ends as
// a failure and closes the panel for good.
void GirlPanel::OnAdsReady() {
  ShowOffer(false);
  backend::ADSController* ads = NpcAds();
  if (!ads) {
    OnShowFinish(backend::ShowResult::Failed);
    return;
  }
  ads->ShowAds([self = engine::Ref<GirlPanel>(this)](backend::ShowResult result) {
    if (GirlPanel* panel = self.get()) panel->OnShowFinish(result);
  });
}

// Shared by finished ads and by the pass, which reports Success without an ad. A skipped or failed
// ad goes through Hide and so costs the girl her remaining offer. On Success the panel stays open
// for the extra choice although the girl is already disabled.
void GirlPanel::OnShowFinish(backend::ShowResult result) {
  dungeon::Girl* girl = girl_.get();
  if (result != backend::ShowResult::Success || !girl) {
    Hide();
    return;
  }
  ShowOffer(false);
  ClearButtons();
  if (perks::PerkPanelAnimation* animation = perkPanelAnimation_.get()) animation->ShowGirlsPerks();
  girl->DisableGirl();
  backend::GameAnalytics::SendEvent("StartPerkADSWatching", "start_perk_ads_watch", true);
}

}  // namespace ui
