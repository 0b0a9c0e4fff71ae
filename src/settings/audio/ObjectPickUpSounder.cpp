/*
 * Plays a collectable's sounds at the hero that took it. PlaySound either plays them here at once
 * or sends the hero's view id through the collectable's view; PlaySoundForAll then finds that hero
 * on each client, and both ways end in SetSounds.
 */
#include "src/settings/audio/ObjectPickUpSounder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace settings {

namespace {
constexpr float kPickUpEffectDelay = 0.2f;
}

void ObjectPickUpSounder::BindMethods(engine::MethodTable& t) {
  // Any player may pick a collectable up; the handler checks that the hero named is the sender's.
  t.Rpc("PlaySoundForAll", &ObjectPickUpSounder::PlaySoundForAll, engine::Sender::Anyone());
}

void ObjectPickUpSounder::Set(std::string soundPickUpName, std::string soundEffectName, bool onlyForMe) {
  soundPickUpName_ = std::move(soundPickUpName);
  soundEffectName_ = std::move(soundEffectName);
  onlyForMe_ = onlyForMe;
}

void ObjectPickUpSounder::PlaySound(engine::GameObject& picker) {
  affectedObject_ = &picker;
  auto* view = GetComponent<realtime::NetworkView>();
  auto* pickerView = picker.GetComponent<realtime::NetworkView>();
  // The shared way needs two views: the collectable's to carry the call and the picker's to name
  // the hero. If either is absent the sounds still play, but on this client only.
  if (onlyForMe_ || !view || !pickerView) {
    SetSounds(picker);
    return;
  }
  view->RPC<&ObjectPickUpSounder::PlaySoundForAll>(realtime::RpcTarget::All, pickerView->viewID());
}

void ObjectPickUpSounder::SetSounds(engine::GameObject& go) {
  engine::AudioManager& audio = engine::AudioManager::Get();
  audio.Play(soundPickUpName_, &go.transform());
  // The effect follows the pick-up sound by kPickUpEffectDelay, so the two do not start together.
  if (!soundEffectName_.empty()) audio.Play(soundEffectName_, &go.transform(), 1, kPickUpEffectDelay, 0);
}

void ObjectPickUpSounder::PlaySoundForAll(std::int32_t goViewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // A hero gone on this client plays nothing here.
  realtime::NetworkView* hero = client.FindView(goViewId);
  if (!hero) return;
  // The id comes from the sender, so ownership is checked: if actor 3 names a view owned by actor
  // 5, nothing plays.
  if (hero->ownerActorNr() != client.messageInfo().senderActor) {
    engine::Log::Warning("Pick-up sound for view " + std::to_string(goViewId) + " refused: not the sender's hero");
    return;
  }
  SetSounds(hero->gameObject());
}

}  // namespace settings
