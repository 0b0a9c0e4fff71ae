/*
 * Common ground for mob features: cached components, a cooldown that lets only the master act, a
 * distance check on the hero the behaviour tree is chasing, damage per zone tick, and random
 * points around the mob. Those points are packed into integers by PointsAroundMob and turned back
 * into positions by Unpacked, which puts the fixed height back.
 */
#include "src/mobs/MobFeature.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/SharedVariableOf.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/mobai/points/NavPoints.h"
#include "src/mobs/MobController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameModeController.h"
#include "src/skills/projectiles/PackedFloat.h"

namespace mobs {

namespace {
// The trees keep the hero a mob chases in this variable.
constexpr const char* kTargetVariable = "target";
}  // namespace

void MobFeature::Run() {
  networkView_ = gameObject().GetComponent<realtime::NetworkView>();
  mobController_ = gameObject().GetComponent<MobController>();
}

MobFeature* MobFeature::UpdateState(MobFeature*) { return nullptr; }

engine::Vector3 MobFeature::GetNearestPoint(engine::Vector3 point) { return mobai::NavPoints::Correct(point); }

int MobFeature::CurrentWorldNumber() { return backend::NetworkPrefs::GetInt("CurrentLevelNumber", 0); }

// The time is taken off on every client and even while another feature runs, so the value may sink
// well below zero and the feature is ready as soon as the other conditions hold. Nothing is reset
// here: the caller must set currentCd again after acting.
bool MobFeature::TickCooldown(float& currentCd, const MobFeature* activeFeature) {
  currentCd -= engine::Time::deltaTime();
  return currentCd <= 0 && !activeFeature && realtime::RealtimeClient::Get().isMasterClient();
}

engine::GameObject* MobFeature::TargetWithin(float distance) const {
  const auto* tree = GetComponent<engine::bt::BehaviourTree>();
  // The cast gives null both for a missing variable and for one of another type, so either case
  // ends as "no target".
  const auto* variable = tree ? dynamic_cast<const engine::bt::SharedVariableOf<engine::Ref<engine::GameObject>>*>(
                                    tree->GetVariable(kTargetVariable))
                              : nullptr;
  engine::GameObject* target = variable ? variable->value.get() : nullptr;
  // A target at exactly the given distance still counts as within it.
  if (!target || glm::distance(target->transform().position(), transform().position()) > distance) return nullptr;
  return target;
}

int MobFeature::ZoneTickDamage(int damage, float duration, float damageDelay) {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode != run::GameModeType::expedition && mode != run::GameModeType::trials) return damage;
  const int ticks = damageDelay > 0 ? static_cast<int>(duration / damageDelay) : 0;
  const int full = player::PlayerParams::GetMobDefaultDamage(damage);
  // With a delay of zero or less, or one longer than the duration, there are no ticks to divide
  // by, and the full amount is returned.
  return ticks > 0 ? full / ticks : full;
}

// Picks each point in a square of kAroundMob to either side of the mob and corrects it before
// packing. Receivers thus get finished points and need no random numbers of their own.
MobFeature::PackedPoints MobFeature::PointsAroundMob(int count) const {
  const engine::Vector3 at = transform().position();
  PackedPoints points;
  for (int i = 0; i < count; ++i) {
    const float dx = engine::Random::Range(-kAroundMob, kAroundMob);
    const float dz = engine::Random::Range(-kAroundMob, kAroundMob);
    const engine::Vector3 point = GetNearestPoint(engine::Vector3(at.x + dx, 0.25f, at.z + dz));
    points.x.push_back(skills::PackFloat(point.x));
    points.z.push_back(skills::PackFloat(point.z));
  }
  return points;
}

std::vector<engine::Vector3> MobFeature::Unpacked(const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& z) {
  if (x.size() != z.size()) {
    engine::Log::Error("Feature call with " + std::to_string(x.size()) + " x and " + std::to_string(z.size()) +
                       " z coordinates; the extra ones are dropped");
  }
  std::vector<engine::Vector3> points;
  // Coordinates are paired by index up to the shorter list, so lists of unequal length are never
  // read past their end.
  for (std::size_t i = 0; i < std::min(x.size(), z.size()); ++i) points.push_back(Unpacked(x[i], z[i]));
  return points;
}

void MobFeature::LogNotAttack(const std::string& templateName) {
  engine::Log::Error("Feature template \"" + templateName + "\" makes no attack object of its kind; nothing is spawned");
}

engine::Vector3 MobFeature::Unpacked(std::int32_t x, std::int32_t z) {
  return engine::Vector3(skills::UnpackFloat(x), 0.25f, skills::UnpackFloat(z));
}

}  // namespace mobs
