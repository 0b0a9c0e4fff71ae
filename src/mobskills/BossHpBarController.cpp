/*
 * Drives the boss bar with two coroutines, a refill and a fade, that work on the same widgets. The
 * bar must first be given a boss number; ShowHpBar then starts the refill, and health and damage
 * updates reach the fills once that is over. Starting a fade gives the number up at once, so late
 * updates are ignored while the bar is still visible. The end of the end room's fight resets the
 * bar through an RPC, a defeat through a local event.
 */
#include "src/mobskills/BossHpBarController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/HUDManager.h"
#include "src/run/GameManagerEvents.h"

namespace mobskills {

void BossHpBarController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &BossHpBarController::canvasGroup_);
  t.Widget("Damage", &BossHpBarController::damageBar_);
  t.Widget("Health", &BossHpBarController::hpBar_);
  t.Widget("Icon", &BossHpBarController::bossIcon_);
}

void BossHpBarController::BindMethods(engine::MethodTable& t) {
  t.Rpc("HideBossHpRPC", &BossHpBarController::HideBossHpRPC, engine::Sender::Owner());
}

void BossHpBarController::Awake() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) view = &gameObject().AddComponent<realtime::NetworkView>();
  // The view is there to carry the RPC; the bar's place on the HUD is each client's own matter.
  view->set_synchronizePosition(false);
  realtime::RealtimeClient::Get().RegisterSceneView(*view, kSceneViewId);
  view_ = view;
  subs_.Add<dungeon::FightEndEvent>(this, &BossHpBarController::OnFightEnd);
  subs_.Add<core::GameDeffiteEveng>(this, &BossHpBarController::OnDefeat);
  SetFills(0);
  fillAmountVal_ = 0;
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0);
}

void BossHpBarController::OnDestroy() { subs_.Clear(); }

void BossHpBarController::SetFills(float value) {
  if (engine::Image* hp = hpBar_.get()) hp->set_fillAmount(value);
  if (engine::Image* damage = damageBar_.get()) damage->set_fillAmount(value);
}

float BossHpBarController::hpFill() const { return hpBar_ ? hpBar_->fillAmount() : 0.0f; }
float BossHpBarController::damageFill() const { return damageBar_ ? damageBar_->fillAmount() : 0.0f; }
float BossHpBarController::alpha() const { return canvasGroup_ ? canvasGroup_->alpha() : 0.0f; }

void BossHpBarController::ShowHpBar(int number) {
  if (number != bossNumber_) return;
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->HideExpPanel();
  engine::CanvasGroup* group = canvasGroup_.get();
  // A bar at full alpha is left alone, so repeated calls do not restart its refill.
  if (!group || group->alpha() >= 1.0f) return;
  // A fade still running would keep lowering the alpha set below and bring the experience panel
  // back at its end.
  if (fade_) StopCoroutine(fade_);
  fade_ = {};
  if (refill_) StopCoroutine(refill_);
  refill_ = StartCoroutine(Refill());
  group->set_alpha(1.0f);
}

engine::Routine BossHpBarController::Refill() {
  isRefillBarEnd_ = false;
  // The health fill itself is the progress, so the refill goes on from where the fill stands: from
  // 0.6 it takes about 8 frames, from 0 about 20. The clamp to 1 is what ends the loop, and the
  // damage fill is pulled along to the same value.
  while (hpFill() < 1.0f) {
    const float next = std::min(1.0f, hpFill() + kRefillStep);
    SetFills(next);
    co_await engine::NextFrame{};
  }
  isRefillBarEnd_ = true;
  refill_ = {};
}

void BossHpBarController::Hide(int number) {
  if (number == bossNumber_) StartFade();
}

void BossHpBarController::SetHpBar(float value, int number) {
  if (number != bossNumber_) return;
  // Writing the fill now would disturb the refill, which reads it back each frame as its progress.
  if (!isRefillBarEnd_) {
    fillAmountVal_ = value;
    return;
  }
  if (engine::Image* hp = hpBar_.get()) hp->set_fillAmount(value);
}

void BossHpBarController::SetDamageBar(float step, int number) {
  if (number != bossNumber_ || !isRefillBarEnd_) return;
  engine::Image* damage = damageBar_.get();
  // With health at 0.50, damage at 0.53 and a step of 0.05, the step alone would give 0.48, so the
  // damage fill stops at 0.50. A damage fill at or below the health fill stays where it is.
  if (damage && damage->fillAmount() > hpFill()) damage->set_fillAmount(std::max(hpFill(), damage->fillAmount() - step));
}

void BossHpBarController::SetIcon(const std::string& sprite) {
  if (engine::Image* icon = bossIcon_.get()) icon->set_sprite(sprite);
}

void BossHpBarController::HideBossHpRPC() { ResetAndFade(); }

void BossHpBarController::OnDefeat() { ResetAndFade(); }

void BossHpBarController::ResetAndFade() {
  // The refill has to stop before the fills are zeroed, or it would raise them again on the next
  // frame.
  if (refill_) StopCoroutine(refill_);
  refill_ = {};
  SetFills(0);
  fillAmountVal_ = 0;
  isRefillBarEnd_ = false;
  StartFade();
}

void BossHpBarController::StartFade() {
  bossNumber_ = kNoBoss;
  // A fade already under way is replaced and the new one goes on from the current alpha, so two
  // never run side by side and double the speed.
  if (fade_) StopCoroutine(fade_);
  fade_ = StartCoroutine(FadeOut());
}

engine::Routine BossHpBarController::FadeOut() {
  // At 2 alpha per second a full bar is gone in about half a second. The group is fetched again
  // each frame, so the loop also ends if the widget goes away, and the experience panel returns in
  // either case.
  while (engine::CanvasGroup* group = canvasGroup_.get()) {
    if (group->alpha() <= 0.0f) break;
    group->set_alpha(group->alpha() - kHideCoef * engine::Time::deltaTime());
    co_await engine::NextFrame{};
  }
  fade_ = {};
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowExpPanel();
}

void BossHpBarController::OnFightEnd(dungeon::FightStatusEventArgs* const& args) {
  const dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  // The event comes for other rooms' fights too; the bar reacts to the end room's alone.
  if (!rooms || !rooms->endRoom() || rooms->endRoom()->id != args->room.id) return;
  // The target includes this client, so nothing is reset here directly.
  if (realtime::NetworkView* view = view_.get()) view->RPC<&BossHpBarController::HideBossHpRPC>(realtime::RpcTarget::All);
}

}  // namespace mobskills
