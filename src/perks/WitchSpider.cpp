/*
 * Drives a spider that is used again and again from a pool. Its behaviour tree calls GetNextTarget
 * and Explode, while the perk decides the reach and carries out the explosion. Run() must follow
 * each spawn, since it undoes what Stop() and the last explosion left behind.
 */
#include "src/perks/WitchSpider.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/navigation/NavMeshAgent.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/perks/HeroPerkWitchSpiders.h"
#include "src/player/health/MobHealth.h"

namespace perks {

void WitchSpider::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &WitchSpider::OnDespawned); }

void WitchSpider::Awake() {
  navMeshAgent_ = GetComponent<engine::NavMeshAgent>();
  behaviorTree_ = GetComponent<engine::bt::BehaviourTree>();
}

void WitchSpider::SetPerk(HeroPerkWitchSpiders* perk) { perk_ = perk; }

HeroPerkWitchSpiders* WitchSpider::perk() const { return perk_.get(); }

void WitchSpider::Run() {
  exploded_ = false;
  if (engine::NavMeshAgent* agent = navMeshAgent_.get()) {
    // Enabled before the warp, as Stop() left the agent off; the warp then moves it to where the
    // spider was spawned.
    agent->set_enabled(true);
    agent->Warp(transform().position());
  }
  if (engine::bt::BehaviourTree* tree = behaviorTree_.get()) tree->EnableTree();
}

engine::GameObject* WitchSpider::GetNextTarget() {
  const HeroPerkWitchSpiders* perk = perk_.get();
  if (!perk) return nullptr;
  // The current target is passed as the one to leave out, so repeated calls move on to another
  // mob.
  player::MobHealth* next = mobs::RoomMobsManager::Get().GetNearestMob(transform().position(), perk->GetAttackDistance(), target_.get());
  if (!next) return nullptr;
  target_ = &next->gameObject();
  return target_.get();
}

void WitchSpider::Explode() {
  if (exploded_) return;
  // Set before the perk is called, so a call that comes back here during the explosion ends at the
  // check above.
  exploded_ = true;
  Stop();
  if (HeroPerkWitchSpiders* perk = perk_.get()) perk->ExplodeSpider(*this);
}

void WitchSpider::OnDespawned() {
  perk_ = nullptr;
  target_ = nullptr;
  Stop();
}

void WitchSpider::Stop() {
  if (engine::bt::BehaviourTree* tree = behaviorTree_.get()) tree->DisableTree();
  if (engine::NavMeshAgent* agent = navMeshAgent_.get()) agent->set_enabled(false);
}

}  // namespace perks
