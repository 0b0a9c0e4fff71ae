/*
 * Sets off a nova at the hero's position. Cast, on the caster's client, plays the phrase and sends
 * the position, view id and slot to all clients; StartSelfExplode there shows the visual, breaks
 * the props and applies the effect to what its sphere query finds. No damage is worked out here,
 * so the effect alone acts on the targets.
 */
#include "src/skills/area/SelfExplosionSkill.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/AreaSkillDescriptions.h"
#include "src/core/data/GameEffect.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
constexpr float kNovaFxSeconds = 3.0f;
}  // namespace

void SelfExplosionSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartSelfExplode", &SelfExplosionSkill::StartSelfExplode, engine::Sender::Owner());
}

void SelfExplosionSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<SelfExplosionSkillDescription>(description, "SelfExplosionSkill");
}

void SelfExplosionSkill::Cast() {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
  const auto slot = static_cast<std::int32_t>(myDescription_->spellSlot);
  view->RPC<&SelfExplosionSkill::StartSelfExplode>(realtime::RpcTarget::All, hero->transform().position(), view->viewID(), slot);
  // The call has already gone out, so returning here skips nothing but the mana.
  if (myDescription_->spellSlot != SpellSlot::advance) return;
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(SkillController::advanceSlotId);
}

void SelfExplosionSkill::StartSelfExplode(engine::Vector3 position, std::int32_t heroViewId, std::int32_t slot) {
  engine::GameObject* hero = playerGo();
  // When a hero carries this skill in two slots, the slot sent with the call keeps one cast from
  // setting off both.
  if (!myDescription_ || !hero || slot != static_cast<std::int32_t>(myDescription_->spellSlot)) return;
  AreaSkillRules::SpawnFx(myDescription_->selfExplosionFx, position, hero->transform().rotation(), kNovaFxSeconds);
  AreaSkillRules::DestroyLevel(*myDescription_, position, realtime::RealtimeClient::Get().FindView(heroViewId));
  const effects::GameEffect* effect = AreaSkillRules::Effect(myDescription_->selfExplosionEffect, "SelfExplosionSkill");
  // Without an effect the visual and the broken props still happen; only the search for targets is
  // dropped.
  if (!effect) return;
  // An object with several colliders takes the nova once.
  std::vector<engine::GameObject*> hit;
  // The layer mask decides who is reached; the loop makes no test of its own for mobs, heroes or
  // the caster.
  for (engine::Collider* collider : engine::Physics::OverlapSphere(position, myDescription_->explosionRadius, myDescription_->targetsLayer)) {
    // A disabled collider is passed over before its object is recorded, so another enabled
    // collider of the same object can still bring it in.
    if (!collider || !collider->enabled()) continue;
    engine::GameObject* target = &collider->gameObject();
    if (std::find(hit.begin(), hit.end(), target) != hit.end()) continue;
    hit.push_back(target);
    effect->Apply(*target, hero, hero, {});
  }
}

}  // namespace skills
