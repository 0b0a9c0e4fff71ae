/*
 * Runs a ray from its aim to its blast and removal. Run sends RunRPC to every client, which draws
 * the thin line and starts Blast; after the charge time that widens the line, deals the damage,
 * fades it and has the master remove the object. Meanwhile Update cancels the aim if the owner is
 * stunned or dead, and Safety clears away a ray that outlives its lifetime. The stages are kept
 * apart by the flags aiming_, watching_, following_ and blasted_.
 */
#include "src/mobskills/BlastRayController.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Material.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobskills/MobsRays.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace mobskills {

namespace {
constexpr float kSafetyRepeat = 0.5f;
}  // namespace

void BlastRayController::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunRPC", &BlastRayController::RunRPC, engine::Sender::Master());
  t.Method("OnDespawned", &BlastRayController::OnDespawned);
}

void BlastRayController::Awake() { line_ = GetComponent<engine::LineRenderer>(); }

void BlastRayController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Width 0 keeps the line unseen until RunRPC sets the aiming width.
  Hide();
  StartCoroutine(Safety());
}

void BlastRayController::Run(engine::Vector3 start, engine::Vector3 end, engine::GameObject* owner, int damage) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  const auto* ownerView = owner ? owner->GetComponent<realtime::NetworkView>() : nullptr;
  // An owner without a network view is sent as id 0, which RunRPC reads as no owner.
  view->RPC<&BlastRayController::RunRPC>(realtime::RpcTarget::All, start, end,
                                         ownerView ? ownerView->viewID() : std::int32_t{0}, std::int32_t{damage});
  rayData_.startPoint = start;
  rayData_.endPoint = end;
  rayData_.startTime = engine::Time::time();
  rayData_.endTime = rayData_.startTime + look_.rayChargeTime;
  // Listed only if RunRPC has already begun the aim on this client. MobsRays gets a pointer into
  // this component, so Unlist must run before the component goes.
  if (!listed_ && aiming_) {
    MobsRays::AddRay(&rayData_);
    listed_ = true;
  }
}

void BlastRayController::RunRPC(engine::Vector3 start, engine::Vector3 end, std::int32_t ownerViewId, std::int32_t damage) {
  // A second call is ignored while the ray aims and after it has blasted.
  if (aiming_ || blasted_) return;
  damage_ = damage;
  realtime::NetworkView* ownerView = ownerViewId != 0 ? realtime::RealtimeClient::Get().FindView(ownerViewId) : nullptr;
  owner_ = ownerView ? &ownerView->gameObject() : nullptr;
  ownerPerks_ = owner_ ? owner_->GetComponent<player::PlayerPerks>() : nullptr;
  ownerHealth_ = player::Health::GetHealth(owner_.get());
  if (!look_.rayAimSound.empty() && engine::AudioManager::Exists()) {
    aimSound_ = engine::AudioManager::Get().Play(look_.rayAimSound, &transform());
  }
  start_ = start;
  if (line_) {
    line_->set_positionCount(2);
    line_->SetPosition(0, start);
    line_->SetPosition(1, end);
    line_->material().set_color(look_.rayChargeMaterial);
  }
  SetWidth(look_.startWidthLineRenderer);
  oldPosition_ = owner_ ? owner_->transform().position() : start;
  aiming_ = true;
  watching_ = true;
  following_ = true;
  blast_ = StartCoroutine(Blast());
}

void BlastRayController::FollowStart() {
  if (!line_ || line_->positionCount() < 2 || !owner_) return;
  const engine::Vector3 moved = owner_->transform().position() - oldPosition_;
  line_->SetPosition(0, engine::Vector3(start_.x + moved.x, start_.y, start_.z + moved.z));
  oldPosition_ = transform().position();
}

void BlastRayController::Update() {
  if (following_) FollowStart();
  // Cleared when the charge ends, so a stun or death after the blast no longer cancels anything.
  if (!watching_) return;
  const bool stunned = ownerPerks_ && ownerPerks_->IsInStun();
  // An owner with no health counts as dead, so its ray is cancelled in the first Update that
  // watches it.
  const bool dead = !ownerHealth_ || ownerHealth_->isDead();
  if (!stunned && !dead) return;
  // Cancelled: no blast, and the end is told on the next frame.
  watching_ = false;
  aiming_ = false;
  // Stopped before the charge runs out, so the damage in Blast is never reached.
  if (blast_) StopCoroutine(blast_);
  blast_ = {};
  StopAimSound();
  Unlist();
  StartCoroutine(EndNextFrame());
}

engine::Routine BlastRayController::Blast() {
  co_await engine::WaitForSeconds{look_.rayChargeTime};
  // From here on Update can't cancel the ray.
  watching_ = false;
  aiming_ = false;
  Unlist();
  StopAimSound();
  if (!look_.lazerShootSound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(look_.lazerShootSound, transform().position());
  }
  if (line_) line_->material().set_color(look_.rayExlodeMaterial);
  SetWidth(look_.blastWidthLineRenderer);
  blasted_ = true;
  // The end is read back from the line, where RunRPC put it; without a line the ray shrinks to its
  // start point.
  const engine::Vector3 end = line_ && line_->positionCount() >= 2 ? line_->GetPosition(1) : start_;
  // The damage starts from start_ as it was sent, since FollowStart moves only the drawn point.
  skills::HeroesInReach::DamageAlong(start_, end, look_.rayRadius, damage_, owner_.get(),
                                     transform().forward() * kPush + engine::Vector3(0, kLift, 0), true);
  const float width = line_ ? line_->startWidth() : 0.0f;
  float t = 0;
  while (t < 1) {
    // With a width of 2 and a fading time of 0.5 s, t is 0.5 after 0.25 s and the width is 1.
    SetWidth(width * (1 - std::clamp(t, 0.0f, 1.0f)));
    // A fading time of 0 or less would break the division, so t goes straight to 1 and the fade
    // lasts one frame.
    t = look_.rayFadingTime > 0 ? t + engine::Time::deltaTime() / look_.rayFadingTime : 1.0f;
    co_await engine::NextFrame{};
  }
  following_ = false;
  // Listeners hear the end while the object still exists; the removal follows a frame later.
  onEnd_.Emit();
  Hide();
  co_await engine::NextFrame{};
  RemoveByMaster();
}

engine::Routine BlastRayController::EndNextFrame() {
  co_await engine::NextFrame{};
  following_ = false;
  onEnd_.Emit();
  Hide();
  RemoveByMaster();
}

engine::Routine BlastRayController::Safety() {
  co_await engine::WaitForSeconds{look_.lifeTime};
  // Repeats because RemoveByMaster does nothing on other clients: if this one becomes master
  // later, a later round still removes the ray.
  while (true) {
    if (isActiveAndEnabled()) {
      Hide();
      RemoveByMaster();
    }
    co_await engine::WaitForSeconds{kSafetyRepeat};
  }
}

void BlastRayController::SetWidth(float width) {
  if (!line_) return;
  line_->set_startWidth(width);
  line_->set_endWidth(width);
}

void BlastRayController::Hide() {
  SetWidth(0);
  if (line_) line_->material().set_color(look_.rayChargeMaterial);
}

void BlastRayController::RemoveByMaster() {
  auto& client = realtime::RealtimeClient::Get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (view && client.isMasterClient()) client.Destroy(*view);
}

void BlastRayController::StopAimSound() {
  if (engine::PlayingSound* sound = aimSound_.get()) sound->Stop();
  aimSound_ = nullptr;
}

void BlastRayController::Unlist() {
  // Makes repeated calls harmless, as the blast, the cancel, OnDespawned and OnDestroy each come
  // through here.
  if (!listed_) return;
  MobsRays::RemoveRay(&rayData_);
  listed_ = false;
}

void BlastRayController::OnDestroy() {
  Unlist();
  StopAimSound();
}

// A ray that is despawned without being destroyed must take its pointer off the list as well.
void BlastRayController::OnDespawned() { Unlist(); }

}  // namespace mobskills
