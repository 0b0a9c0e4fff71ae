/*
 * Plays a delayed area strike in two parts. After Set and Run, every client shows the ring, waits
 * in Strike and plays the sound, visual and camera shake for itself. The client that owns the
 * object then goes on alone: it collects the targets, sends their ids to the master, breaks the
 * level around the point and later destroys the object. The master applies effect and damage from
 * its own copy of the params, so Set has to have run there as well.
 */
#include "src/skills/rays/StunRayController.h"

#include <algorithm>
#include <any>
#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/camera/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/RaySkillDescriptions.h"
#include "src/hud/CameraController.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/attackobjects/HeroesInReach.h"
#include "src/skills/attackobjects/StrikeRing.h"

namespace skills {

namespace {
constexpr float kStunRayShakeIntensity = 0.2f;
constexpr float kStunRayShakeTime = 0.2f;
constexpr float kStunRayShakeSpeed = 10.0f;
}  // namespace

void StunRayController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ApplyStunRayRPC", &StunRayController::ApplyStunRayRPC, engine::Sender::Owner());
}

void StunRayController::SetLook(Look look) { look_ = std::move(look); }

void StunRayController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  lineRenderer_ = GetComponent<engine::LineRenderer>();
}

void StunRayController::Set(const Params& params) {
  params_ = params;
  // The caster is kept a second time as a Ref because it may disappear during the delay; the later
  // steps read damager_, not the raw pointer inside params_.
  damager_ = params.damager;
}

void StunRayController::Run() {
  if (engine::GameObject* decal = look_.decal.get()) decal->SetActive(true);
  // Fetched again in case OnPhotonInstantiate did not find or set it; with no line renderer the
  // strike goes on without its ring.
  if (!lineRenderer_) lineRenderer_ = GetComponent<engine::LineRenderer>();
  if (engine::LineRenderer* line = lineRenderer_.get()) StrikeRing::Draw(*line, params_.rayStuningRadius);
  StartCoroutine(Strike());
}

engine::Routine StunRayController::Strike() {
  co_await engine::WaitForSeconds{params_.rayDamageDelay};
  const engine::Vector3 at = transform().position();
  if (!look_.hitSoundName.empty()) HeroesInReach::PlayNearHero(look_.hitSoundName.c_str(), at);
  AreaSkillRules::SpawnFx(look_.fxTemplate, at, engine::Quaternion(1, 0, 0, 0), kFxSeconds);
  engine::Camera* camera = engine::Camera::main();
  auto* follow = camera ? camera->GetComponent<hud::CameraController>() : nullptr;
  if (follow && follow->CanShake(at)) follow->Shake(kStunRayShakeIntensity, kStunRayShakeTime, kStunRayShakeSpeed);
  if (engine::GameObject* decal = look_.decal.get()) decal->SetActive(false);
  auto* view = GetComponent<realtime::NetworkView>();
  // The other clients stop here and keep their copy until the owner's network destroy removes it.
  if (!view || !view->isMine()) co_return;
  // Targets are gathered now, after the delay, so whoever left the ring in time is spared and
  // whoever entered it is hit.
  view->RPC<&StunRayController::ApplyStunRayRPC>(realtime::RpcTarget::MasterClient, Targets());
  if (params_.skillDescription) AreaSkillRules::DestroyLevel(*params_.skillDescription, at, damager_.get());
  // The object stays for kDestroyAfter seconds more, because the RPC just sent must still find it
  // on the master.
  StartCoroutine(DestroyLater());
}

engine::Routine StunRayController::DestroyLater() {
  co_await engine::WaitForSeconds{kDestroyAfter};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

// An object with several colliders is found several times: ids 7, 7, 9 become 7, 9. Without the
// check it would be stunned and hurt once per collider.
std::vector<std::int32_t> StunRayController::Targets() const {
  std::vector<std::int32_t> ids;
  for (const engine::Collider* collider :
       engine::Physics::OverlapSphere(transform().position(), params_.rayStuningRadius, look_.targetLayer)) {
    if (!collider->enabled()) continue;
    const auto* target = collider->GetComponent<realtime::NetworkView>();
    if (!target) continue;
    if (std::find(ids.begin(), ids.end(), target->viewID()) == ids.end()) ids.push_back(target->viewID());
  }
  return ids;
}

void StunRayController::ApplyStunRayRPC(const std::vector<std::int32_t>& targetsViewIDs) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (!client.isMasterClient()) return;
  realtime::NetworkView* damager = damager_.get();
  engine::GameObject* caster = damager ? &damager->gameObject() : nullptr;
  for (std::int32_t id : targetsViewIDs) {
    realtime::NetworkView* target = client.FindView(id);
    if (!target) continue;
    // The effect comes before the health check, so a target without health can still receive it,
    // and before the damage, so it is applied while the target has not yet taken this hit.
    if (params_.hitEffect) params_.hitEffect->Apply(target->gameObject(), &gameObject(), caster, std::any());
    player::Health* health = player::Health::GetHealth(&target->gameObject());
    if (!health) continue;
    // A mob's hit points follow the hits every client deals it; the master decides this one.
    if (auto* mob = dynamic_cast<player::MobHealth*>(health)) {
      // The force is zero, and -1 stands in for a caster that has gone.
      mob->SendDamage(params_.rayDamage, damager ? damager->viewID() : -1, engine::Vector3(0));
    } else {
      health->Damage(params_.rayDamage, damager ? damager->ownerActorNr() : -1, caster, engine::Vector3(0), false, false, nullptr);
    }
  }
}

}  // namespace skills
