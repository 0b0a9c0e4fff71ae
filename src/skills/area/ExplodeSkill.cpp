/*
 * Sets off a delayed blast ahead of the hero. Use plays the sounds, while Cast starts the Blast
 * routine and charges the mana without waiting for the blast to land. After the delay Blast sends
 * the point to all clients, where StartExplode applies up to two effects to the mobs in range and
 * breaks the level's props. No damage figure is worked out here: what a mob suffers comes from the
 * effects.
 */
#include "src/skills/area/ExplodeSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/AreaSkillDescriptions.h"
#include "src/core/data/GameEffect.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/voice/HeroVoice.h"
#include "src/run/GameManager.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
constexpr float kBlastFxSeconds = 3.0f;
}  // namespace

void ExplodeSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartExplode", &ExplodeSkill::StartExplode, engine::Sender::Owner());
}

void ExplodeSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ExplodeSkillDescription>(description, "ExplodeSkill");
}

void ExplodeSkill::Use() {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("lavaBlastSound", &hero->transform());
  // The caster alone hears this phrase.
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(description(), false);
}

void ExplodeSkill::Cast() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero || !heroView()) return;
  run::GameManager::Get().StartCoroutine(Blast(heroView(), 1));
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

// Position and direction are read before the first wait, so a hero who moves or turns during the
// delay does not shift the blast. From (0, 0, 0) facing (0, 0, 1), a count of 1 blasts at z = 4; a
// count of 3 would blast at 4, 8 and 12, a quarter second apart.
engine::Routine ExplodeSkill::Blast(engine::Ref<realtime::NetworkView> hero, int count) {
  if (!hero) co_return;
  engine::Vector3 at = hero->transform().position();
  const engine::Vector3 forward = hero->transform().forward();
  for (int i = 0; i < count; ++i) {
    co_await engine::WaitForSeconds{kBlastDelay};
    // The hero's view may go away during the wait, so the reference is read again after it; with
    // no view left, nothing more is sent.
    realtime::NetworkView* view = hero.get();
    if (!view) co_return;
    at += forward * kBlastStep;
    view->RPC<&ExplodeSkill::StartExplode>(realtime::RpcTarget::All, at, view->viewID());
  }
}

void ExplodeSkill::StartExplode(engine::Vector3 position, std::int32_t heroViewId) {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  AreaSkillRules::SpawnFx(myDescription_->explodeFx, position, hero->transform().rotation(), kBlastFxSeconds);
  const effects::GameEffect* blast = AreaSkillRules::Effect(myDescription_->explodeEffect, "ExplodeSkill");
  // Either effect may be null without holding back the other.
  const effects::GameEffect* second = AreaSkillRules::Effect(myDescription_->applyingEffect, "ExplodeSkill");
  for (engine::GameObject* mob : engine::GameObject::FindGameObjectsWithTag("Mob")) {
    player::Health* health = player::Health::GetHealth(mob);
    const auto* view = mob->GetComponent<realtime::NetworkView>();
    const auto* collider = mob->GetComponent<engine::Collider>();
    if (!health || dynamic_cast<player::PlayerHealth*>(health) || !view || view->viewID() == heroViewId) continue;
    // The distance runs to the mob's position, not to the edge of its collider, and a mob at
    // exactly the radius is left out.
    if ((collider && !collider->enabled()) || glm::distance(mob->transform().position(), position) >= myDescription_->explodeRadius) continue;
    if (blast) blast->Apply(*mob, hero, hero, {});
    if (second) second->Apply(*mob, hero, hero, {});
  }
  AreaSkillRules::DestroyLevel(*myDescription_, position, realtime::RealtimeClient::Get().FindView(heroViewId));
}

}  // namespace skills
