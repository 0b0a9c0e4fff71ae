/*
 * Builds and runs a thrown pick-up. The thrower component flies it, the landed event arms its
 * collider and starts its lifetime, and either the owner's touch or the end of that time returns
 * it to the pool. OnLanded switches on the landed flag, collider, sound and countdown, and
 * StopLying switches them off, so a reused sphere begins its next flight inert.
 */
#include "src/dungeon/objects/EnergySphere.h"

#include <any>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/attackobjects/MultiRayController.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace dungeon {

namespace {
constexpr float kSpherePickUpRadius = 0.8f;
// A short lob, 2 units above the straight line at mid-flight.
constexpr float kFlightTime = 0.6f;
constexpr float kArcHeight = 2.0f;
constexpr const char* kSphereEffects[] = {"EnergySphereHeal", "EnergySphereMana"};
}  // namespace

void EnergySphere::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &EnergySphere::OnDespawned); }

void EnergySphere::Build(engine::GameObject& go) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  auto& volume = go.AddComponent<engine::SphereCollider>();
  volume.set_radius(kSpherePickUpRadius);
  volume.set_isTrigger(true);
  engine::GameObject& core = engine::GameObject::Create("Core", &go.transform());
  core.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.8f),
                                             engine::Color{0.35f, 0.9f, 1.0f}, engine::Vector3(0, 0.5f, 0));
  engine::GameObject& glow = engine::GameObject::Create("Glow", &go.transform());
  glow.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder, engine::Vector3(1.4f, 0.04f, 1.4f),
                                             engine::Color{0.2f, 0.55f, 0.95f}, engine::Vector3(0, 0.08f, 0));
  auto& thrower = go.AddComponent<skills::ThrowingObjectController>();
  skills::ThrowingObjectController::Flight flight;
  flight.useTime = true;
  flight.flightTime = kFlightTime;
  // 4s(1 - s): 0 at both ends, 1 at the middle.
  flight.yCurve = engine::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
  // The height divided by the flight time, 2 / 0.6 or about 3.33, so the value follows when either
  // constant changes.
  flight.yCurveIntencity = kArcHeight / kFlightTime;
  thrower.SetFlight(std::move(flight));
  std::vector<const effects::GameEffect*> given;
  for (const char* name : kSphereEffects) {
    // A missing effect is logged and left out, so the list holds no null; PickUp relies on this,
    // as it calls each effect without a test.
    if (const effects::GameEffect* effect = effects::GameEffects::Get().Find(name)) {
      given.push_back(effect);
    } else {
      engine::Log::Error(std::string("EnergySphere: no effect ") + name);
    }
  }
  // Added last because Setup takes the thrower and the collider made above.
  go.AddComponent<EnergySphere>().Setup({&thrower, &volume}, std::move(given), kRayTemplate);
}

void EnergySphere::BuildRay(engine::GameObject& go) {
  engine::GameObject& beam = engine::GameObject::Create("Beam", &go.transform());
  beam.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.15f, 0.15f, 1.0f),
                                             engine::Color{0.6f, 0.85f, 1.0f});
  go.AddComponent<skills::MultiRayController>();
}

void EnergySphere::Setup(const Links& links, std::vector<const effects::GameEffect*> effects, std::string ray) {
  throwingObjectController_ = links.throwingObjectController;
  sphereCollider_ = links.sphereCollider;
  effects_ = std::move(effects);
  ray_ = std::move(ray);
  // Off until landing, so a sphere in flight cannot be picked up.
  if (sphereCollider_) sphereCollider_->set_enabled(false);
}

void EnergySphere::Start() {
  // An id of 0 means not subscribed, which keeps a second Start from adding a second listener. The
  // lambda holds a bare this, so OnDestroy has to unsubscribe it; a despawn leaves it in place for
  // the next throw.
  if (throwingObjectController_ && landedListener_ == 0) {
    landedListener_ = throwingObjectController_->onLanded().Subscribe([this] { OnLanded(); });
  }
}

void EnergySphere::OnLanded() {
  isLanded_ = true;
  if (sphereCollider_) sphereCollider_->set_enabled(true);
  if (engine::AudioManager::Exists()) sound_ = engine::AudioManager::Get().Play(soundName_, &transform());
  // A countdown left from an earlier landing would despawn the sphere too soon, so it is replaced
  // by a fresh one.
  if (lifeTimeRoutine_) StopCoroutine(lifeTimeRoutine_);
  lifeTimeRoutine_ = StartCoroutine(LifeTime());
}

engine::Routine EnergySphere::LifeTime() {
  co_await engine::WaitForSeconds{lifeTime_};
  // Cleared before Despawn, so that when the despawn leads to StopLying, it finds no handle and
  // does not try to stop the very coroutine it is running in.
  lifeTimeRoutine_ = {};
  core::PoolsManager::Despawn(&gameObject());
}

void EnergySphere::OnTriggerEnter(engine::Collider& other) {
  if (!isLanded_ || !throwingObjectController_) return;
  engine::GameObject& entered = other.gameObject();
  if (entered.layer() != engine::PhysicsLayers::Player || entered.tag() != "Player") return;
  // Compared by object identity, so another player's hero leaves the sphere lying; with no owner
  // nothing matches.
  if (&entered != throwingObjectController_->owner()) return;
  // Has to precede Despawn, because it reads the owner from the thrower and casts the ray from the
  // sphere's position.
  PickUp();
  core::PoolsManager::Despawn(&gameObject());
}

void EnergySphere::PickUp() {
  engine::GameObject* owner = throwingObjectController_ ? throwingObjectController_->owner() : nullptr;
  if (!owner) return;
  for (const effects::GameEffect* effect : effects_) effect->Apply(*owner, nullptr, nullptr, std::any());
  CastLightning();
}

void EnergySphere::CastLightning() {
  const engine::Vector3 start = transform().position() + engine::Vector3(0, kRayHeight, 0);
  player::MobHealth* mob = mobs::RoomMobsManager::Get().GetNearestMob(start, nullptr);
  // The effects have been applied by now, so with no mob the pick-up still counts and just sends
  // no ray.
  if (!mob) return;
  engine::Vector3 end = mob->transform().position();
  // Raised or lowered to the start height so the ray runs level: a sphere at y 0 and a mob at y
  // 0.4 give a ray from y 1.5 to y 1.5.
  end.y = start.y;
  engine::GameObject* owner = throwingObjectController_->owner();
  const auto* ownerView = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  const engine::Vector3 flat(end.x - start.x, 0, end.z - start.z);
  engine::GameObject* ray = realtime::RealtimeClient::Get().Instantiate(ray_, start, engine::Quat::LookRotation(flat));
  auto* controller = ray ? ray->GetComponent<skills::MultiRayController>() : nullptr;
  // An owner without a network view is sent as id 0.
  if (controller) controller->SetRayParamsNetAndRun(end, ownerView ? ownerView->viewID() : 0);
}

// Each step tests its own handle or sets a fixed state, so a repeated call, as when OnDestroy
// follows a despawn, changes nothing.
void EnergySphere::StopLying() {
  isLanded_ = false;
  if (lifeTimeRoutine_) {
    StopCoroutine(lifeTimeRoutine_);
    lifeTimeRoutine_ = {};
  }
  if (sphereCollider_) sphereCollider_->set_enabled(false);
  if (engine::PlayingSound* sound = sound_.get()) sound->Stop();
  sound_ = nullptr;
}

void EnergySphere::OnDespawned() { StopLying(); }

void EnergySphere::OnDestroy() {
  if (throwingObjectController_ && landedListener_ != 0) throwingObjectController_->onLanded().Unsubscribe(landedListener_);
  landedListener_ = 0;
  StopLying();
}

}  // namespace dungeon
