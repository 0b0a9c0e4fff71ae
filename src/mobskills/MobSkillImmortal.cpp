/*
 * Switches a mob's immortality for the whole room: SetImmortal picks one of two calls without
 * arguments and sends it to all clients, and both receivers end in Apply, which changes the mob's
 * health and its shield together.
 */
#include "src/mobskills/MobSkillImmortal.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

void MobSkillImmortal::BindMethods(engine::MethodTable& t) {
  // The tree's immortality task may run on any client.
  t.Rpc("SetMobImmortal", &MobSkillImmortal::SetMobImmortal, engine::Sender::Anyone());
  t.Rpc("SetMobNotImmortal", &MobSkillImmortal::SetMobNotImmortal, engine::Sender::Anyone());
}

void MobSkillImmortal::SetImmortal(bool isImmortal) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  if (isImmortal) {
    view->RPC<&MobSkillImmortal::SetMobImmortal>(realtime::RpcTarget::All);
  } else {
    view->RPC<&MobSkillImmortal::SetMobNotImmortal>(realtime::RpcTarget::All);
  }
}

void MobSkillImmortal::SetMobImmortal() { Apply(true); }
void MobSkillImmortal::SetMobNotImmortal() { Apply(false); }

// Health and shield are looked up separately, so a mob without a shield effect still turns
// immortal.
void MobSkillImmortal::Apply(bool immortal) {
  if (auto* health = GetComponent<player::MobHealth>()) health->SetImmortal(immortal);
  if (engine::GameObject* shield = shieldFx_.get()) shield->SetActive(immortal);
}

}  // namespace mobskills
