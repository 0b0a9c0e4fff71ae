/*
 * Carries out a boss's run as one networked cast. StartRun checks the caster on the master, draws
 * and packs the route and sends it; each receiver's StartRunRPC unpacks it and starts the Run
 * coroutine, which moves the transform frame by frame and, on the master, throws bombs. The
 * route's end, death, despawn and a refused start all lead to Finish, which turns the position
 * stream back on and calls the completion callback. Only StartRun stores a callback and targets,
 * so elsewhere Finish merely cleans up.
 */
#include "src/mobskills/MobRunAndCastBombs.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobCastParabolicProjectiles.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobskills {

namespace {
// Doubles as the label under which UnpackPoints logs malformed lists.
constexpr const char* kRunCall = "StartRunRPC";
}  // namespace

void MobRunAndCastBombs::BindMethods(engine::MethodTable& t) {
  t.Rpc(kRunCall, &MobRunAndCastBombs::StartRunRPC, engine::Sender::Master());
  t.Method("OnDespawned", &MobRunAndCastBombs::OnDespawned);
}

void MobRunAndCastBombs::Awake() {
  mobHealth_ = GetComponent<player::MobHealth>();
  if (player::MobHealth* health = mobHealth_.get()) {
    // The handler captures this, so the subscription must not outlive the component; OnDestroy
    // removes it by the stored id.
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { Finish(); });
  }
}

void MobRunAndCastBombs::OnDestroy() {
  if (player::MobHealth* health = mobHealth_.get()) health->onDie.Unsubscribe(dieListener_);
}

// Also reached with no run under way: Finish then stops nothing and has no callback to call.
void MobRunAndCastBombs::OnDespawned() { Finish(); }

std::vector<engine::Vector3> MobRunAndCastBombs::RunPath(engine::Vector3 start, engine::Vector3 center, float radius,
                                                         float length) {
  std::vector<engine::Vector3> points;
  // No square to draw in: every leg after the first would be empty and the run endless.
  if (!(radius > 0)) {
    // The single leg goes to the center whatever its distance, so length isn't respected here. The
    // negated test above sends a NaN radius this way too.
    if (length > 0) points.emplace_back(center.x, start.y, center.z);
    return points;
  }
  engine::Vector3 previous = start;
  // With length 10 and legs of 4, 5 and 3, the budget falls to 6, 1 and -2: three points, 12 units
  // in all. A length of zero or less gives no points.
  for (float budget = length; budget > 0;) {
    const engine::Vector3 point(center.x + engine::Random::Range(-radius, radius), start.y,
                                center.z + engine::Random::Range(-radius, radius));
    points.push_back(point);
    budget -= glm::distance(point, previous);
    previous = point;
  }
  return points;
}

void MobRunAndCastBombs::StartRun(std::function<void()> onFinish) {
  // Stored ahead of the checks, so that a refused start still reports back through Finish.
  onFinish_ = std::move(onFinish);
  const player::MobHealth* health = mobHealth_.get();
  // Only a boss has an arena to run round; the task is not left waiting.
  if (!health || !health->isBoss()) {
    Finish();
    return;
  }
  BossSpawner* spawner = BossSpawner::GetBossSpawner(transform().position());
  auto* view = GetComponent<realtime::NetworkView>();
  if (!spawner || !view) {
    Finish();
    return;
  }
  targets_.clear();
  // The list is taken once per run: a hero who appears later isn't a target until the next one.
  for (engine::GameObject* hero : spawner->GetAllNotDeadHeroes()) targets_.emplace_back(hero);
  const std::vector<engine::Vector3> points =
      RunPath(transform().position(), spawner->GetCenterPointPosition(), values_.radius, values_.runTime * values_.speed);
  std::vector<std::int32_t> x, z;
  x.reserve(points.size());
  z.reserve(points.size());
  for (const engine::Vector3& p : points) {
    x.push_back(MobSkillCast::Pack(p.x));
    z.push_back(MobSkillCast::Pack(p.z));
  }
  // The master's own run starts through this call as well, so it follows the same rounded points
  // as the other clients.
  view->RPC<&MobRunAndCastBombs::StartRunRPC>(realtime::RpcTarget::All, x, z);
}

void MobRunAndCastBombs::StartRunRPC(const std::vector<std::int32_t>& xPositions,
                                     const std::vector<std::int32_t>& zPositions) {
  // The call carries no height, so each client keeps its own copy's current one.
  std::vector<engine::Vector3> points = MobSkillCast::UnpackPoints(xPositions, zPositions, transform().position().y, kRunCall);
  // Stopped directly and not through Finish, which on the master would use up the callback and
  // targets StartRun has just stored for the new run.
  if (running_) StopCoroutine(running_);
  running_ = StartCoroutine(Run(std::move(points)));
}

engine::Routine MobRunAndCastBombs::Run(std::vector<engine::Vector3> points) {
  SetSynchronized(false);
  SetRunAnimation(kRunAnimationSpeed);
  // Read once, so the role a client has at the start decides whether it throws during this run.
  const bool master = realtime::RealtimeClient::Get().isMasterClient();
  // Zero makes the first bomb due on the first frame of movement.
  float nextThrow = 0;
  for (const engine::Vector3& point : points) {
    // Measured from where the boss really stands and not from the previous point, so one leg's
    // overshoot doesn't add up over the route.
    const engine::Vector3 to = point - transform().position();
    const float length = glm::length(to);
    // Already on the point: the division below would have no valid direction.
    if (length <= 0) continue;
    const engine::Vector3 direction = to / length;
    const engine::Vector3 flat(direction.x, 0, direction.z);
    // Only the horizontal part turns the boss, which keeps it upright; a purely vertical leg
    // leaves no heading to look along and keeps the old one.
    if (glm::dot(flat, flat) > 0) transform().set_rotation(engine::Quat::LookRotation(flat));
    for (float remaining = length; remaining > 0;) {
      if (master && engine::Time::time() >= nextThrow) {
        ThrowBombs();
        nextThrow = engine::Time::time() + values_.castDelay;
      }
      const engine::Vector3 step = direction * values_.speed * engine::Time::deltaTime();
      transform().set_position(transform().position() + step);
      // Counts down the distance moved, so a leg ends at most one frame's step past its point.
      remaining -= glm::length(step);
      co_await engine::NextFrame{};
    }
  }
  // Cleared first, so that Finish doesn't try to stop the very coroutine that is calling it.
  running_ = {};
  Finish();
}

void MobRunAndCastBombs::ThrowBombs() {
  auto* bombs = GetComponent<MobCastParabolicProjectiles>();
  if (!bombs) return;
  // Heroes gone since the run began are passed over.
  std::erase_if(targets_, [](const engine::Ref<engine::GameObject>& hero) { return !hero.get(); });
  if (targets_.empty()) return;
  // The upper bound is exclusive: three targets give 0 to 2. An empty list has to be turned away
  // before this.
  const int pick = engine::Random::Range(0, static_cast<int>(targets_.size()));
  bombs->CastProjectiles(targets_[static_cast<std::size_t>(pick)].get());
}

// Can be called repeatedly: the callback is moved out on the first call, so a later one finds none
// and StartRun's task is told once.
void MobRunAndCastBombs::Finish() {
  if (running_) StopCoroutine(running_);
  running_ = {};
  SetRunAnimation(0);
  targets_.clear();
  // Cleared before the call: a task that casts again from its callback keeps its new one.
  std::function<void()> onFinish = std::move(onFinish_);
  onFinish_ = nullptr;
  // Comes before the callback, so a new run begun from inside it can pause the stream without this
  // line switching it on again.
  SetSynchronized(true);
  if (onFinish) onFinish();
}

void MobRunAndCastBombs::SetSynchronized(bool on) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->set_synchronizePosition(on);
}

void MobRunAndCastBombs::SetRunAnimation(float speed) {
  player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject());
  if (engine::Animator* a = animator ? animator->animator() : nullptr) a->SetFloat("Speed", speed);
}

}  // namespace mobskills
