/*
 * Places one networked creature next to the hero and has every client set up its own copy of it.
 * Cast checks and spends the resource, picks a spot, creates the object and sends InitCreature
 * with view ids to all. InitCreature turns those ids back into local objects and starts the
 * creature. Both need a description from SetDescription first: without one Cast does nothing and
 * InitCreature only logs.
 */
#include "src/skills/summon/SummonSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SummonSkillDescriptions.h"
#include "src/player/hero/SummonCreatureController.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/core/SkillResource.h"

namespace skills {

void SummonSkill::BindMethods(engine::MethodTable& t) {
  // Sent on the hero's view by the client deciding for it: its owner, the master for a bot.
  t.Rpc("InitCreature", &SummonSkill::InitCreature, engine::Sender::Owner());
}

void SummonSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<SummonSkillDescription>(description, "SummonSkill");
}

void SummonSkill::Cast() {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  auto* resource = hero->GetComponent<SkillResource>();
  // The cost must be covered in full, equality included: at a cost of 100, a value of 99.5 stops
  // the cast before anything is played or spent, and 100 lets it through.
  if (!resource || resource->curValue() < static_cast<float>(myDescription_->resourceCost)) return;
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->StartUltVoice();
  resource->ReduceValue(myDescription_->resourceCost);
  // Beside the hero rather than inside it, on walkable ground when there is some.
  engine::Vector3 at = hero->transform().position() + hero->transform().right() * kSideOffset;
  engine::NavMeshHit ground;
  // The side offset doubles as the search radius; with no ground within 1.8 units the unsnapped
  // point is kept.
  if (engine::NavMesh::SamplePosition(at, ground, kSideOffset, engine::NavMesh::AllAreas)) at = ground.position;
  const realtime::NetworkView* creature = CreateAtPoint(myDescription_->summoningObject, at);
  if (!creature) {
    engine::Log::Error("SummonSkill: " + myDescription_->summoningObject + " makes no networked creature");
    return;
  }
  // The lifetime travels with the call, while the effects come from each client's own description.
  view->RPC<&SummonSkill::InitCreature>(realtime::RpcTarget::All, creature->viewID(), view->viewID(), myDescription_->lifetime);
}

void SummonSkill::InitCreature(std::int32_t creatureViewId, std::int32_t heroViewId, float lifetime) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* creatureView = client.FindView(creatureViewId);
  auto* creature = creatureView ? creatureView->GetComponent<player::SummonCreatureController>() : nullptr;
  realtime::NetworkView* hero = client.FindView(heroViewId);
  if (!myDescription_ || !creature || !hero) {
    engine::Log::Error("SummonSkill: \"InitCreature\" names view " + std::to_string(creatureViewId) + " or " +
                         std::to_string(heroViewId) + ", which is no creature or hero here; skipped");
    return;
  }
  creature->SetOwner(hero);
  creature->SetLifetime(lifetime);
  creature->SetFx(myDescription_->appearanceObjectFx, myDescription_->leaveObjectFx);
  // Started last, so that owner, lifetime and effects are already set.
  creature->Run();
}

}  // namespace skills
