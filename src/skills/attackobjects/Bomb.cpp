/*
 * Times a networked bomb on its owning client and plays its blast on every client. The setters
 * supply caster, description and damage, then Run starts Life, which waits out the lifetime and
 * calls Detonate; that collects the view ids in reach and sends them through the ApplyEffect RPC.
 * Each receiver hides the model, plays effect and sound and hands the ids to Strike, after which
 * the owner schedules the networked removal. OnPhotonInstantiate wipes the per-use state, so the
 * setters have to come after it and before Run.
 */
#include "src/skills/attackobjects/Bomb.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/BombSkillDescriptions.h"
#include "src/core/data/GameEffect.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/Health.h"
#include "src/skills/area/AreaSkillRules.h"

namespace skills {

// Registered with the owner as sender, which matches Detonate: it is reached through Life, and Run
// starts Life only where the view is mine.
void Bomb::BindMethods(engine::MethodTable& t) { t.Rpc("ApplyEffect", &Bomb::ApplyEffect, engine::Sender::Owner()); }

void Bomb::SetTemplate(std::uint32_t layerMask, engine::GameObject* model, std::string sound) {
  layerMask_ = layerMask;
  model_ = engine::Ref<engine::GameObject>(model);
  sound_ = std::move(sound);
}

void Bomb::SetOwner(realtime::NetworkView* caster) { caster_ = engine::Ref<realtime::NetworkView>(caster); }

void Bomb::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // A bomb from the pool starts over.
  isRun_ = false;
  // A description left from the last use would let Run pass its check and time this bomb with the
  // old lifetime and radius.
  caster_ = {};
  description_ = nullptr;
  damage_ = 0;
  // ApplyEffect hid the model at the last blast, so a reused bomb has to show it again.
  if (engine::GameObject* model = model_.get()) model->SetActive(true);
  // The old sound is stopped before ticking_ is overwritten; once the handle is lost, nothing here
  // could stop it.
  StopTicking();
  if (!sound_.empty() && engine::AudioManager::Exists()) ticking_ = engine::AudioManager::Get().Play(sound_, &transform());
}

void Bomb::OnDisable() { StopTicking(); }

void Bomb::Run() {
  const auto* view = GetComponent<realtime::NetworkView>();
  // isRun_ turns a repeated call into a no-op, so one bomb doesn't get two countdowns.
  if (!view || !view->isMine() || isRun_) return;
  if (!description_) {
    engine::Log::Error("Bomb " + std::to_string(view->viewID()) + " runs without its description");
    return;
  }
  isRun_ = true;
  life_ = StartCoroutine(Life());
}

engine::Routine Bomb::Life() {
  // Double keeps the end precise in a long session: at 100000 s a float clock can only step by
  // about 0.008 s. The lifetime is read once, here.
  const double end = engine::Time::timeAsDouble() + static_cast<double>(description_->lifeTime);
  while (isRun_ && engine::Time::timeAsDouble() < end) co_await engine::NextFrame{};
  Detonate();
}

void Bomb::Detonate() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !description_) return;
  engine::Physics::OverlapSphere(transform().position(), description_->explodeRadius, hits_, layerMask_);
  targets_.clear();
  for (const engine::Collider* hit : hits_) {
    const auto* target = hit ? hit->gameObject().GetComponentInParent<realtime::NetworkView>() : nullptr;
    // A target with several colliders turns up once per collider, so ids 7, 7, 9 become 7, 9 and
    // nobody is struck twice by one blast.
    if (!target || std::find(targets_.begin(), targets_.end(), target->viewID()) != targets_.end()) continue;
    targets_.push_back(target->viewID());
  }
  const realtime::NetworkView* caster = caster_.get();
  // Sent even when targets_ is empty, because the same call plays the blast and starts the
  // removal. A caster that is gone travels as 0.
  view->RPC<&Bomb::ApplyEffect>(realtime::RpcTarget::All, targets_, caster ? caster->viewID() : 0);
}

void Bomb::ApplyEffect(const std::vector<std::int32_t>& targets, std::int32_t casterViewId) {
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
  StopTicking();
  if (const BombSkillDescription* description = description_) {
    engine::GameObject* fx = description->fx.empty() ? nullptr
                                                     : core::PoolsManager::Inst(description->fx, transform().position(), transform().rotation());
    if (fx) core::PoolsManager::Despawn(fx, kFxSeconds);
    if (!description->detonateSound.empty() && engine::AudioManager::Exists()) {
      // Without a spawned effect the sound is placed on the bomb itself, which stays in the world
      // until DestroyLater ends.
      engine::AudioManager::Get().Play(description->detonateSound, fx ? &fx->transform() : &transform());
    }
    Strike(*description, targets, casterViewId);
  } else {
    engine::Log::Error("Bomb: a blast before the bomb was set up; it hurts nothing");
  }
  const auto* view = GetComponent<realtime::NetworkView>();
  // From here on it is the owner's work; the other clients are done once they have played the
  // blast.
  if (!view || !view->isMine()) return;
  isRun_ = false;
  StopCoroutine(life_);
  StartCoroutine(DestroyLater());
}

// Two sources name the caster: the effect is credited to the view id carried by the message, the
// damage to the caster_ set on this client. Either may be null, and without caster_ the damage
// goes out under player id -1.
void Bomb::Strike(const BombSkillDescription& description, const std::vector<std::int32_t>& targets,
                  std::int32_t casterViewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* named = client.FindView(casterViewId);
  engine::GameObject* effectOwner = named ? &named->gameObject() : nullptr;
  realtime::NetworkView* caster = caster_.get();
  engine::GameObject* damager = caster ? &caster->gameObject() : nullptr;
  const std::int32_t playerId = caster ? caster->ownerActorNr() : -1;
  // A bomb facing (0, 0, 1) pushes with (0, 5000, 8000): forward along its facing and always
  // somewhat up.
  const engine::Vector3 force = transform().forward() * 8000.0f + engine::Vector3(0, 5000.0f, 0);
  const effects::GameEffect* effect = AreaSkillRules::Effect(description.effect, "Bomb");
  for (std::int32_t id : targets) {
    realtime::NetworkView* target = client.FindView(id);
    // A target may have left between the owner's search and this call; it is logged and skipped so
    // the rest are still struck.
    if (!target) {
      engine::Log::Error("Bomb: no object of view " + std::to_string(id) + " to blast");
      continue;
    }
    player::Health* health = player::Health::GetHealth(&target->gameObject());
    if (!health) continue;
    // Applied before the damage and also when damage_ is 0, so a bomb can carry an effect alone.
    if (effect) effect->Apply(target->gameObject(), nullptr, effectOwner, {});
    if (damage_ > 0) health->Damage(damage_, playerId, damager, force, false, false, nullptr);
  }
}

engine::Routine Bomb::DestroyLater() {
  co_await engine::WaitForSeconds{kDestroyDelay};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void Bomb::StopTicking() {
  if (engine::PlayingSound* sound = ticking_.get(); sound && sound->isPlaying()) sound->Stop();
  ticking_ = {};
}

}  // namespace skills
