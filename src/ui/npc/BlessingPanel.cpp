/*
 * Walks a jinn through a first blessing and an optional extra one, with the stage kept in the
 * jinn's own state rather than in the panel. An interact event stores the jinn as current, picks
 * the view for its state and opens the panel; a perk-choose event then moves that state on. The
 * extra blessing goes through OnShowFinish whether it comes from a finished ad or from an active
 * pass, and any result but Success closes the panel. Hide is the common way out and also cancels
 * an offer still waiting to appear.
 */
#include "src/ui/npc/BlessingPanel.h"


#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/Angel.h"
#include "src/dungeon/npcs/AngelEvents.h"
#include "src/perks/LevelupPanelController.h"
#include "src/perks/PerkChooseEvent.h"
#include "src/perks/PerkPanelAnimation.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"
#include "src/ui/JihnInteractEvents.h"
#include "src/ui/npc/NpcPanelPass.h"

namespace ui {

namespace {
// Held through ClientStatic, so panels of one client share the current jinn while separate clients
// do not overwrite each other's.
struct BlessingStatics {
  engine::Ref<dungeon::Angel> curAngel;
};
// Each client serves its own jinn.
engine::Ref<dungeon::Angel>& BlessingCurAngel() { return engine::ClientStatic<BlessingStatics>().curAngel; }
}  // namespace

void BlessingPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &BlessingPanel::canvasGroup_);
  t.Widget("Window", &BlessingPanel::perkPanelAnimation_);
  t.Click("CloseButton", &BlessingPanel::Hide);
  t.Widget("ExtraPerkForAD", &BlessingPanel::extraPerkForAD_);
  t.Click("ExtraPerkForAD/ADButton", &BlessingPanel::GetExtraPerk);
}

dungeon::Angel* BlessingPanel::GetCurAngel() { return BlessingCurAngel().get(); }

void BlessingPanel::Awake() {
  ShowOffer(false);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  subs_.Add<dungeon::AngelInteractEvent>(this, &BlessingPanel::OnAngelInteract);
  subs_.Add<perks::PerkChooseEvent>(this, &BlessingPanel::OnPerkChoose);
}

void BlessingPanel::OnDestroy() { subs_.Clear(); }

// Openness is read from the group's alpha, not from a flag; without a canvas group the panel
// counts as closed.
bool BlessingPanel::isOpen() const {
  const engine::CanvasGroup* group = canvasGroup_.get();
  return group && group->alpha() > 0;
}

bool BlessingPanel::isOfferShown() const {
  const engine::GameObject* offer = extraPerkForAD_.get();
  return offer && offer->activeSelf();
}

// Cancels a pending delayed offer before setting visibility. Without this, an offer hidden now
// could reappear when the earlier countdown runs out.
void BlessingPanel::ShowOffer(bool shown) {
  if (offerLater_) StopCoroutine(offerLater_);
  offerLater_ = {};
  if (engine::GameObject* offer = extraPerkForAD_.get()) offer->SetActive(shown);
}

engine::Routine BlessingPanel::ShowOfferLater() {
  co_await engine::WaitForSeconds{kOfferDelay};
  // The handle is dropped first because the routine is about to end, so a later ShowOffer has
  // nothing to stop. The object is activated directly, since ShowOffer would stop this very
  // routine while it runs.
  offerLater_ = {};
  if (engine::GameObject* offer = extraPerkForAD_.get()) offer->SetActive(true);
}

void BlessingPanel::Show() {
  core::GlobalEventManager::Get().GetEvent<OnJihnInteractStartEvent>().Publish();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(true);
}

// Closes the view but leaves the jinn's state alone, so callers that end the jinn must set kSpent
// themselves. The end event carries the jinn's ID, or -1 when there is no current jinn.
void BlessingPanel::Hide() {
  dungeon::Angel* angel = GetCurAngel();
  core::GlobalEventManager::Get().GetEvent<OnJihnInteractEndEvent>().Publish(angel ? angel->GetID() : -1);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->SetShown(false);
  ShowOffer(false);
  if (perks::PerkPanelAnimation* animation = perkPanelAnimation_.get()) animation->ResetAnimation();
  if (angel) angel->OnInteratEnd();
}

// Ends a jinn that has nothing more to give. The state is set to kSpent before Hide, so whatever
// reacts to the end of the interaction already sees the final state.
void BlessingPanel::Finish(dungeon::Angel& angel) {
  angel.SetJinnState(dungeon::Angel::kSpent);
  Hide();
  angel.DisableAngel();
}

// Interactions are ignored while the panel is open, so the current jinn cannot change in the
// middle of a choice. The branches that end the jinn return early; the others fall through to
// Show.
void BlessingPanel::OnAngelInteract(dungeon::Angel* const& angel) {
  if (!angel || isOpen()) return;
  BlessingCurAngel() = engine::Ref<dungeon::Angel>(angel);
  const std::int32_t state = angel->GetJinnState();
  perks::PerkPanelAnimation* animation = perkPanelAnimation_.get();
  if (animation && animation->levelupPanelController()) animation->levelupPanelController()->Clear();
  if (angel->IsFirstInteract()) {
    if (animation) animation->StartAngelAnimation();
  } else if (state == dungeon::Angel::kBlessed || run::GameModeController::GetMode() == run::GameModeType::expedition) {
    // The pass is checked before ads, so its holder gets the extra blessing even when no ad can be
    // shown.
    if (IsNpcPassActive()) {
      angel->SetJinnState(dungeon::Angel::kExtraGiven);
      OnShowFinish(backend::ShowResult::Success);
    } else if (!NpcCanShowAds()) {
      Finish(*angel);
      return;
    } else {
      if (animation) animation->ShowAngelTitle();
      // Stops any earlier countdown before its handle is overwritten. The button then appears
      // kOfferDelay later, 0.5 seconds after the title.
      ShowOffer(false);
      offerLater_ = StartCoroutine(ShowOfferLater());
    }
  } else if (state == dungeon::Angel::kSpent) {
    Hide();
    angel->DisableAngel();
    return;
  } else if (state == dungeon::Angel::kExtraGiven) {
    OnShowFinish(backend::ShowResult::Success);
  }
  Show();
}

// Runs on every perk choice but acts only on blessings with a jinn being served. For example, a
// kUnused jinn becomes kBlessed on the first choice and gets the offer; a successful ad makes it
// kExtraGiven, and the next choice makes it kSpent, after which the panel closes if all its perks
// are taken.
void BlessingPanel::OnPerkChoose(const bool& isBlessing) {
  dungeon::Angel* angel = GetCurAngel();
  if (!isBlessing || !angel) return;
  // The chosen blessing moves the jinn on: the first one to its offer, the extra one to its end.
  if (angel->GetJinnState() == dungeon::Angel::kUnused) {
    angel->SetJinnState(dungeon::Angel::kBlessed);
  } else if (angel->GetJinnState() == dungeon::Angel::kExtraGiven) {
    angel->SetJinnState(dungeon::Angel::kSpent);
    angel->DisableAngel();
  }
  perks::LevelupPanelController::ClearCurrentBlessingEffect();
  if (angel->IsAllPerksGot()) {
    Hide();
    return;
  }
  // A newcomer gets one blessing only.
  if (!backend::TutorialManager::IsPassed()) {
    angel->DisableAngel();
    Hide();
    return;
  }
  perks::PerkPanelAnimation* animation = perkPanelAnimation_.get();
  if (animation) animation->HidePerks();
  angel->SetGreenSign();
  angel->SetJinnState(dungeon::Angel::kBlessed);
  if (IsNpcPassActive()) {
    angel->SetJinnState(dungeon::Angel::kExtraGiven);
    OnShowFinish(backend::ShowResult::Success);
    return;
  }
  // No delay here: the panel is already open, so the offer replaces the perks just hidden.
  if (NpcCanShowAds()) {
    ShowOffer(true);
    return;
  }
  angel->SetJinnState(dungeon::Angel::kSpent);
  if (animation && animation->levelupPanelController()) animation->levelupPanelController()->Clear();
  angel->DisableAngel();
  // Skipped is not Success, so this only closes the panel; the jinn was already marked kSpent
  // above.
  OnShowFinish(backend::ShowResult::Skipped);
}

void BlessingPanel::GetExtraPerk() {
  backend::ADSController* ads = NpcAds();
  if (!ads) return;
  // The answer may come after the panel is gone, so the callback holds a Ref and does nothing if
  // it yields null.
  ads->CheckAD([self = engine::Ref<BlessingPanel>(this)] {
    if (BlessingPanel* panel = self.get()) panel->OnAdsReady();
  }, nullptr);
}

// Hides the button before the ad starts, so it cannot be pressed a second time. The ad service is
// fetched again, and its absence is treated as a failed ad.
void BlessingPanel::OnAdsReady() {
  ShowOffer(false);
  backend::ADSController* ads = NpcAds();
  if (!ads) {
    OnShowFinish(backend::ShowResult::Failed);
    return;
  }
  ads->ShowAds([self = engine::Ref<BlessingPanel>(this)](backend::ShowResult result) {
    if (BlessingPanel* panel = self.get()) panel->OnShowFinish(result);
  });
}

// Grants the extra blessing on Success. Otherwise the state stays as it was, so a jinn left at
// kBlessed can reach the offer again on its next interaction.
void BlessingPanel::OnShowFinish(backend::ShowResult result) {
  dungeon::Angel* angel = GetCurAngel();
  if (result != backend::ShowResult::Success || !angel) {
    Hide();
    return;
  }
  angel->SetJinnState(dungeon::Angel::kExtraGiven);
  ShowOffer(false);
  perks::PerkPanelAnimation* animation = perkPanelAnimation_.get();
  if (animation && animation->levelupPanelController()) animation->levelupPanelController()->Clear();
  if (animation) animation->ShowAngelsPerks();
  angel->DisableAngel();
  engine::Json data = engine::Json::object();
  data["hero_lvl"] = run::GameManager::Get().GetCurrentPlayerLevel();
  backend::GameAnalytics::SendEvent("JihnADSWatching", "jihn_ads_watching", data, true);
}

}  // namespace ui
