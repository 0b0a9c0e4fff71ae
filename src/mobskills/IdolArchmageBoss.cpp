/*
 * Runs a repeating aim-and-shoot beam in two coroutines. On the master, Shooting waits for the
 * cooldown, picks a random living target and sends RunRPC; on each client that receives it, RunRPC
 * sets up the line and starts Aiming, which tracks the target, deals the damage and fades.
 * isAimimg_ and lastTimeCast_ tie the two together: the first blocks a new pick while an aim is
 * live, the second starts the cooldown when EndAim runs. Death reaches OnDie through the health's
 * event and ends both.
 */
#include "src/mobskills/IdolArchmageBoss.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/LineRenderer.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"

namespace mobskills {

void IdolArchmageBoss::BindMethods(engine::MethodTable& t) {
  t.Rpc("RunRPC", &IdolArchmageBoss::RunRPC, engine::Sender::Master());
}

void IdolArchmageBoss::Awake() {
  health_ = GetComponent<player::Health>();
  lineRenderer_ = GetComponent<engine::LineRenderer>();
  if (player::Health* health = health_.get()) {
    onDie_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { OnDie(); });
  }
}

void IdolArchmageBoss::OnDestroy() {
  // The death handler captures this, so it must not stay subscribed after the component is gone.
  if (player::Health* health = health_.get(); health && onDie_) health->onDie.Unsubscribe(onDie_);
  onDie_ = 0;
}

void IdolArchmageBoss::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  Hide();
  isRun_ = true;
  isAimimg_ = false;
  // Set back by more than one cooldown so that only kFirstDelay holds up the first aim: with cd 10
  // at time 50 it becomes 39, and 39 + 10 is already past.
  lastTimeCast_ = engine::Time::time() - 1.1f * values_.cd;
  StartCoroutine(Shooting());
}

engine::Routine IdolArchmageBoss::Shooting() {
  co_await engine::WaitForSeconds{kFirstDelay};
  std::vector<engine::GameObject*> heroes;
  std::vector<engine::GameObject*> alive;
  while (isRun_) {
    if (!isAimimg_ && engine::Time::time() > lastTimeCast_ + values_.cd) {
      alive.clear();
      run::GameManager::Get().FillAllPlayers(heroes);
      for (engine::GameObject* go : heroes) {
        const auto* health = go ? go->GetComponent<player::Health>() : nullptr;
        // A network view is required too, because its ID is what tells the other clients whom to
        // aim at.
        if (health && !health->isDead() && go->activeInHierarchy() && go->GetComponent<realtime::NetworkView>()) {
          alive.push_back(go);
        }
      }
      if (!alive.empty()) {
        engine::GameObject* chosen = alive[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(alive.size())))];
        auto* view = GetComponent<realtime::NetworkView>();
        if (view) {
          // Raised before the send, so this loop cannot choose a second target before the RPC has
          // run here.
          isAimimg_ = true;
          view->RPC<&IdolArchmageBoss::RunRPC>(realtime::RpcTarget::All,
                                               chosen->GetComponent<realtime::NetworkView>()->viewID());
        }
      }
    }
    co_await engine::NextFrame{};
  }
}

void IdolArchmageBoss::RunRPC(std::int32_t targetViewID) {
  // An order that arrives after the death must not bring back the beam that OnDie has shut off.
  if (const player::Health* health = health_.get(); health && health->isDead()) return;
  engine::LineRenderer* line = lineRenderer_.get();
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(targetViewID);
  if (!line || !view) {
    engine::Log::Warning("IdolArchmageBoss: no target " + std::to_string(targetViewID) + " for " + gameObject().name() +
                         "; no aim");
    // Clears the flag the master raised before sending; if it stayed up, Shooting would never pick
    // again.
    EndAim();
    return;
  }
  // A new order replaces an aim still running here, so two coroutines never move the same line.
  if (aimingCoroutine_) StopCoroutine(aimingCoroutine_);
  if (engine::PlayingSound* sound = curSound_.get()) sound->Stop();
  target_ = &view->gameObject();
  line->set_positionCount(2);
  // The near end is placed once; Aiming moves only point 1.
  line->SetPosition(0, transform().TransformPoint(values_.castPoint));
  line->SetPosition(1, view->transform().position() + engine::Vector3(0, kTargetHeight, 0));
  line->set_startWidth(kAimWidth);
  line->set_endWidth(kAimWidth);
  line->set_enabled(true);
  isAimimg_ = true;
  aimingCoroutine_ = StartCoroutine(Aiming());
}

engine::Routine IdolArchmageBoss::Aiming() {
  engine::AudioManager* audio = engine::AudioManager::Exists() ? &engine::AudioManager::Get() : nullptr;
  if (engine::GameObject* target = target_.get(); target && audio && !values_.aimingSound.empty()) {
    curSound_ = audio->Play(values_.aimingSound, &target->transform());
  }
  const float start = engine::Time::time();
  // A target that leaves the room ends the aim as a fade would.
  while (engine::Time::time() < start + values_.aimingTime) {
    // Target and line are fetched again after every wait, since either can be gone by the next
    // frame.
    engine::GameObject* target = Target();
    engine::LineRenderer* line = lineRenderer_.get();
    if (!target || !line) {
      EndAim();
      co_return;
    }
    line->SetPosition(1, target->transform().position() + engine::Vector3(0, kTargetHeight, 0));
    co_await engine::NextFrame{};
  }
  // The last wait may have outlasted the target, so both are checked once more before the shot.
  engine::GameObject* target = Target();
  engine::LineRenderer* line = lineRenderer_.get();
  if (!target || !line) {
    EndAim();
    co_return;
  }
  line->set_startWidth(kShotWidth);
  line->set_endWidth(kShotWidth);
  if (engine::PlayingSound* sound = curSound_.get()) {
    sound->Stop();
    curSound_ = nullptr;
    if (audio && !values_.shootSound.empty()) audio->Play(values_.shootSound, &target->transform());
  }
  // Damage goes straight to the target with no ray test, so nothing standing between can block the
  // shot.
  if (auto* health = target->GetComponent<player::Health>()) {
    health->Damage(values_.damage, -1, nullptr, engine::Vector3(0), false, false, nullptr);
  }
  const float w = line->startWidth();
  float t = 0;
  while (true) {
    target = Target();
    line = lineRenderer_.get();
    if (!target || !line) break;
    line->SetPosition(1, target->transform().position() + engine::Vector3(0, kTargetHeight, 0));
    // The width falls in a straight line: 0.9 is down to 0.675 at t = 0.25. The clamp stops a long
    // last frame from making it negative, and setting the width before the exit test lets the line
    // reach 0.
    const float width = w * (1 - std::clamp(t, 0.0f, 1.0f));
    line->set_startWidth(width);
    line->set_endWidth(width);
    if (t >= kFadeTime) break;
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
  }
  EndAim();
}

engine::GameObject* IdolArchmageBoss::Target() const {
  engine::GameObject* target = target_.get();
  // A hero that left the room goes back to its pool or away.
  return target && target->activeInHierarchy() ? target : nullptr;
}

void IdolArchmageBoss::EndAim() {
  Hide();
  lastTimeCast_ = engine::Time::time();
  isAimimg_ = false;
  // The handle is dropped without a stop, because Aiming itself calls this as its last step.
  aimingCoroutine_ = {};
}

void IdolArchmageBoss::Hide() {
  if (engine::LineRenderer* line = lineRenderer_.get()) line->set_enabled(false);
}

void IdolArchmageBoss::OnDie() {
  Hide();
  // Shooting sees this at its next check and ends by itself, while the aim is stopped outright
  // below.
  isRun_ = false;
  if (engine::PlayingSound* sound = curSound_.get()) sound->Stop();
  curSound_ = nullptr;
  if (aimingCoroutine_) StopCoroutine(aimingCoroutine_);
  aimingCoroutine_ = {};
}

}  // namespace mobskills
