/*
 * Shared helpers for skills that fire networked projectiles: launch points, damage inputs, pointer
 * targeting, and creating, finding and arming the projectile. A caster takes a point and a damage
 * value, calls Create and sends the resulting view id; a receiver passes that id to
 * FindProjectile, then calls Arm, adds its own settings and runs the projectile itself. The
 * helpers keep no state of their own, and most report a missing object as null, zero or a fallback
 * that the caller has to handle.
 */
#include "src/skills/volley/VolleyRules.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/hud/CursorController.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

namespace {
constexpr int kFloorLayer = 28;
constexpr float kCursorRayLength = 100.0f;
constexpr float kCursorTargetReach = 10.0f;
const engine::Vector3 kChestHeight(0, 1.4f, 0);
const engine::Vector3 kWallCheckRaise(0, 2, 0);
}  // namespace

// Without a PlayerController the cast starts at the hero's own position, with no height added.
engine::Vector3 VolleyRules::HandPoint(const engine::GameObject& hero) {
  const auto* controller = hero.GetComponent<player::PlayerController>();
  return controller ? controller->castPoint() : hero.transform().position();
}

engine::Vector3 VolleyRules::ChestPoint(const engine::GameObject& hero) { return hero.transform().position() + kChestHeight; }

engine::Vector3 VolleyRules::Raised(engine::Vector3 point) {
  // A chest at 1.4 on ground level becomes 1.5, while one at 4.4 is left alone. The limit is a
  // world height, not a height above the floor beneath.
  point.y = std::max(point.y, kMinLaunchHeight);
  return point;
}

engine::Vector3 VolleyRules::WallCheckPoint(const engine::GameObject& hero) { return hero.transform().position() + kWallCheckRaise; }

void VolleyRules::SpawnCastEffect(const std::string& effect, const engine::GameObject& hero) {
  AreaSkillRules::SpawnFx(effect, HandPoint(hero), hero.transform().rotation(), kCastEffectSeconds);
}

// Missing parameters count as zero power, so damage falls back to its base amount instead of
// failing.
float VolleyRules::SkillPower(const engine::GameObject& hero) {
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&hero);
  return params ? params->skillPower.GetValue() : 0.0f;
}

// Reads the current player of this client, not the hero a call is about, so use it on the casting
// side and send the result.
float VolleyRules::LocalSkillPower() {
  const engine::GameObject* local = run::GameManager::Get().GetCurrentPlayer();
  return local ? SkillPower(*local) : 0.0f;
}

bool VolleyRules::RollCritical(const engine::GameObject& hero) {
  const player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&hero);
  const int draw = engine::Random::Range(0, 100);
  // With a chance of 0.305, draws 0 to 30 are critical, 31 in 100. The strict comparison means a
  // chance of 0 never succeeds, and a chance of 1 always does.
  return params && static_cast<float>(draw) * 0.01f < params->critChance.GetValue();
}

float VolleyRules::CritMultiplier(const engine::GameObject& hero, float fallback) {
  const auto* perks = hero.GetComponent<player::PlayerPerks>();
  // The perk's value replaces the fallback and is not multiplied with it: a fallback of 2 and a
  // perk value of 2.5 give 2.5.
  return perks && perks->HavePerk(player::PerkType::mongoose) ? perks->GetPerkValue(player::PerkType::mongoose) : fallback;
}

engine::GameObject* VolleyRules::CursorTarget() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const hud::CursorController* cursor = hud::CursorController::Get();
  const engine::Ray ray = camera->ScreenPointToRay(cursor ? cursor->GetMousePosition() : engine::Vector3(0));
  engine::RaycastHit hit;
  // The pointer has to meet the floor layer first; a mob under the pointer with no floor behind it
  // within 100 gives no target.
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, kCursorRayLength, 1u << kFloorLayer)) return nullptr;
  // The search sphere sits 1 above the floor point, but distances below are measured from the
  // floor point itself.
  const engine::Vector3 centre = hit.point + engine::Vector3(0, 1, 0);
  engine::GameObject* nearest = nullptr;
  float best = 0;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, kCursorTargetReach, 1u << engine::PhysicsLayers::Mob)) {
    const float distance = glm::length(collider->transform().position() - hit.point);
    // The first collider sets best whatever its distance, so the starting 0 is never compared.
    // Later ones must be strictly nearer: distances of 4, 3 and 3 choose the second.
    if (!nearest || distance < best) {
      nearest = &collider->gameObject();
      best = distance;
    }
  }
  return nearest;
}

// The -1 is what FindTarget turns back into no target, so the two must keep the same marker.
std::int32_t VolleyRules::ViewIdOf(const engine::GameObject* object) {
  const auto* view = object ? object->GetComponent<realtime::NetworkView>() : nullptr;
  return view ? view->viewID() : -1;
}

realtime::NetworkView* VolleyRules::Create(const std::string& templateName, engine::Vector3 position, engine::Quaternion rotation,
                                           std::string_view skill) {
  engine::GameObject* made = realtime::RealtimeClient::Get().Instantiate(templateName, position, rotation);
  auto* view = made ? made->GetComponent<realtime::NetworkView>() : nullptr;
  if (!view || !made->GetComponent<Projectile>()) {
    engine::Log::Error(std::string(skill) + ": " + templateName + " makes no networked projectile");
    // The object was already instantiated through the realtime client, so one with a view but no
    // Projectile is destroyed through it as well.
    if (view) realtime::RealtimeClient::Get().Destroy(*view);
    return nullptr;
  }
  return view;
}

// The id comes from a call, and the projectile may be gone by the time it arrives. That is logged
// as a warning rather than an error, and callers must check for null.
Projectile* VolleyRules::FindProjectile(std::int32_t viewId, std::string_view skill) {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  auto* projectile = view ? view->GetComponent<Projectile>() : nullptr;
  if (!projectile) engine::Log::Warning(std::string(skill) + ": no projectile of view " + std::to_string(viewId) + "; skipped");
  return projectile;
}

engine::GameObject* VolleyRules::FindTarget(std::int32_t viewId) {
  if (viewId == -1) return nullptr;
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(viewId);
  return view ? &view->gameObject() : nullptr;
}

const CastProjectileSkillDescription* VolleyRules::ProjectileDescription(const std::string& name, std::string_view skill) {
  const CastProjectileSkillDescription* found = SkillDescriptions::Get().FindProjectile(name);
  if (!found) engine::Log::Error(std::string(skill) + ": no projectile skill " + name);
  return found;
}

// Leaves starting the flight to the caller, who must first set extras such as the critical flag,
// area damage or hit callback.
void VolleyRules::Arm(Projectile& projectile, realtime::NetworkView* heroView, engine::Vector3 startPosition, std::int32_t damage) {
  projectile.SetOwner(heroView);
  projectile.SetPlayerOwner(true);
  projectile.SetStartPosition(startPosition);
  projectile.SetHitDamage(damage);
  projectile.SetNonCritDamage(damage);
  // A null heroView is accepted: the owner is then set to null and no wall check point is given.
  if (heroView) projectile.SetCheckWallPoint(WallCheckPoint(heroView->gameObject()));
}

}  // namespace skills
