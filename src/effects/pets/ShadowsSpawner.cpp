/*
 * Raises shadows from mobs killed by a hero of one kind and shows their number as stacks of a buff
 * on that hero. The owning client does the work: it listens for mob deaths, rolls the chance,
 * instantiates the shadow, copies the mob's stats to it and tracks it until it dies. The other
 * clients only receive the call that ties a shadow to its hero. The list of shadows is the source
 * of the stack count, so each change to it is followed by an update of the buff or by its end.
 */
#include "src/effects/pets/ShadowsSpawner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/ShadowsMobsMap.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/pets/PetController.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetLifeTime.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/health/Health.h"
#include "src/player/hero/Experience.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManagerEvents.h"

namespace effects {

void ShadowsSpawner::BindMethods(engine::MethodTable& t) {
  // Sent on the hero's view by its owner, which raised the shadow.
  t.Rpc("SetOwner", &ShadowsSpawner::SetOwner, engine::Sender::Owner());
  t.Method("OnDespawned", &ShadowsSpawner::OnDespawned);
}

void ShadowsSpawner::Awake() {
  experience_ = GetComponent<player::Experience>();
  health_ = GetComponent<player::Health>();
}

bool ShadowsSpawner::IsOwned() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void ShadowsSpawner::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  const engine::ValueArray& data = view->instantiationData();
  // The hero's name is the fourth instantiation value. Shorter data or another type gives null,
  // and the spawner then stays idle.
  const std::string* hero = data.size() > 3 ? data[3].as<std::string>() : nullptr;
  if (!hero || *hero != kWitchHero) return;
  subs_.Add<core::MobDieEvent>(this, &ShadowsSpawner::OnMobDie);
  subs_.Add<core::SceneChangeEvent>(this, &ShadowsSpawner::OnSceneChange);
  // Kept apart from subs_ because this event runs Reset, which clears subs_; this one lasts until
  // OnDestroy.
  roomSubs_.Add<core::PlayerLeftRoomEvent>(this, &ShadowsSpawner::Reset);
  buffRoutine_ = StartCoroutine(GiveBuff());
}

float ShadowsSpawner::GetSpawnChance() const {
  const player::Experience* experience = experience_.get();
  const int level = experience ? experience->GetCurrentLevel() : 1;
  // The first level adds nothing: a start of 0.1 with 0.02 per level gives 0.2 at level 6. A hero
  // without experience counts as level 1.
  return startChance_ + chancePerLevel_ * static_cast<float>(level - 1);
}

void ShadowsSpawner::OnMobDie(core::MobDieEventArgs* args) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!args || !args->killedMob || !view || !view->isMine()) return;
  // Both must match: the kill belongs to this player, and the damage came from this very hero and
  // not from another view such as a pet.
  if (args->killerPhotonId != view->ownerActorNr() || args->damagerViewID != view->viewID()) return;
  // With a chance of 0.2, a draw of 0.15 raises a shadow and 0.6 does not; a chance of 1 or more
  // succeeds on every draw.
  if (GetSpawnChance() < engine::Random::Range(0.0f, 1.0f)) return;
  // A mob without an entry in the map leaves no shadow.
  const std::string* shadowTemplate = shadowsMobsMap_ ? shadowsMobsMap_->GetShadow(*args->killedMob) : nullptr;
  if (!shadowTemplate) return;
  engine::GameObject* shadow = Spawn(*shadowTemplate, *args->killedMob);
  if (!shadow) return;
  Init(*shadow, *args->killedMob);
  if (auto* shadowView = shadow->GetComponent<realtime::NetworkView>()) {
    // Sent after the instantiation, which gives the shadow the view id that the receivers look up.
    GetComponent<realtime::NetworkView>()->RPC<&ShadowsSpawner::SetOwner>(realtime::RpcTarget::All, shadowView->viewID(),
                                                                           view->viewID());
  }
}

engine::GameObject* ShadowsSpawner::Spawn(const std::string& shadowTemplate, const engine::GameObject& killedMob) {
  engine::Vector3 at = killedMob.transform().position();
  engine::NavMeshHit hit;
  // Moves the spawn point onto the navigation mesh if there is some within kNavReach; otherwise
  // the place of death is used as it is.
  if (engine::NavMesh::SamplePosition(at, hit, kNavReach, engine::NavMesh::AllAreas)) at = hit.position;
  return realtime::RealtimeClient::Get().Instantiate(shadowTemplate, at, transform().rotation());
}

void ShadowsSpawner::Init(engine::GameObject& shadow, const engine::GameObject& killedMob) {
  auto* health = shadow.GetComponent<PetHealth>();
  auto* params = shadow.GetComponent<player::PlayerParams>();
  const auto* mobParams = killedMob.GetComponent<player::PlayerParams>();
  // Checked before anything is changed, so a shadow lacking a part is neither half set up nor
  // counted in the stacks.
  if (!health || !params || !mobParams) {
    engine::Log::Error("ShadowsSpawner: " + shadow.name() + " or " + killedMob.name() + " lacks health or stats");
    return;
  }
  // The mob's final value becomes the shadow's base: a mob raised from 100 to 150 gives a base of
  // 150, and any modifiers of the shadow come on top.
  params->maxHp.baseValue = mobParams->maxHp.GetValue();
  params->maxHp.UpdateFullVal();
  params->skillPower.baseValue = mobParams->skillPower.GetValue() + kShadowPowerAdd;
  params->skillPower.UpdateFullVal();
  // Follows the maxHp update, so the shadow starts with its new full health and not the
  // template's.
  health->SetHealth(static_cast<int>(params->maxHp.GetValue()));
  Shadow& entry = shadows_.emplace_back();
  entry.health = health;
  entry.dieHandler = health->onDie.Subscribe([this](player::Health* h, engine::Vector3) { OnShadowDie(h); });
  UpdateStacks();
  // The shadow's countdown may already have begun in Instantiate. This still takes effect, because
  // PetLifeTime reads the value each frame.
  if (auto* lifeTime = shadow.GetComponent<PetLifeTime>()) lifeTime->SetLifeTime(shadowLifeTime_);
}

void ShadowsSpawner::SetOwner(std::int32_t shadowViewId, std::int32_t heroViewId) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* shadow = client.FindView(shadowViewId);
  realtime::NetworkView* hero = client.FindView(heroViewId);
  auto* controller = shadow ? shadow->GetComponent<PetController>() : nullptr;
  // Either view may be gone or unknown on this client when the call arrives; the shadow then gets
  // no owner here.
  if (!controller || !hero) {
    engine::Log::Warning("ShadowsSpawner: \"SetOwner\" names view " + std::to_string(shadowViewId) + " or " +
                         std::to_string(heroViewId) + ", which is no shadow or hero here");
    return;
  }
  controller->SetOwner(&hero->gameObject());
}

void ShadowsSpawner::OnShadowDie(player::Health* health) {
  for (auto it = shadows_.begin(); it != shadows_.end(); ++it) {
    if (it->health.get() != health) continue;
    if (PetHealth* h = it->health.get()) h->onDie.Unsubscribe(it->dieHandler);
    shadows_.erase(it);
    // The erase invalidates the iterator, so the loop must end here; a shadow is listed once.
    break;
  }
  UpdateStacks();
}

void ShadowsSpawner::UpdateStacks() {
  // Does nothing until the buff has been given; GiveBuff calls this again to catch up on shadows
  // raised before then.
  if (BuffBase* buff = curBuff_.get()) buff->SetStacks(static_cast<std::int32_t>(shadows_.size()));
}

// Waits for a dead hero to live again before giving the buff. A hero without a health component
// does not wait.
engine::Routine ShadowsSpawner::GiveBuff() {
  while (health_ && health_->isDead()) co_await engine::NextFrame{};
  buffRoutine_ = {};
  if (!buff_) co_return;
  std::shared_ptr<BuffBase> given = BuffBase::AddBuff(*buff_, gameObject(), &gameObject(), &gameObject());
  // A refused buff is not kept: the stacks then have nothing to show on.
  curBuff_ = given && given->isRun() ? given : nullptr;
  UpdateStacks();
}

void ShadowsSpawner::OnSceneChange() {
  // The old shadows go with their scene.
  shadows_.clear();
  UpdateStacks();
}

// Runs on leaving the room, on despawn and on destruction, so it has to bear being repeated: each
// step accepts an empty list or handle.
void ShadowsSpawner::Reset() {
  subs_.Clear();
  // Stopped before the buff is ended, or a routine still waiting could give a new buff after the
  // reset.
  if (buffRoutine_) StopCoroutine(buffRoutine_);
  buffRoutine_ = {};
  for (Shadow& shadow : shadows_) {
    // The handlers capture this spawner, so they are removed while the entries still hold their
    // ids.
    if (PetHealth* health = shadow.health.get()) health->onDie.Unsubscribe(shadow.dieHandler);
  }
  shadows_.clear();
  if (curBuff_) curBuff_->ForceStop();
  curBuff_ = nullptr;
}

void ShadowsSpawner::OnDespawned() { Reset(); }

void ShadowsSpawner::OnDestroy() {
  roomSubs_.Clear();
  Reset();
}

}  // namespace effects
