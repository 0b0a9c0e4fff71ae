/*
 * Keeps a hero's list of projectile effects and brings the other clients' lists in line with the
 * deciding client's. An addition there is sent by name through SetEffects; a client that does not
 * decide starts empty and asks with AskForEffects, which is answered with the whole list. Names
 * travel instead of pointers, and each receiver looks them up in its own GameEffectsList.
 */
#include "src/player/hero/ProjectileEffects.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffectsList.h"

namespace player {

namespace {

// Empty entries in the list are skipped, and the first effect with the name wins.
const effects::GameEffect* NamedHitEffect(const std::string& name) {
  for (const effects::GameEffect* effect : core::GameEffectsList::Get().list) {
    if (effect && effect->name == name) return effect;
  }
  return nullptr;
}

}  // namespace

void ProjectileEffects::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetEffects", &ProjectileEffects::SetEffects, engine::Sender::Owner());
  // Any client that joins asks; only the deciding client answers, with what it holds.
  t.Rpc("AskForEffects", &ProjectileEffects::AskForEffects, engine::Sender::Anyone());
}

bool ProjectileEffects::Decides() const {
  if (bots::BotsController::IsBot(&gameObject())) return realtime::RealtimeClient::Get().isMasterClient();
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

// Compares addresses, not names: an effect counts as present only when it is the same object.
bool ProjectileEffects::Has(const effects::GameEffect& effect) const {
  return std::find(effects_.begin(), effects_.end(), &effect) != effects_.end();
}

// The list is cleared first, so effects from an earlier use of the object don't carry over.
void ProjectileEffects::OnPhotonInstantiate(const realtime::MessageInfo&) {
  effects_.clear();
  if (!Decides()) {
    StartCoroutine(AskNextFrame());
    return;
  }
  if (startEffect_) AddEffect(*startEffect_);
}

// Sent to all because the asker need not know who decides: the others, and the asker itself, drop
// the request in AskForEffects.
engine::Routine ProjectileEffects::AskNextFrame() {
  co_await engine::NextFrame{};
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&ProjectileEffects::AskForEffects>(realtime::RpcTarget::All);
}

void ProjectileEffects::AddEffect(const effects::GameEffect& effect) {
  if (Has(effect)) return;
  effects_.push_back(&effect);
  if (!Decides()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&ProjectileEffects::SetEffects>(realtime::RpcTarget::Others, engine::ValueArray{effect.name});
  }
}

// Adds and never removes. It pushes straight into the list instead of calling AddEffect, so a
// received name is not sent out again.
void ProjectileEffects::SetEffects(const engine::ValueArray& names) {
  for (const engine::Value& value : names) {
    const std::string* name = value.as<std::string>();
    const effects::GameEffect* effect = name ? NamedHitEffect(*name) : nullptr;
    if (!effect) {
      engine::Log::Error("ProjectileEffects: no projectile hit effect named " + (name ? *name : std::string("(not a name)")));
      continue;
    }
    // An answer to one late joiner reaches the other clients too; those that already hold the
    // effect must not get it twice.
    if (!Has(*effect)) effects_.push_back(effect);
  }
}

void ProjectileEffects::AskForEffects() {
  if (!Decides() || effects_.empty()) return;
  engine::ValueArray names;
  for (const effects::GameEffect* effect : effects_) names.emplace_back(effect->name);
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&ProjectileEffects::SetEffects>(realtime::RpcTarget::Others, std::move(names));
  }
}

}  // namespace player
