/*
 * Simulates particles as a list of ages only. Play and Stop set two flags: emitting_ lets Update
 * add particles, while playing_ keeps Update running until the last one has died. Enabled systems
 * are also listed per context for Active.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {
namespace {
struct ActiveSystems {
  std::vector<ParticleSystem*> systems;
};
std::vector<ParticleSystem*>& Systems() { return ClientStatic<ActiveSystems>().systems; }
}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  std::vector<ParticleSystem*> all;
  gameObject().GetComponentsInChildren(all, true);
  for (ParticleSystem* p : all) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Restarts the clock only if emission had ended; Play on a system that is still emitting
    // doesn't extend its duration.
    if (!p.playing_ || !p.emitting_) p.time_ = 0;
    p.playing_ = true;
    p.emitting_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    p.emitting_ = false;
    p.pending_ = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ages_.clear();
    // Live particles keep the system playing after a plain Stop; Update clears the flag once they
    // have aged out.
    p.playing_ = !p.ages_.empty();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.ages_.clear();
    // An emitting system plays on and refills; a stopped one has nothing left to wait for.
    if (!p.emitting_) p.playing_ = false;
  });
}

void ParticleSystem::set_emissionRate(float perSecond) { emissionRate_ = std::max(0.0f, perSecond); }
void ParticleSystem::set_duration(float seconds) { duration_ = std::max(0.05f, seconds); }
void ParticleSystem::set_startLifetime(float seconds) { startLifetime_ = std::max(0.0f, seconds); }

const std::vector<ParticleSystem*>& ParticleSystem::Active() { return Systems(); }

void ParticleSystem::OnEnable() {
  Systems().push_back(this);
  // Without children, because each system below starts from its own OnEnable and its own
  // playOnAwake.
  if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() {
  std::erase(Systems(), this);
  emitting_ = false;
  playing_ = false;
  ages_.clear();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  const float dt = Time::deltaTime();
  for (float& age : ages_) age += dt;
  // Ageing and removal come before emission, so a new particle is first seen at age 0. The current
  // lifetime applies to particles already alive too.
  std::erase_if(ages_, [this](float age) { return age >= startLifetime_; });
  if (emitting_) {
    time_ += dt;
    if (!loop_ && time_ >= duration_) {
      emitting_ = false;
      pending_ = 0;
    } else if (emissionEnabled_ && startLifetime_ > 0) {
      // Carries the fraction over: at 10 a second and steps of 0.0625, pending goes to 0.625 with
      // no birth, then to 1.25, which adds one particle and keeps 0.25.
      pending_ += emissionRate_ * dt;
      const float whole = std::floor(pending_);
      ages_.insert(ages_.end(), static_cast<std::size_t>(whole), 0.0f);
      pending_ -= whole;
    }
  }
  if (!emitting_ && ages_.empty()) playing_ = false;
}

}  // namespace engine
