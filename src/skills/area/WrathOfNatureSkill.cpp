/*
 * Makes a zone at the chosen point on the caster's client, then has every client strike once with
 * its own copy of it. The cast sends two view ids, the hero's and the zone's, because the strike
 * needs both the area effect and the one to credit. The skill resource is spent and the ultimate's
 * voice line started only on the caster's client, after the zone was made.
 */
#include "src/skills/area/WrathOfNatureSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/WrathOfNatureSkillDescription.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/attackobjects/AOEEffect.h"
#include "src/skills/core/SkillResource.h"

namespace skills {

void WrathOfNatureSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunVoidZone", &WrathOfNatureSkill::RunVoidZone, engine::Sender::Owner());
}

void WrathOfNatureSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<WrathOfNatureSkillDescription>(description, "WrathOfNatureSkill");
}

void WrathOfNatureSkill::CastToPoint(engine::Vector3 point) {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  const realtime::NetworkView* zoneView = CreateAtPoint(myDescription_->voidZone, point);
  if (!zoneView) return;
  view->RPC<&WrathOfNatureSkill::RunVoidZone>(realtime::RpcTarget::All, view->viewID(), zoneView->viewID());
  if (auto* resource = hero->GetComponent<SkillResource>()) resource->ReduceValue(myDescription_->resourceCost);
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->StartUltVoice();
}

void WrathOfNatureSkill::RunVoidZone(std::int32_t heroViewId, std::int32_t zoneViewId) {
  // A client whose copy of the skill has no description yet neither plays the sound nor strikes.
  if (!myDescription_) return;
  realtime::NetworkView* zoneView = realtime::RealtimeClient::Get().FindView(zoneViewId);
  AOEEffect* aoe = zoneView ? zoneView->GetComponent<AOEEffect>() : nullptr;
  if (!aoe) {
    engine::Log::Error("RunVoidZone: no area effect of view " + std::to_string(zoneViewId));
    return;
  }
  if (!myDescription_->sound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().Play(myDescription_->sound, &zoneView->transform());
  }
  // The owner must be set before InflictEffect, which reads it for each collider. If the caster's
  // view is gone, the strike still runs, with no owner.
  realtime::NetworkView* casterView = realtime::RealtimeClient::Get().FindView(heroViewId);
  aoe->SetOwner(casterView ? &casterView->gameObject() : nullptr);
  aoe->InflictEffect();
}

}  // namespace skills
