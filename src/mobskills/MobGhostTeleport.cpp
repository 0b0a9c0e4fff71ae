/*
 * Runs a teleport in two halves joined by one remote call. StartTeleport keeps the finish
 * callback, picks a point and sends its packed x and z; StartGhostTeleport unpacks them on the
 * receiver and starts the Teleport coroutine, which fades out, moves and fades in. Hide switches
 * off what must rest meanwhile, and Reappear undoes it from whatever state the fade is in, so
 * death, despawn, destruction and a new teleport go through it. onFinish_ is set only where
 * StartTeleport ran, hence the checks before it is called.
 */
#include "src/mobskills/MobGhostTeleport.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/MobHealth.h"

namespace mobskills {

namespace {
constexpr const char* kGhostCall = "StartGhostTeleport";
}  // namespace

void MobGhostTeleport::BindMethods(engine::MethodTable& t) {
  t.Rpc(kGhostCall, &MobGhostTeleport::StartGhostTeleport, engine::Sender::Master());
  t.Method("OnDespawned", &MobGhostTeleport::OnDespawned);
}

void MobGhostTeleport::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = mobHealth_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) {
      Reappear();
      if (onFinish_) onFinish_();
    });
  }
}

void MobGhostTeleport::OnDestroy() {
  // The listener captures this, so it has to be gone before the component is.
  if (player::MobHealth* health = mobHealth_.get()) health->onDie.Unsubscribe(dieListener_);
  Reappear();
}

void MobGhostTeleport::OnDespawned() {
  Reappear();
  onFinish_ = nullptr;
}

engine::Vector3 MobGhostTeleport::Destination(engine::Vector3 center, const std::vector<engine::Vector3>& heroes,
                                              bool toCenter) const {
  const engine::Vector3 here = transform().position();
  if (toCenter) return engine::Vector3(center.x, here.y, center.z);
  const float r = values_.radius;
  const float clearance = kHeroClearance * kHeroClearance;
  // Spots are drawn from a square around the middle: middle x 10 and radius 5 give x from 5 to 15.
  // Squared distances are compared, 64 for a clearance of 8, so a hero 6 away on x and 5 on z (61)
  // rules the spot out.
  for (int i = 0; i < kTries; ++i) {
    const engine::Vector3 candidate(center.x + engine::Random::Range(-r, r), here.y, center.z + engine::Random::Range(-r, r));
    bool clear = true;
    for (const engine::Vector3& hero : heroes) {
      const engine::Vector3 d = hero - candidate;
      if (glm::dot(d, d) < clearance) {
        clear = false;
        break;
      }
    }
    if (clear) return candidate;
  }
  // No try was clear: the boss fades out and in where it stands, and the callback still comes.
  return here;
}

void MobGhostTeleport::StartTeleport(std::function<void()> onFinish, bool toCenter) {
  onFinish_ = std::move(onFinish);
  const player::MobHealth* health = mobHealth_.get();
  // Only a boss has an arena to go to; the task is not left waiting.
  if (!health || !health->isBoss()) {
    if (onFinish_) onFinish_();
    return;
  }
  BossSpawner* spawner = BossSpawner::GetBossSpawner(transform().position());
  auto* view = GetComponent<realtime::NetworkView>();
  if (!spawner || !view) {
    if (onFinish_) onFinish_();
    return;
  }
  std::vector<engine::Vector3> heroes;
  for (const engine::GameObject* hero : spawner->GetAllNotDeadHeroes()) heroes.push_back(hero->transform().position());
  const engine::Vector3 to = Destination(spawner->GetCenterPointPosition(), heroes, toCenter);
  view->RPC<&MobGhostTeleport::StartGhostTeleport>(realtime::RpcTarget::All, std::int32_t{MobSkillCast::Pack(to.x)},
                                                   std::int32_t{MobSkillCast::Pack(to.z)});
}

void MobGhostTeleport::StartGhostTeleport(std::int32_t xPos, std::int32_t zPos) {
  const engine::Vector3 to(MobSkillCast::UnpackReceived(xPos, kGhostCall), transform().position().y,
                           MobSkillCast::UnpackReceived(zPos, kGhostCall));
  // Ends a running teleport first: starting over while hidden would make Hide record the agent as
  // disabled and leave it off for good.
  Reappear();
  const player::MobHealth* health = mobHealth_.get();
  if (health && health->isDead()) return;
  teleport_ = StartCoroutine(Teleport(to));
}

engine::Routine MobGhostTeleport::Teleport(engine::Vector3 destination) {
  dissolve_.Begin(gameObject(), std::nullopt, kDissolveColor);
  Hide(true);
  float alpha = 0;
  while (alpha < 1) {
    dissolve_.Set(alpha);
    // A fadeSpeed of 2 takes about half a second each way.
    alpha += engine::Time::deltaTime() * values_.fadeSpeed;
    co_await engine::NextFrame{};
  }
  // The loop ends without showing its last value, so the full dissolve is set here, ahead of the
  // jump.
  dissolve_.Set(1);
  transform().set_position(destination);
  alpha = 1;
  while (alpha > 0) {
    dissolve_.Set(alpha);
    alpha -= engine::Time::deltaTime() * values_.fadeSpeed;
    co_await engine::NextFrame{};
  }
  // Emptied first so that Reappear does not stop the routine it is called from, which still has
  // the callback to run.
  teleport_ = {};
  Reappear();
  if (onFinish_) onFinish_();
}

// Unseen, the boss is moved by every client itself, so the position stream is held meanwhile.
void MobGhostTeleport::Hide(bool hidden) {
  hidden_ = hidden;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->set_synchronizePosition(!hidden);
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(!hidden);
  auto* agent = GetComponent<engine::NavMeshAgent>();
  if (!agent) return;
  if (hidden) {
    agentWasEnabled_ = agent->enabled();
    agent->set_enabled(false);
  } else if (agentWasEnabled_) {
    agent->set_enabled(true);
    agentWasEnabled_ = false;
  }
}

// Whole and solid again where it stands; nothing when no teleport ran.
void MobGhostTeleport::Reappear() {
  if (teleport_) StopCoroutine(teleport_);
  teleport_ = {};
  if (!hidden_) return;
  dissolve_.Restore();
  Hide(false);
}

}  // namespace mobskills
