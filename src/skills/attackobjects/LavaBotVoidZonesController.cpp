/*
 * Sequences the segments of a lava stream and ends the whole object. LayOut enables them in list
 * order; the end comes either from the last segment's callback or from InterruptRPC, and both lead
 * to DestroyLater. Each restart of a coroutine stops the previous one first, so a stream has one
 * layout and one pending removal at a time.
 */
#include "src/skills/attackobjects/LavaBotVoidZonesController.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LavaBotSettings.h"
#include "src/skills/attackobjects/LavaBotVoidZone.h"

namespace skills {

void LavaBotVoidZonesController::BindMethods(engine::MethodTable& t) {
  t.Rpc("InterruptRPC", &LavaBotVoidZonesController::InterruptRPC, engine::Sender::Master());
}

void LavaBotVoidZonesController::SetZones(std::vector<LavaBotVoidZone*> voidZones, const core::LavaBotSettings* lavaBotSettings) {
  lavaBotSettings_ = lavaBotSettings;
  voidZones_.assign(voidZones.begin(), voidZones.end());
  // Only the last segment reports back, as it is the last to be lit and all burn for the same
  // lifetime. OnDestroy clears this callback because it captures this.
  if (!voidZones_.empty() && voidZones_.back()) voidZones_.back()->set_onDisableZone([this] { OnLastZoneDisabled(); });
}

void LavaBotVoidZonesController::OnDestroy() {
  if (!voidZones_.empty() && voidZones_.back()) voidZones_.back()->set_onDisableZone(nullptr);
  FadeSound();
}

void LavaBotVoidZonesController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Segments and timers may be left from an earlier use of the pooled object, so they are cleared
  // before the new layout starts.
  ResetZones();
  StopCoroutine(layOut_);
  StopCoroutine(destroyLater_);
  started_ = true;
  layOut_ = StartCoroutine(LayOut());
}

engine::Routine LavaBotVoidZonesController::LayOut() {
  isLaying_ = true;
  if (lavaBotSettings_ && !lavaBotSettings_->shootSound.empty() && engine::AudioManager::Exists()) {
    shootSound_ = engine::AudioManager::Get().Play(lavaBotSettings_->shootSound, &transform());
  }
  co_await engine::WaitForSeconds{lavaBotSettings_ ? lavaBotSettings_->lavaVoidZoneEnableDelay : 0.0f};
  for (const engine::Ref<LavaBotVoidZone>& zone : voidZones_) {
    if (LavaBotVoidZone* z = zone.get()) z->EnableZone();
    co_await engine::WaitForSeconds{lavaBotSettings_ ? lavaBotSettings_->lavaVoidZoneEnableTime : 0.0f};
  }
  FadeSound();
  isLaying_ = false;
}

void LavaBotVoidZonesController::Interrupt() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&LavaBotVoidZonesController::InterruptRPC>(realtime::RpcTarget::All);
}

void LavaBotVoidZonesController::InterruptRPC() {
  // Before the network creation has run there is no stream to cut short.
  if (!started_) return;
  StopCoroutine(layOut_);
  isLaying_ = false;
  FadeSound();
  ResetZones();
  StopCoroutine(destroyLater_);
  destroyLater_ = StartCoroutine(DestroyLater());
}

// Can also come after an interrupt, from a segment's pending burn; the removal wait then starts
// anew instead of running twice.
void LavaBotVoidZonesController::OnLastZoneDisabled() {
  StopCoroutine(destroyLater_);
  destroyLater_ = StartCoroutine(DestroyLater());
}

engine::Routine LavaBotVoidZonesController::DestroyLater() {
  co_await engine::WaitForSeconds{kDestroyDelay};
  auto& client = realtime::RealtimeClient::Get();
  // Every client waits, but mastership is read only after the wait, so a master change in between
  // still leaves one client to destroy the stream.
  if (!client.isMasterClient()) co_return;
  if (auto* view = GetComponent<realtime::NetworkView>()) client.Destroy(*view);
}

void LavaBotVoidZonesController::ResetZones() {
  for (const engine::Ref<LavaBotVoidZone>& zone : voidZones_) {
    if (LavaBotVoidZone* z = zone.get()) z->ResetVoidZone();
  }
}

void LavaBotVoidZonesController::FadeSound() {
  if (engine::PlayingSound* sound = shootSound_.get()) sound->FadeOut(kSoundFade);
  // Dropping the reference makes a second call do nothing, as when an interrupt follows a finished
  // layout.
  shootSound_ = nullptr;
}

}  // namespace skills
