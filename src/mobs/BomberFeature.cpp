/*
 * Runs a bomb volley as a coroutine on the client that calls UpdateState, while every client
 * spawns the bombs through a remote call. UpdateState picks all landing points up front, Casting
 * stuns the mob and sends one SpawnBombs per point, and SpawnBombs refills the cooldown that
 * UpdateState ticks. The casting_ handle marks a volley in progress, and both ways out of it must
 * clear the handle and the stun.
 */
#include "src/mobs/BomberFeature.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/FlyingBomb.h"
#include "src/skills/projectiles/PackedFloat.h"

namespace mobs {

void BomberFeature::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnBombs", &BomberFeature::SpawnBombs, engine::Sender::Owner());
}

void BomberFeature::SetFeatureParams(const std::string& prefab, float cd, int damage, int count, float distance,
    float castDelay, float radius) {
  prefab_ = prefab;
  cd_ = cd;
  damage_ = damage * (CurrentWorldNumber() + 1);
  count_ = count;
  distance_ = distance;
  castDelay_ = castDelay;
  radius_ = radius;
  currentCd_ = cd;
}

MobFeature* BomberFeature::UpdateState(MobFeature* activeFeature) {
  if (casting_) return this;
  if (!TickCooldown(currentCd_, activeFeature)) return nullptr;
  engine::GameObject* target = TargetWithin(distance_);
  if (!target) return nullptr;
  const engine::Vector3 at = target->transform().position();
  std::vector<engine::Vector3> points;
  for (int i = 0; i < count_; ++i) {
    // Each axis is drawn on its own, so points fill a square: with radius 3 a corner lies about
    // 4.2 away.
    const float dx = engine::Random::Range(-radius_, radius_);
    const float dz = engine::Random::Range(-radius_, radius_);
    points.push_back(GetNearestPoint(engine::Vector3(at.x + dx, 0.25f, at.z + dz)));
  }
  casting_ = StartCoroutine(Casting(std::move(points), player::PlayerParams::GetMobDefaultDamage(damage_)));
  return nullptr;
}

engine::Routine BomberFeature::Casting(std::vector<engine::Vector3> points, int damage) {
  auto* perks = GetComponent<player::PlayerPerks>();
  if (perks) perks->AddPerk(player::PerkType::feature_stun, 10, true);
  for (const engine::Vector3& point : points) {
    if (realtime::NetworkView* view = networkView()) {
      view->RPC<&BomberFeature::SpawnBombs>(realtime::RpcTarget::All, skills::PackFloat(point.x),
                                            skills::PackFloat(point.z), damage);
    }
    // The wait also follows the last bomb, so 3 bombs with a 0.5 s delay hold the mob for 1.5 s.
    co_await engine::WaitForSeconds{castDelay_};
  }
  if (perks) perks->RemovePerk(player::PerkType::feature_stun);
  casting_ = {};
}

void BomberFeature::Stop() {
  if (!casting_) return;
  StopCoroutine(casting_);
  casting_ = {};
  // A stopped coroutine never reaches its own RemovePerk, so without this the stun would outlast
  // the volley.
  if (auto* perks = GetComponent<player::PlayerPerks>()) perks->RemovePerk(player::PerkType::feature_stun);
}

void BomberFeature::SpawnBombs(std::int32_t x, std::int32_t z, std::int32_t damage) {
  // Each bomb refills the cooldown, which therefore counts from the last one thrown.
  currentCd_ = cd_;
  auto* bomb = SpawnAttack<skills::FlyingBomb>(prefab_, transform().position() + engine::Vector3(0, 1.5f, 0));
  if (!bomb) return;
  skills::FlyingBomb::Throw thrown;
  thrown.endPoint = Unpacked(x, z);
  thrown.damage = damage;
  bomb->Set(std::move(thrown), &gameObject());
  bomb->Run();
}

}  // namespace mobs
