/*
 * Announces the cast through a global event and leaves the pets' reaction to that event's
 * listeners. Cast, on the client that decides for the hero, publishes the event, spends the mana,
 * and sends an RPC that has each client show the visual through SpawnFx.
 */
#include "src/skills/summon/DruidImprovePetsSkill.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/core/data/SummonSkillDescriptions.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/player/voice/HeroVoice.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/core/SkillController.h"

namespace skills {

void DruidImprovePetsSkill::BindMethods(engine::MethodTable& t) {
  // Sent on the hero's view by the client deciding for it: its owner, the master for a bot.
  t.Rpc("SpawnFx", &DruidImprovePetsSkill::SpawnFx, engine::Sender::Owner());
}

void DruidImprovePetsSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<DruidImprovePetsSkillDescription>(description, "DruidImprovePetsSkill");
}

void DruidImprovePetsSkill::Cast() {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  engine::GameObject* hero = playerGo();
  // Published on this client alone; the RPC below carries nothing but the visual, so other clients
  // do not raise the event from it.
  core::GlobalEventManager::Get().GetEvent<core::DruidUseImprovePetSkillEvent>().Publish();
  if (auto* skills = hero->GetComponent<SkillController>()) skills->ReduceMana(static_cast<std::int32_t>(myDescription_->spellSlot));
  view->RPC<&DruidImprovePetsSkill::SpawnFx>(realtime::RpcTarget::All);
  if (auto* voice = hero->GetComponent<player::HeroVoice>()) voice->PlaySkillSound(myDescription_, true);
}

void DruidImprovePetsSkill::SpawnFx() {
  const engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  // The place is read when the message is handled, so each client puts the visual where its own
  // copy of the hero stands.
  AreaSkillRules::SpawnFx(myDescription_->fx, hero->transform().position(), hero->transform().rotation(), kFxSeconds);
}

}  // namespace skills
