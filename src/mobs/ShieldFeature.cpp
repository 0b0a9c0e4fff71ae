/*
 * Gives a mob a periodic shield that makes it immortal for a while. UpdateState runs the cooldown
 * and sends an RPC, and ActiveShieldFeature then raises the shield on each client that receives it
 * and starts the Disabling timer there. The end is not sent over the network: every client counts
 * down duration_ by itself. Lower removes only the visual, so its callers set the immortality
 * themselves.
 */
#include "src/mobs/ShieldFeature.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/MobHealth.h"

namespace mobs {

void ShieldFeature::BindMethods(engine::MethodTable& t) {
  t.Rpc("ActiveShieldFeature", &ShieldFeature::ActiveShieldFeature, engine::Sender::Owner());
}

void ShieldFeature::SetFeatureParams(const std::string& prefab, float duration, float cd) {
  prefab_ = prefab;
  duration_ = duration;
  cd_ = cd;
  // Starting at the full cooldown delays the first shield by cd.
  currentCd_ = cd;
}

MobFeature* ShieldFeature::UpdateState(MobFeature* activeFeature) {
  const auto* health = GetComponent<player::MobHealth>();
  if (!health || health->isDead()) return nullptr;
  if (!TickCooldown(currentCd_, activeFeature)) return nullptr;
  if (realtime::NetworkView* view = networkView()) view->RPC<&ShieldFeature::ActiveShieldFeature>(realtime::RpcTarget::All);
  // Returns null even after raising the shield, so this feature never names itself as the active
  // one.
  return nullptr;
}

void ShieldFeature::ActiveShieldFeature() {
  // The cooldown restarts on every receiving client, not just on the sender.
  currentCd_ = cd_;
  if (auto* health = GetComponent<player::MobHealth>()) health->SetImmortal(true);
  // Puts away a shield still up from an earlier activation, since shield_ can track only one.
  Lower();
  if (engine::GameObject* shield = core::PoolsManager::Inst(prefab_, transform().position() + engine::Vector3(0, 1.5f, 0),
                                                           engine::Quaternion(1, 0, 0, 0))) {
    shield->transform().SetParent(&transform());
    shield->transform().set_localPosition(engine::Vector3(0));
    shield->transform().set_localScale(engine::Vector3(1));
    shield_ = shield;
  }
  // A fresh timer gives the full time again: with duration_ 5, a second activation after 3 seconds
  // ends at 8. The old timer left running would end it at 5.
  if (disabling_) StopCoroutine(disabling_);
  disabling_ = StartCoroutine(Disabling());
}

engine::Routine ShieldFeature::Disabling() {
  for (float left = duration_; left > 0; left -= engine::Time::deltaTime()) co_await engine::NextFrame{};
  disabling_ = {};
  if (auto* health = GetComponent<player::MobHealth>()) health->SetImmortal(false);
  Lower();
}

void ShieldFeature::Lower() {
  engine::GameObject* shield = shield_.get();
  // The ref is cleared before the early return, so calling this without a shield, or twice, is
  // harmless.
  shield_ = nullptr;
  if (!shield) return;
  // Detached first, so the pooled object does not stay under the mob.
  shield->transform().SetParent(nullptr);
  core::PoolsManager::Despawn(shield);
}

void ShieldFeature::Stop() {
  // Without this the timer would go on and lift an immortality set after the stop.
  if (disabling_) StopCoroutine(disabling_);
  disabling_ = {};
  Lower();
  if (auto* health = GetComponent<player::MobHealth>()) health->SetImmortal(false);
}

}  // namespace mobs
