/*
 * The casting client spawns a networked copy at the hero's spot, has every client set it up
 * through InitIllusion, then starts an InvisibleSkill of its own and pays the mana. SetDescription
 * must run first, since it finds the projectile that sets the copy's damage and adds that
 * InvisibleSkill to the hero. InitIllusion splits its work: each client shows the model and plays
 * the sound, the hero's owner fills in the stats, and the master client passes on the threat.
 */
#include "src/skills/form/IllusionSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/effects/pets/PetHealth.h"
#include "src/effects/pets/PetModelController.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/form/InvisibleSkill.h"

namespace skills {

void IllusionSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("InitIllusion", &IllusionSkill::InitIllusion, engine::Sender::Owner());
}

// May run again with another description: the invisibility added by the previous call is destroyed
// first, so the hero never carries two from this skill.
void IllusionSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<IllusionSkillDescription>(description, "IllusionSkill");
  projectileDescription_ = nullptr;
  if (InvisibleSkill* old = invisibleSkill_.get()) engine::Destroy(*old);
  invisibleSkill_.reset();
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  const SkillDescriptions& all = SkillDescriptions::Get();
  // A missing projectile is only logged; SpawnIllusion then sends 0 as the damage.
  projectileDescription_ = all.FindProjectile(myDescription_->projectileDescription);
  if (!projectileDescription_) engine::Log::Error("IllusionSkill: no projectile skill " + myDescription_->projectileDescription);
  const SkillDescription* invisible = all.Find(myDescription_->invisibleSkillDescription);
  // dynamic_cast gives null for a null pointer too, so an unknown name and a description of
  // another kind both end here, and Cast then works without the hiding.
  if (!dynamic_cast<const InvisibleSkillDescription*>(invisible)) {
    engine::Log::Error("IllusionSkill: no invisibility " + myDescription_->invisibleSkillDescription);
    return;
  }
  InvisibleSkill& added = hero->AddComponent<InvisibleSkill>();
  added.Init(*hero);
  added.SetDescription(invisible);
  invisibleSkill_ = &added;
}

void IllusionSkill::OnDestroy() {
  // Destroying the component also ends an invisibility that is still running, through its own
  // OnDestroy.
  if (InvisibleSkill* added = invisibleSkill_.get()) engine::Destroy(*added);
  invisibleSkill_.reset();
}

void IllusionSkill::Cast() {
  if (!myDescription_ || !OwnHeroView()) return;
  // The copy goes first: InitIllusion must be sent before the invisibility sends CleanArgo,
  // because the master reads the hero's threat for the copy and would otherwise find it wiped.
  SpawnIllusion();
  CastInvisible();
  if (auto* skills = playerGo()->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
}

void IllusionSkill::CastInvisible() {
  if (InvisibleSkill* invisible = invisibleSkill_.get()) invisible->Cast();
}

void IllusionSkill::SpawnIllusion() {
  realtime::NetworkView* view = OwnHeroView();
  engine::GameObject& hero = *playerGo();
  realtime::NetworkView* made = CreateAtPoint(myDescription_->ilusion, hero.transform().position());
  if (!made) {
    engine::Log::Error("IllusionSkill: no illusion " + myDescription_->ilusion);
    return;
  }
  const std::int32_t damage =
      projectileDescription_ ? AreaSkillRules::Damage(projectileDescription_->projectileHitDamage, projectileDescription_->damageCoef, hero) : 0;
  view->RPC<&IllusionSkill::InitIllusion>(realtime::RpcTarget::All, made->viewID(), view->viewID(), damage);
  if (auto* voice = hero.GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
}

void IllusionSkill::InitIllusion(std::int32_t illusionViewId, std::int32_t heroViewId, std::int32_t damage) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* illusionView = client.FindView(illusionViewId);
  engine::GameObject* hero = playerGo();
  const realtime::NetworkView* own = heroView();
  // The hero's view ID must match as well, so a call meant for another hero changes no stats or
  // threat here.
  if (!myDescription_ || !illusionView || !hero || !own || own->viewID() != heroViewId) {
    engine::Log::Error("InitIllusion: no illusion " + std::to_string(illusionViewId) + " of hero " + std::to_string(heroViewId));
    // Whatever went wrong, the hero is not left unseen here.
    if (InvisibleSkill* invisible = invisibleSkill_.get()) invisible->EndInvisible();
    return;
  }
  engine::GameObject& illusion = illusionView->gameObject();
  if (!myDescription_->castSound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().Play(myDescription_->castSound, &illusion.transform());
  }
  if (auto* model = illusion.GetComponent<effects::PetModelController>()) model->ShowModel(0);
  if (own->isMine()) {
    const auto* heroHealth = hero->GetComponent<player::PlayerHealth>();
    auto* params = illusion.GetComponent<player::PlayerParams>();
    auto* health = illusion.GetComponent<effects::PetHealth>();
    if (params && heroHealth) {
      params->skillPower.baseValue = static_cast<float>(damage);
      params->skillPower.UpdateFullVal();
      // With healthPercent 0.3 and a hero health of 55, maxHp becomes 16.5 and the cast to int
      // starts the copy at 16.
      params->maxHp.baseValue = myDescription_->healthPercent * static_cast<float>(heroHealth->health());
      params->maxHp.UpdateFullVal();
      if (health) health->SetHealth(static_cast<int>(params->maxHp.baseValue));
    }
  }
  if (!client.isMasterClient()) return;
  // A mob holding 40 threat for the hero passes 40 to the copy. The hero's own entry stays until
  // CleanArgo removes it.
  for (engine::GameObject* mob : mobs::RoomMobsManager::Get().GetNotDeadMobs()) {
    if (auto* agro = mob ? mob->GetComponent<mobs::AgroController>() : nullptr) agro->ForceAddAgro(&illusion, agro->GetAgro(hero));
  }
}

}  // namespace skills
