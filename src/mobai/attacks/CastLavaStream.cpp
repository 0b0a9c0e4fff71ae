/*
 * The cast takes one update: OnUpdate lays the stream and reports Success in the same call. What
 * outlasts it is the handler on the mob's death event, set up in OnAwake, and
 * voidZonesController_, which tells that handler whether there is a stream here to cut.
 * dieHandler_ holds the subscription's number, with 0 for none, and Unsubscribe resets it, so
 * calling it again does nothing.
 */
#include "src/mobai/attacks/CastLavaStream.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LavaBotSettings.h"
#include "src/player/health/MobHealth.h"
#include "src/settings/fx/ParticleController.h"
#include "src/skills/attackobjects/LavaBotVoidZonesController.h"

namespace mobai {

// The death handler captures this, so it must be off the event before the task is gone.
CastLavaStream::~CastLavaStream() { Unsubscribe(); }

void CastLavaStream::Load(engine::bt::TaskReader& reader) { reader.Field("lavaStream", lavaStream_); }

void CastLavaStream::OnAwake() {
  try {
    lavaBotSettings_ = &core::LavaBotSettings::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("CastLavaStream: no lava bot settings, the stream leaves from the bot: ") + error.what());
  }
  particleController_ = gameObject().GetComponent<settings::ParticleController>();
  // This has to come before mobHealth_ is replaced, since Unsubscribe removes the handler through
  // the old reference; a repeated awake would otherwise leave two handlers for one death.
  Unsubscribe();
  mobHealth_ = gameObject().GetComponent<player::MobHealth>();
  if (player::MobHealth* health = mobHealth_.get()) {
    dieHandler_ = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnBotDie(dead); });
  }
}

engine::bt::TaskStatus CastLavaStream::OnUpdate() {
  Cast();
  return engine::bt::TaskStatus::Success;
}

void CastLavaStream::Cast() {
  const engine::Transform& bot = transform();
  const engine::Vector3 offset = lavaBotSettings_ ? lavaBotSettings_->lavaObjectOffset : engine::Vector3(0);
  // The offset is in the bot's own axes: (0, 0, 2) with the bot turned 90 degrees about the
  // vertical becomes (2, 0, 0) in the world.
  const engine::Vector3 origin = bot.position() + bot.rotation() * offset;
  engine::GameObject* stream = realtime::RealtimeClient::Get().InstantiateSceneObject(lavaStream_.Value(), origin, bot.rotation());
  voidZonesController_ = stream ? stream->GetComponent<skills::LavaBotVoidZonesController>() : nullptr;
  if (!voidZonesController_) engine::Log::Error("CastLavaStream: \"" + lavaStream_.Value() + "\" is no lava stream");
  if (settings::ParticleController* particles = particleController_.get()) {
    particles->EnableParticlesNet();
    particles->AnimateNet();
    StartCoroutine(DisableParticlesLater());
  }
}

engine::Routine CastLavaStream::DisableParticlesLater() {
  co_await engine::WaitForSeconds{kParticlesSeconds};
  // The particles are fetched again after the wait, since the bot may be gone by then.
  if (settings::ParticleController* particles = particleController_.get()) particles->DisableParticlesNet();
}

void CastLavaStream::OnBotDie(player::Health*) {
  Unsubscribe();
  // Only the client that laid the stream may cut it and switch the bot's particles off.
  skills::LavaBotVoidZonesController* stream = voidZonesController_.get();
  if (!stream) return;
  stream->Interrupt();
  if (settings::ParticleController* particles = particleController_.get()) particles->DisableParticlesNet();
}

void CastLavaStream::Unsubscribe() {
  if (player::MobHealth* health = mobHealth_.get(); health && dieHandler_) health->onDie.Unsubscribe(dieHandler_);
  dieHandler_ = 0;
}

}  // namespace mobai
