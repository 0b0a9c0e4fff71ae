/*
 * Each networked operation has a Net method that sends a remote call and a local method that
 * carries it out on the clients that receive it. Calls without a name act on the main effect, and
 * calls with a name look it up among the additional ones. Coroutines handle what takes time:
 * ending the start effect, a delayed stop and the rotation sweep. Effects are held by reference
 * and looked up again after each wait, since they may be gone by then.
 */
#include "src/settings/fx/ParticleController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "realtime/NetworkView.h"
#include "realtime/Op.h"

namespace settings {

namespace {
using PcPlain = void (ParticleController::*)();
using PcNamed = void (ParticleController::*)(std::string);
// EnablePaticles and DisableParticles are overloaded, so a bare member pointer would be ambiguous.
// These typed constants pick one overload each and are used both to register the remote calls and
// to send them, which keeps the two sides in step.
constexpr PcPlain kPcEnable = &ParticleController::EnablePaticles;
constexpr PcNamed kPcEnableNamed = &ParticleController::EnablePaticles;
constexpr PcPlain kPcDisable = &ParticleController::DisableParticles;
constexpr PcNamed kPcDisableNamed = &ParticleController::DisableParticles;
}  // namespace

void ParticleController::BindMethods(engine::MethodTable& t) {
  // The behaviour that drives the effect runs on the view owner's client.
  t.Rpc("EnableParticlesRPC", kPcEnable, engine::Sender::Owner());
  // Registered under the same name as the plain form; the two differ only in the handler's string
  // parameter.
  t.Rpc("EnableParticlesRPC", kPcEnableNamed, engine::Sender::Owner());
  t.Rpc("DisableParticlesRPC", kPcDisable, engine::Sender::Owner());
  t.Rpc("DisableParticlesRPC", kPcDisableNamed, engine::Sender::Owner());
  t.Rpc("AnimateRPC", &ParticleController::Animate, engine::Sender::Owner());
}

void ParticleController::SetStartParticles(engine::ParticleSystem* particlesOnStart, float startParticlesDuration) {
  particlesOnStart_ = particlesOnStart;
  startParticlesDuration_ = startParticlesDuration;
}

void ParticleController::SetParticles(engine::ParticleSystem* particles) {
  particles_ = particles;
  // The main effect stays off until an enable call, whatever state it was in when handed over.
  if (particles) particles->Stop();
}

void ParticleController::SetAdditionalParticles(std::vector<ParticleElement> elements) {
  additionalParticles_.clear();
  // The raw pointers become references here, so an effect destroyed later reads as null in Named.
  for (const ParticleElement& element : elements) additionalParticles_.push_back({element.particleName, element.particle});
}

void ParticleController::SetAnimation(float startDegrees, float endDegrees, float animateTime) {
  startDegrees_ = startDegrees;
  endDegrees_ = endDegrees;
  animateTime_ = animateTime;
}

void ParticleController::Awake() {
  photonView_ = GetComponent<realtime::NetworkView>();
  if (engine::ParticleSystem* main = particles_.get()) main->Stop();
}

void ParticleController::OnEnable() {
  engine::ParticleSystem* start = particlesOnStart_.get();
  // Without a start effect there is nothing to play and no timer to run.
  if (!start) return;
  start->Play();
  StartCoroutine(StopStartParticles(startParticlesDuration_));
}

// Falls back to a fresh lookup, so the Net methods also work before Awake has filled photonView_.
// The result may still be null, and the callers then send nothing.
realtime::NetworkView* ParticleController::view() const {
  if (realtime::NetworkView* cached = photonView_.get()) return cached;
  return GetComponent<realtime::NetworkView>();
}

void ParticleController::EnableParticlesNet() {
  if (realtime::NetworkView* v = view()) v->RPC<kPcEnable>(realtime::RpcTarget::All);
}

void ParticleController::EnableParticlesNet(const std::string& particleName) {
  if (particleName.empty()) return;
  if (realtime::NetworkView* v = view()) v->RPC<kPcEnableNamed>(realtime::RpcTarget::All, particleName);
}

void ParticleController::DisableParticlesNet() {
  if (realtime::NetworkView* v = view()) v->RPC<kPcDisable>(realtime::RpcTarget::All);
}

void ParticleController::DisableParticlesNet(const std::string& particleName) {
  if (particleName.empty()) return;
  if (realtime::NetworkView* v = view()) v->RPC<kPcDisableNamed>(realtime::RpcTarget::All, particleName);
}

void ParticleController::AnimateNet() {
  if (realtime::NetworkView* v = view()) v->RPC<&ParticleController::Animate>(realtime::RpcTarget::All);
}

void ParticleController::EnablePaticles() {
  if (engine::ParticleSystem* main = particles_.get()) main->Play();
}

void ParticleController::DisableParticles() {
  if (engine::ParticleSystem* main = particles_.get()) main->Stop();
}

// The first element with the name wins, so a later duplicate is never reached. A null result means
// either an unknown name or an effect that no longer exists.
engine::ParticleSystem* ParticleController::Named(const std::string& particleName) const {
  for (const Element& element : additionalParticles_) {
    if (element.particleName == particleName) return element.particle.get();
  }
  return nullptr;
}

// Named stays silent for callers that only want to ask; this wrapper logs the miss for the
// handlers, which then do nothing.
engine::ParticleSystem* ParticleController::FindNamed(const std::string& particleName) const {
  engine::ParticleSystem* found = Named(particleName);
  if (!found) engine::Log::Error("Particle: " + particleName + " is not setted to " + gameObject().name());
  return found;
}

void ParticleController::EnablePaticles(std::string particleName) {
  if (engine::ParticleSystem* named = FindNamed(particleName)) named->Play();
}

void ParticleController::DisableParticles(std::string particleName) {
  if (engine::ParticleSystem* named = FindNamed(particleName)) named->Stop();
}

// Stops the main effect on this client only, as StopLater calls the local DisableParticles and
// sends nothing.
void ParticleController::DisableParticlesWithDelay(float delay) { StartCoroutine(StopLater(delay)); }

void ParticleController::Animate() {
  if (particles_) StartCoroutine(Sweep());
}

engine::Routine ParticleController::StopStartParticles(float delay) {
  co_await engine::WaitForSeconds{delay};
  if (engine::ParticleSystem* start = particlesOnStart_.get()) start->Stop();
}

engine::Routine ParticleController::StopLater(float delay) {
  co_await engine::WaitForSeconds{delay};
  DisableParticles();
}

engine::Routine ParticleController::Sweep() {
  // The settings are copied, so a SetAnimation call during a sweep affects only the next one.
  const float from = startDegrees_;
  const float to = endDegrees_;
  const float length = animateTime_;
  if (engine::ParticleSystem* main = particles_.get()) main->transform().set_localRotation(engine::Quat::Euler(from, 0, 0));
  const float began = engine::Time::time();
  // A length of zero or less skips the loop, so the division below never sees a zero and the
  // effect stays at the start angle.
  while (engine::Time::time() - began < length) {
    engine::ParticleSystem* main = particles_.get();
    // The effect can be destroyed between two frames, which ends the sweep.
    if (!main) co_return;
    const float elapsed = engine::Time::time() - began;
    // Linear from start to end: from 30 to 90 degrees over 2 seconds, at 0.5 seconds the angle is
    // 30 - 0.25 * (30 - 90) = 45.
    main->transform().set_localRotation(engine::Quat::Euler(from - (elapsed / length) * (from - to), 0, 0));
    co_await engine::NextFrame{};
  }
}

}  // namespace settings
