/*
 * Raises and hides three hints in answer to game events, with stored keys deciding which were
 * already used. The ultimate's hint goes in steps: ShowStartUltTooltip arms it, the master's
 * remote call at a fight's end shows it on clients where it is armed, and HideUltTooltip disarms
 * it. The other two count skill learns and level-ups and are cleared by the character window's
 * event. Level-ups do not count until the spell book hint has once been dismissed while visible.
 */
#include "src/settings/tutorial/StartTooltipsController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/hud/HeroStatsWindowEvents.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameManager.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SkillResource.h"

namespace settings {

namespace {
// A key that is absent or holds 0 counts as not seen.
bool StartTooltipSeen(const char* key) { return backend::NetworkPrefs::HasKey(key) && backend::NetworkPrefs::GetInt(key) != 0; }

bool StartTooltipShown(const engine::Ref<engine::CanvasGroup>& group) {
  const engine::CanvasGroup* g = group.get();
  return g && g->alpha() > 0;
}

// Null when there is no game manager, no current player or no skill resource on the hero, so
// callers must check.
skills::SkillResource* OwnUltResource() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  return hero ? hero->GetComponent<skills::SkillResource>() : nullptr;
}
}  // namespace

void StartTooltipsController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("UltTooltip", &StartTooltipsController::ultStartTooltipCanvasGr_);
  t.Widget("SpellBookTooltip", &StartTooltipsController::spellBookTooltipCanvasGr_);
  t.Widget("PlayerStatsTooltip", &StartTooltipsController::playerStatsTooltipCanvasGr_);
}

void StartTooltipsController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ShowUltTooltip", &StartTooltipsController::ShowUltTooltip, engine::Sender::Master());
}

void StartTooltipsController::SetUltTooltipPoint(engine::Transform* point) { ultTooltipPoint_ = point; }

StartTooltipsController* StartTooltipsController::Get() { return engine::Singleton<StartTooltipsController>::Get(); }

void StartTooltipsController::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  // OnFightEnd sends its remote call through this view, so one is added when the object has none;
  // the fixed id is the same on every client.
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  subs_.Add<dungeon::FightEndEvent>(this, &StartTooltipsController::OnFightEnd);
  subs_.Add<core::LearnSkillEvent>(this, &StartTooltipsController::OnLearnSkill);
  subs_.Add<core::PlayerLevelUpEvent>(this, &StartTooltipsController::OnPlayerLevelUp);
  subs_.Add<core::CharWindowChangeStateEvent>(this, &StartTooltipsController::OnCharWindowChangeState);
}

void StartTooltipsController::Start() {
  // A hint only shows: the book's and the stats' never catch the pointer, the ultimate's only while
  // shown, so a hidden one takes no click meant for a button under it.
  for (engine::CanvasGroup* hint : {spellBookTooltipCanvasGr_.get(), playerStatsTooltipCanvasGr_.get()}) {
    if (hint) hint->set_blocksRaycasts(false);
  }
  if (engine::CanvasGroup* ult = ultStartTooltipCanvasGr_.get(); ult && ult->alpha() <= 0) ult->SetShown(false);
}

void StartTooltipsController::OnDestroy() {
  subs_.Clear();
  HookUltActivation(false);
}

void StartTooltipsController::ShowStartUltTooltip() {
  if (StartTooltipSeen(kUltFirstTooltipKey)) return;
  // Written when armed: an armed hint that never showed is not armed again in a later run.
  backend::NetworkPrefs::SetInt(kUltFirstTooltipKey, 1);
  isUltTooltipActive_ = true;
}

void StartTooltipsController::OnFightEnd(dungeon::FightStatusEventArgs* const&) {
  // Only the master announces, so a fight's end gives one call rather than one per player; All
  // brings it to the master as well.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&StartTooltipsController::ShowUltTooltip>(realtime::RpcTarget::All);
}

void StartTooltipsController::ShowUltTooltip() {
  // Each client decides for itself: without an armed hint the call does nothing.
  if (!isUltTooltipActive_) return;
  // Set before MoveUltTooltip, which moves the canvas through this reference.
  ultTooltipCanvas_ = ultStartTooltipCanvasGr_;
  MoveUltTooltip();
  // The hint stays armed after it is shown, so the next fight's end can come here again;
  // isPlacing_ keeps a second follower from starting.
  if (!isPlacing_) StartCoroutine(PlaceUltTooltip());
  if (engine::CanvasGroup* canvas = ultTooltipCanvas_.get()) canvas->SetShown(true);
  HookUltActivation(true);
}

void StartTooltipsController::MoveUltTooltip() {
  const engine::Transform* point = ultTooltipPoint_.get();
  engine::CanvasGroup* canvas = ultTooltipCanvas_.get();
  if (!point || !canvas) return;
  tooltipPos_ = point->position();
  canvas->transform().set_position(tooltipPos_);
}

// Follows the point while the hint is armed.
engine::Routine StartTooltipsController::PlaceUltTooltip() {
  isPlacing_ = true;
  while (isUltTooltipActive_) {
    const engine::Transform* point = ultTooltipPoint_.get();
    // tooltipPos_ is the position last applied, so the canvas is moved only when the point has
    // moved.
    if (point && point->position() != tooltipPos_) MoveUltTooltip();
    co_await engine::NextFrame{};
  }
  isPlacing_ = false;
}

// Clearing isUltTooltipActive_ also ends PlaceUltTooltip at its next check and makes later fight
// ends pass without a hint.
void StartTooltipsController::HideUltTooltip() {
  if (engine::CanvasGroup* canvas = ultTooltipCanvas_.get(); canvas && canvas->alpha() > 0) canvas->SetShown(false);
  HookUltActivation(false);
  isUltTooltipActive_ = false;
}

void StartTooltipsController::HookUltActivation(bool hooked) {
  skills::SkillResource* resource = OwnUltResource();
  if (!resource) return;
  if (hooked) {
    // The callback holds a Ref instead of a plain pointer, so it does nothing once the controller
    // no longer resolves.
    engine::Ref<StartTooltipsController> self(this);
    resource->SetOnUltActivate([self] {
      if (StartTooltipsController* controller = self.get()) controller->HideUltTooltip();
    });
  } else {
    resource->SetOnUltActivate(nullptr);
  }
}

// The first learn on an account shows the hint and leaves the counter at 0. The next three raise
// it to 3, and the fourth finds 3 > kReminderAfter and shows the hint again. Showing does not
// reset the counter, so further learns show it too until HideSpellBookTooltip sets it to 0.
void StartTooltipsController::OnLearnSkill(core::LearnSkillEventArgs* const&) {
  engine::CanvasGroup* hint = spellBookTooltipCanvasGr_.get();
  if (!StartTooltipSeen(kSpellBookStartTooltipKey)) {
    if (hint) hint->set_alpha(1);
    backend::NetworkPrefs::SetInt(kSpellBookStartTooltipKey, 1);
  } else if (booksCounter_ > kReminderAfter) {
    if (hint) hint->set_alpha(1);
  } else {
    ++booksCounter_;
  }
}

// The counter goes back to 0 even when no hint is visible, but the stats key is written only when
// a visible hint is dismissed.
void StartTooltipsController::HideSpellBookTooltip() {
  if (engine::CanvasGroup* hint = spellBookTooltipCanvasGr_.get(); hint && hint->alpha() > 0) {
    hint->set_alpha(0);
    // The book was found through its hint: from now on level-ups remind of the stats too.
    if (!StartTooltipSeen(kPlayerStatsFirstTooltipKey)) backend::NetworkPrefs::SetInt(kPlayerStatsFirstTooltipKey, 1);
  }
  booksCounter_ = 0;
}

void StartTooltipsController::OnPlayerLevelUp(core::PlayerLevelUpEventArgs* const&) {
  if (!StartTooltipSeen(kPlayerStatsFirstTooltipKey)) return;
  // Three level-ups take the counter to 3 and the fourth shows the hint; it then stays at 3 until
  // the stats window is opened.
  if (statsCounter_ > kReminderAfter) {
    if (engine::CanvasGroup* hint = playerStatsTooltipCanvasGr_.get()) hint->set_alpha(1);
  } else {
    ++statsCounter_;
  }
}

void StartTooltipsController::HidePlayerStatsTooltip() {
  if (StartTooltipShown(playerStatsTooltipCanvasGr_)) playerStatsTooltipCanvasGr_->set_alpha(0);
  statsCounter_ = 0;
}

void StartTooltipsController::OnCharWindowChangeState(const bool& open) {
  // Opening and closing both end the spell book hint, but only opening ends the stats hint, so one
  // raised while the window is open outlasts its closing.
  HideSpellBookTooltip();
  if (open) HidePlayerStatsTooltip();
}

}  // namespace settings
