/*
 * Runs a summoned turret that hovers by its owner, turns to the nearest mob and fires at it.
 * SetOwner and Run go out as RPCs; from then on each client moves and aims its own copy in
 * LateUpdate, while only the defender's owning client decides on shots, in CastProjectile. A shot
 * is instantiated over the network first and then set up on every client by
 * CastDefenderProjectileRPC. The event handlers added in OnPhotonInstantiate re-parent, hide or
 * destroy the defender at scene changes, map teleports and the end of the game.
 */
#include "src/effects/defender/MagicDefender.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/build/BuildEvents.h"
#include "src/hud/MapEvents.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/skills/projectiles/Projectile.h"

namespace effects {

namespace {
// The first letter is the Cyrillic U+0421, so the name does not equal one typed with a Latin C.
constexpr const char* kDefenderHubScene = "\u0421itadel";
const engine::Vector3 kDefenderUp(0, 1, 0);
constexpr engine::Color kDefenderStone{0.42f, 0.4f, 0.55f};
constexpr engine::Color kDefenderGlow{0.65f, 0.45f, 1.0f, 0.9f};
}  // namespace

void MagicDefender::RegisterTemplate() {
  using Shape = engine::MeshShape::Shape;
  engine::TemplateRegistry::Get().Register(kTemplate, [](engine::GameObject& go) {
    // Nothing hits it: it stands among the effects.
    go.set_layer(engine::PhysicsLayers::Fx);
    go.AddComponent<engine::MeshShape>().Set(Shape::Box, engine::Vector3(0.55f, 0.8f, 0.55f), kDefenderStone);
    engine::GameObject& ring = engine::GameObject::Create("Ring", &go.transform());
    ring.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(1.1f, 0.08f, 1.1f), kDefenderStone,
                                               engine::Vector3(0, -0.2f, 0));
    engine::GameObject& firePoint = engine::GameObject::Create("FirePoint", &go.transform());
    firePoint.transform().set_localPosition(engine::Vector3(0, 0.15f, 0.45f));
    firePoint.AddComponent<engine::MeshShape>().Set(Shape::Sphere, engine::Vector3(0.3f), kDefenderGlow);
    // Hidden until LateUpdate finds the defender at work; GetFirePoint reads its position either
    // way.
    firePoint.SetActive(false);
    go.AddComponent<MagicDefender>().SetTemplate(Authored{}, &firePoint);
  });
}

void MagicDefender::BindMethods(engine::MethodTable& t) {
  // The summon's owner decides who it guards, when it works, when it parks and what it fires.
  t.Rpc("SetOwnerRPC", &MagicDefender::SetOwnerRPC, engine::Sender::Owner());
  t.Rpc("RunDefenderRPC", &MagicDefender::RunDefenderRPC, engine::Sender::Owner());
  t.Rpc("Hide", &MagicDefender::Hide, engine::Sender::Owner());
  t.Rpc("Show", &MagicDefender::Show, engine::Sender::Owner());
  t.Rpc("CastDefenderProjectileRPC", &MagicDefender::CastDefenderProjectileRPC, engine::Sender::Owner());
  // Every client holding the defender sends these for itself; both are idempotent.
  t.Rpc("SetOwnerParent", &MagicDefender::SetOwnerParent, engine::Sender::Anyone());
  t.Rpc("SetNullParent", &MagicDefender::SetNullParent, engine::Sender::Anyone());
}

void MagicDefender::SetTemplate(const Authored& authored, engine::GameObject* firePoint) {
  authored_ = authored;
  firePoint_ = firePoint;
}

void MagicDefender::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isActive_ = false;
  isTeleport_ = false;
  // Drawn locally and not sent, so each client has offsets of its own.
  rotationSpeedOffset_ = engine::Random::Range(-5.0f, 5.0f);
  lerpSpeedOffset_ = engine::Random::Range(-0.02f, 0.02f);
  curAngle_ = 0;
  lastAttackTime_ = 0;
  transform().set_rotation(engine::Quat::identity());
  SetFirstAttackDelay();
  // Cleared before subscribing, so a repeated instantiation of the same object does not handle
  // each event twice.
  subs_.Clear();
  subs_.Add<core::SceneChangeEvent>(this, &MagicDefender::OnSceneChange);
  subs_.Add<core::ReturnToCitadelEvent>(this, &MagicDefender::OnLeaveScene);
  subs_.Add<core::HeroEnterLevelEvent>(this, &MagicDefender::OnLeaveScene);
  subs_.Add<core::EndGameEvent>(this, &MagicDefender::OnEndGame);
  if (IsMine()) subs_.Add<core::PlayerMapTelportEvent>(this, &MagicDefender::OnMapTeleport);
}

void MagicDefender::OnDestroy() { subs_.Clear(); }

bool MagicDefender::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void MagicDefender::SetOwner(engine::GameObject& owner) {
  auto* view = GetComponent<realtime::NetworkView>();
  const auto* ownerView = owner.GetComponent<realtime::NetworkView>();
  if (!view || !ownerView) {
    engine::Log::Error("[MAGIC DEFENDER] the owner or the defender has no network view");
    return;
  }
  view->RPC<&MagicDefender::SetOwnerRPC>(realtime::RpcTarget::All, ownerView->viewID());
}

void MagicDefender::Run() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MagicDefender::RunDefenderRPC>(realtime::RpcTarget::All);
}

void MagicDefender::SetOwnerRPC(std::int32_t ownerViewId) {
  // Stored before the lookup: when the owner's view is not found yet, SetOwnerParent and Show can
  // try the same id again.
  ownerViewID_ = ownerViewId;
  if (!ResolveOwner()) engine::Log::Warning("[MAGIC DEFENDER] no owner of view " + std::to_string(ownerViewId));
}

bool MagicDefender::ResolveOwner() {
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(ownerViewID_);
  if (!view) return false;
  owner_ = &view->gameObject();
  ownerParams_ = player::PlayerParams::GetPlayerParams(&view->gameObject());
  return true;
}

void MagicDefender::RunDefenderRPC() { isActive_ = true; }

engine::Vector3 MagicDefender::GetFirePoint() const {
  const engine::GameObject* point = firePoint_.get();
  return point ? point->transform().position() : transform().position();
}

void MagicDefender::SetFirstAttackDelay() {
  // The wait counts from this call, so calling it every frame keeps starting it over.
  firstAttackDelay_ = engine::Random::Range(0.0f, 0.5f);
  startAttackTime_ = engine::Time::time();
}

void MagicDefender::Disable() {
  SetFirstAttackDelay();
  if (engine::GameObject* point = firePoint_.get(); point && point->activeSelf()) point->SetActive(false);
}

void MagicDefender::LateUpdate() {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  if ((director && director->IsCutSceneActive()) || !isActive_ || isTeleport_) {
    Disable();
    return;
  }
  if (engine::GameObject* point = firePoint_.get(); point && !point->activeSelf()) point->SetActive(true);
  const engine::GameObject* owner = owner_.get();
  if (!owner) return;
  engine::Transform& t = transform();
  const engine::Vector3 anchor = owner->transform().position() + authored_.positionOffset;
  // Covers a clamped fraction of the remaining way: at 0.1 and 5 units off, it moves 0.5 this
  // frame and 0.45 the next. The clamp keeps it from passing the anchor.
  const engine::Vector3 position = t.position() + (anchor - t.position()) * engine::Mathf::Clamp01(GetLerpSpeed());
  t.set_position(position);

  // The search is left out in the hub. Elsewhere it runs each frame, so the target changes as soon
  // as another mob is nearer and becomes null when none is found.
  if (engine::SceneManager::Get().GetActiveScene().name != kDefenderHubScene) {
    const mobs::RoomMobsManager* mobs = engine::Singleton<mobs::RoomMobsManager>::Get();
    player::MobHealth* nearest = mobs ? mobs->GetNearestMob(position, nullptr) : nullptr;
    target_ = nearest ? &nearest->gameObject() : nullptr;
  }
  // Measured after the move. Beyond 1 unit the defender travels without turning, though it may
  // still fire.
  const bool near = glm::length(anchor - position) < 1;
  const float turn = GetRotationSpeed() * engine::Time::deltaTime();
  const engine::GameObject* target = target_.get();
  if (!target) {
    // Restarted each frame without a target, so the first shot at a new one is held back by up to
    // 0.5 seconds: a delay of 0.3 drawn at 10.0 allows it from 10.3 on.
    SetFirstAttackDelay();
    if (near) {
      curAngle_ += turn;
      t.set_rotation(engine::Quat::AngleAxis(curAngle_, kDefenderUp));
    }
    return;
  }
  if (near) {
    engine::Vector3 flat = target->transform().position() - position;
    // Height is dropped so that it turns about the vertical only; a mob straight above or below
    // leaves no direction, and the rotation stays.
    flat.y = 0;
    if (glm::length(flat) > 1e-5f) {
      t.set_rotation(engine::Quat::RotateTowards(t.rotation(), engine::Quat::LookRotation(flat), turn));
      // Carries the aimed yaw over, so the idle spin goes on from here without a jump.
      curAngle_ = engine::Quat::EulerAngles(t.rotation()).y;
    }
  }
  // Other clients aim as well but leave firing to the owner; otherwise each would spawn a
  // projectile.
  if (IsMine()) CastProjectile();
}

std::int32_t MagicDefender::ShotDamage() const {
  const player::PlayerParams* params = ownerParams_.get();
  const float power = params ? params->skillPower.GetValue() : 0.0f;
  // The power part is cut to a whole number: power 25 at a dmgCoef of 0.5 adds 12. Without params
  // only the base damage counts.
  return authored_.damage + static_cast<std::int32_t>(power * authored_.dmgCoef);
}

void MagicDefender::CastProjectile() {
  const float now = engine::Time::time();
  if (now < startAttackTime_ + firstAttackDelay_) return;
  const engine::GameObject* target = target_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!target || !view || now <= lastAttackTime_ + authored_.cd) return;
  // From now on only the cooldown holds back the next shot, until SetFirstAttackDelay draws a new
  // wait.
  firstAttackDelay_ = 0;
  lastAttackTime_ = now;
  const std::int32_t damage = ShotDamage();
  const engine::Vector3 from = transform().position();
  const engine::Vector3 to = target->transform().position();
  // Aimed with the height kept, unlike the turn. A target at the same point has no direction to
  // normalize, so the defender's forward is used.
  const engine::Vector3 direction = glm::length(to - from) > 1e-5f ? glm::normalize(to - from) : transform().forward();
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  engine::GameObject* shot = client.Instantiate(authored_.projectile, GetFirePoint(), engine::Quat::LookRotation(direction));
  const auto* shotView = shot ? shot->GetComponent<realtime::NetworkView>() : nullptr;
  if (!shotView) return;
  view->RPC<&MagicDefender::CastDefenderProjectileRPC>(realtime::RpcTarget::All, shotView->viewID(), client.time(), damage);
}

void MagicDefender::CastDefenderProjectileRPC(std::int32_t projectileViewId, double, std::int32_t damage) {
  // Each client, the sender included, looks up its own copy of the projectile by the view id.
  realtime::NetworkView* shotView = realtime::RealtimeClient::Get().FindView(projectileViewId);
  auto* shot = shotView ? shotView->GetComponent<skills::Projectile>() : nullptr;
  if (!shot) {
    engine::Log::Warning("[MAGIC DEFENDER] no projectile of view " + std::to_string(projectileViewId));
    return;
  }
  if (damage < 0) {
    engine::Log::Warning("[MAGIC DEFENDER] a shot of negative damage is dropped");
    return;
  }
  shot->SetOwner(GetComponent<realtime::NetworkView>());
  shot->SetPlayerOwner(true);
  shot->SetStartPosition(GetFirePoint());
  shot->SetHitDamage(damage);
  shot->SetNonCritDamage(damage);
  shot->SetCheckWallPoint(transform().position() + engine::Vector3(0, 2, 0));
  // Comes last, so the projectile starts with its owner, start position and damage already set.
  shot->Run();
}

void MagicDefender::OnSceneChange() {
  // As a child of its owner the defender goes where the owner's object is taken; OnLeaveScene
  // undoes this on arrival.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MagicDefender::SetOwnerParent>(realtime::RpcTarget::All);
}

void MagicDefender::OnLeaveScene() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MagicDefender::SetNullParent>(realtime::RpcTarget::All);
}

void MagicDefender::SetOwnerParent() {
  if (!owner_) ResolveOwner();
  engine::GameObject* owner = owner_.get();
  if (!owner) {
    engine::Log::Warning("[MAGIC DEFENDER] owner is null");
    return;
  }
  // Every client sends this to all, so it arrives several times; the check makes the repeats do
  // nothing.
  if (transform().parent() != &owner->transform()) transform().SetParent(&owner->transform(), true);
}

void MagicDefender::SetNullParent() {
  if (transform().parent()) transform().SetParent(nullptr, true);
}

void MagicDefender::OnMapTeleport() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  view->RPC<&MagicDefender::Hide>(realtime::RpcTarget::All);
  StartCoroutine(WaitAndShow());
}

engine::Routine MagicDefender::WaitAndShow() {
  co_await engine::WaitForSeconds{kTeleportTime};
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MagicDefender::Show>(realtime::RpcTarget::All);
}

void MagicDefender::Hide() { isTeleport_ = true; }

void MagicDefender::Show() {
  if (!owner_) ResolveOwner();
  // Placed at the anchor before LateUpdate resumes, so it does not glide over from where it was
  // hidden.
  if (const engine::GameObject* owner = owner_.get()) transform().set_position(owner->transform().position() + authored_.positionOffset);
  isTeleport_ = false;
}

void MagicDefender::OnEndGame(core::EndGameEventArgs*) {
  // Each client stops its own copy at once; the owner alone destroys it a second later.
  isActive_ = false;
  if (IsMine()) StartCoroutine(WaitAndDestroy());
}

engine::Routine MagicDefender::WaitAndDestroy() {
  co_await engine::WaitForSeconds{1};
  // The view and its ownership are checked again, since either may have changed during the wait.
  if (auto* view = GetComponent<realtime::NetworkView>(); view && view->isMine()) realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace effects
