/*
 * Reacts to mob deaths in the room on behalf of the hero who made the kill. OnStart lists the buff
 * as running, ends the basic kinds an improved one replaces, and subscribes to the room's death
 * event; OnMobDie then filters by killer and acts by kind. Withdraw undoes the listing and the
 * subscription, and both OnEnd and the destructor reach it.
 */
#include "src/effects/buffs/OnMobDieBuff.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/core/data/GameEffect.h"
#include "src/mobs/MobExplosionController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"

namespace effects {

namespace {
// One list per client: a buff on one client never ends another client's.
struct RunningOnMobDieBuffs {
  // Plain pointers that own nothing: Withdraw has to take a buff off before it is destroyed.
  std::vector<OnMobDieBuff*> list;
};

// The improved kind's basic one, whose running instances it ends.
std::optional<OnMobDieBuff::OnMobDieEffect> Replaced(OnMobDieBuff::OnMobDieEffect effect) {
  if (effect == OnMobDieBuff::OnMobDieEffect::vampirismImproved) return OnMobDieBuff::OnMobDieEffect::vampirism;
  if (effect == OnMobDieBuff::OnMobDieEffect::explodeCorpseImproved) return OnMobDieBuff::OnMobDieEffect::explodeCorpse;
  return std::nullopt;
}
}  // namespace

OnMobDieBuff::OnMobDieEffect OnMobDieBuff::ReadOnMobDieEffect(const engine::DataReader& value) {
  const std::string text = value.As<std::string>();
  if (text == "vampirism") return OnMobDieEffect::vampirism;
  if (text == "vampirismImproved") return OnMobDieEffect::vampirismImproved;
  if (text == "explodeCorpse") return OnMobDieEffect::explodeCorpse;
  if (text == "explodeCorpseImproved") return OnMobDieEffect::explodeCorpseImproved;
  value.Fail("expected \"vampirism\", \"vampirismImproved\", \"explodeCorpse\" or \"explodeCorpseImproved\"");
}

std::vector<OnMobDieBuff*>& OnMobDieBuff::Running() { return engine::ClientStatic<RunningOnMobDieBuffs>().list; }

OnMobDieBuff::~OnMobDieBuff() {
  if (listener_ != 0) Withdraw();
}

void OnMobDieBuff::Withdraw() {
  if (listener_ != 0) mobs::RoomMobsManager::onMobDie().Unsubscribe(listener_);
  listener_ = 0;
  std::vector<OnMobDieBuff*>& running = Running();
  running.erase(std::remove(running.begin(), running.end(), this), running.end());
}

void OnMobDieBuff::OnStart() {
  std::vector<OnMobDieBuff*>& running = Running();
  if (std::find(running.begin(), running.end(), this) == running.end()) running.push_back(this);
  if (const auto replaced = Replaced(onMobDieEffect)) {
    // Collected first because Withdraw erases from the running list, which would break a loop over
    // it. Starting vampirismImproved picks each running vampirism, whatever its target, and leaves
    // explodeCorpse alone.
    std::vector<OnMobDieBuff*> basic;
    for (OnMobDieBuff* other : running) {
      if (other->onMobDieEffect == *replaced) basic.push_back(other);
    }
    for (OnMobDieBuff* other : basic) {
      // Withdrawn before the stop, so the basic one is deaf to deaths however ForceStop ends it; a
      // second Withdraw from OnEnd finds nothing to undo.
      other->Withdraw();
      other->ForceStop();
    }
  }
  BuffBase::OnStart();
  engine::GameObject* target = affectedObject();
  explosion_ = engine::Ref<mobs::MobExplosionController>(target ? target->GetComponent<mobs::MobExplosionController>() : nullptr);
  // One subscription per buff, since a second would handle each death twice. The handler holds a
  // bare this, so Withdraw must come before the buff is gone.
  if (listener_ != 0) return;
  listener_ = mobs::RoomMobsManager::onMobDie().Subscribe([this](player::MobHealth* mob, std::int32_t killerViewId) {
    OnMobDie(mob ? &mob->gameObject() : nullptr, killerViewId);
  });
}

void OnMobDieBuff::OnMobDie(engine::GameObject* corpse, std::int32_t killerViewId) {
  engine::GameObject* target = affectedObject();
  const auto* view = target ? target->GetComponent<realtime::NetworkView>() : nullptr;
  // Deaths reach every running buff; the killer's view id must be the target's own.
  if (!view || view->viewID() != killerViewId) return;
  switch (onMobDieEffect) {
    case OnMobDieEffect::vampirism:
    case OnMobDieEffect::vampirismImproved:
      if (gameEffect) gameEffect->Apply(*target, nullptr, nullptr, {});
      break;
    case OnMobDieEffect::explodeCorpse:
      // The controller found at the start may be gone by now, and an explosion needs a corpse; the
      // vampirism kinds need neither.
      if (mobs::MobExplosionController* explosion = explosion_.get(); explosion && corpse) explosion->Run(*corpse);
      break;
    case OnMobDieEffect::explodeCorpseImproved:
      if (mobs::MobExplosionController* explosion = explosion_.get(); explosion && corpse) explosion->RunDoubleExplosion(*corpse);
      break;
  }
}

void OnMobDieBuff::OnEnd() {
  Withdraw();
  BuffBase::OnEnd();
}

}  // namespace effects
