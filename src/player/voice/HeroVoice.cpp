/*
 * Plays a hero's phrases at its voice point and sends the shared ones to every client.
 * Instantiation loads the hero's lines and subscribes its events; Release drops those
 * subscriptions on despawn, on destruction and before a new instantiation. A shared phrase goes
 * from StartVoice through SayPhraseRPC to SayPhrase, which starts the sound and a routine that
 * clears currentVoice_ once it ends, and StartVoice refuses while that reference is held. Dialogs
 * pass by this gate: StartDialogRPC stops the current voice, says the first phrase and, on the
 * master, times the second hero's EndDialogRPC.
 */
#include "src/player/voice/HeroVoice.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SkillDescription.h"
#include "src/player/health/PlayerHealth.h"

namespace player {
namespace {

constexpr const char* kHeroVoiceTag = "[hero voice] ";
constexpr const char* kHeroDialogTag = "[hero dialog] ";

const char* VoiceTrueFalse(bool value) { return value ? "True" : "False"; }

std::string DescribeVoice(const engine::PlayingSound* sound) {
  return sound ? sound->itemName() + " #" + std::to_string(sound->id()) : std::string("none");
}

}  // namespace

void HeroVoice::BindMethods(engine::MethodTable& t) {
  // The owner speaks for its own hero, but the master may draw another player's hero to speak for
  // the party, so this call takes either sender. Readiness is sent by the owning client, and both
  // dialog calls come from routines started on the master.
  t.Rpc("SayPhraseRPC", &HeroVoice::SayPhraseRPC, engine::Sender::OwnerOrMaster());
  t.Rpc("ReadyToDialogRPC", &HeroVoice::ReadyToDialogRPC, engine::Sender::Owner());
  t.Rpc("StartDialogRPC", &HeroVoice::StartDialogRPC, engine::Sender::Master());
  t.Rpc("EndDialogRPC", &HeroVoice::EndDialogRPC, engine::Sender::Master());
  t.Method("OnDespawned", &HeroVoice::OnDespawned);
}

void HeroVoice::Set(HeroVoiceLines lines) {
  lines_ = std::move(lines);
  authored_ = true;
}

void HeroVoice::set_voicePoint(engine::Transform* point) { voicePoint_ = point; }

// The hero's name is the fourth instantiation value; when it is missing, heroName_ takes the name
// in the lines. Lines given through Set are kept, and only the name is refreshed for them. A hero
// without an entry in the voice data keeps its name with its phrases empty.
void HeroVoice::LoadLines() {
  const auto* view = GetComponent<realtime::NetworkView>();
  const engine::ValueArray* data = view ? &view->instantiationData() : nullptr;
  const std::string* heroName = data && data->size() > 3 ? (*data)[3].as<std::string>() : nullptr;
  heroName_ = heroName ? *heroName : lines_.heroName;
  linesLoaded_ = true;
  if (authored_) return;
  if (!heroName) {
    engine::Log::Error(std::string(kHeroVoiceTag) + "hero " + name() + " names no hero; it stays silent");
    lines_ = {};
    return;
  }
  const HeroVoiceLines* found = HeroVoices::Find(*heroName);
  lines_ = found ? *found : HeroVoiceLines{.heroName = *heroName};
}

void HeroVoice::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Without this, a second instantiation with no despawn between would leave the old handlers
  // subscribed, and the hero would react twice to one event.
  Release();
  LoadLines();
  isLowHpSayed_ = false;
  canStartDialog_ = true;
  lastTimeUltPhrase_ = 0;
  if (auto* health = GetComponent<PlayerHealth>()) {
    playerHealth_ = health;
    healthHandler_ = health->onSetHealth.Subscribe([this](int value) { OnHealthChange(value); });
  }
  SubscribeEvents();
}

void HeroVoice::Release() {
  if (checkingAudioRoutine_) StopCoroutine(checkingAudioRoutine_);
  checkingAudioRoutine_ = {};
  // The handler captures this, so it has to be removed while playerHealth_ still leads to the
  // health that holds it.
  if (PlayerHealth* health = playerHealth_.get()) health->onSetHealth.Unsubscribe(healthHandler_);
  playerHealth_ = nullptr;
  healthHandler_ = 0;
  subs_.Clear();
}

void HeroVoice::OnDespawned() { Release(); }
void HeroVoice::OnDestroy() { Release(); }

// Starts the sound even when the hero is already speaking: the gate is in StartVoice, and the
// dialog calls stop the old voice first. A sound that fails to start leaves currentVoice_ empty,
// so it does not block the next shared phrase. For the pitch, a hero scaled to 1.5 turns 1 into 1
// + 1 - 1.5 = 0.5.
void HeroVoice::SayPhrase(const std::string& soundName) {
  if (soundName.empty() || !engine::AudioManager::Exists()) return;
  engine::Transform* point = voicePoint_.get();
  currentVoice_ = engine::AudioManager::Get().Play(soundName, point ? point : &transform());
  engine::PlayingSound* sound = currentVoice_.get();
  if (!sound) {
    engine::Log::Error("Error in Say phrase: " + soundName);
    engine::Log::Error(std::string("Voice point is null: ") + VoiceTrueFalse(!point));
    engine::Log::Error(std::string("Current voice is null: ") + VoiceTrueFalse(true));
    return;
  }
  engine::Log::Info(std::string(kHeroVoiceTag) + "set current voice: " + DescribeVoice(sound));
  // A hero scaled up speaks lower, one scaled down higher.
  sound->set_pitch(sound->pitch() + 1 - transform().localScale().x);
  // One watcher runs at a time. An older one would watch the same currentVoice_ and, on ending,
  // wipe the handle of the newer routine.
  if (checkingAudioRoutine_) StopCoroutine(checkingAudioRoutine_);
  checkingAudioRoutine_ = StartCoroutine(CheckAndClearCurVoice());
}

// The gate reopens once the phrase has stopped playing.
engine::Routine HeroVoice::CheckAndClearCurVoice() {
  for (;;) {
    co_await engine::NextFrame{};
    const engine::PlayingSound* sound = currentVoice_.get();
    if (sound && sound->isPlaying()) continue;
    currentVoice_ = nullptr;
    checkingAudioRoutine_ = {};
    engine::Log::Info(std::string(kHeroVoiceTag) + "set current voice: none");
    co_return;
  }
}

void HeroVoice::StopCurrentVoice() {
  // Dropping the reference opens the gate at once; a watcher still running finds no sound on its
  // next frame and ends by itself.
  if (engine::PlayingSound* sound = currentVoice_.get()) sound->Stop();
  currentVoice_ = nullptr;
}

void HeroVoice::StartVoice(const std::string& soundName) {
  engine::Log::Info("StartVoice: " + soundName);
  if (soundName.empty()) return;
  if (const engine::PlayingSound* held = currentVoice_.get()) {
    engine::Log::Info(std::string(kHeroVoiceTag) + "current phrase is not end: " + DescribeVoice(held));
    return;
  }
  // All includes the sender, so its own copy starts the phrase, and closes its gate, through
  // SayPhraseRPC like the others.
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&HeroVoice::SayPhraseRPC>(realtime::RpcTarget::All, soundName);
  }
}

void HeroVoice::SayPhraseRPC(const std::string& soundName) {
  engine::Log::Info("SayPhraseRPC: " + soundName);
  SayPhrase(soundName);
}

void HeroVoice::PlaySkillSound(const skills::SkillDescription* description, bool shared) {
  if (!description) return;
  const auto found = std::find_if(lines_.skillsSounds.begin(), lines_.skillsSounds.end(),
                                  [&](const SkillSound& entry) { return entry.skillDescription == description->name; });
  if (found == lines_.skillsSounds.end()) return;
  if (shared) {
    StartVoice(found->soundName);
  } else {
    SayPhrase(found->soundName);
  }
}

void HeroVoice::StartUltVoice() {
  const float now = engine::Time::time();
  // With the default cooldown of 10, a phrase asked for at 25 lets the next through only after 35.
  // The time is stored even when StartVoice turns the phrase down.
  if (now <= lastTimeUltPhrase_ + lines_.ultPhraseCd) return;
  StartVoice(lines_.ultHeroSoundName);
  lastTimeUltPhrase_ = now;
}

void HeroVoice::StartSelectHeroVoice() { SayPhrase(lines_.selectHeroSoundName); }
void HeroVoice::StartLowHpVoice() { StartVoice(lines_.lowHpHeroSoundName); }

void HeroVoice::SetReadyToDialog(bool isReady) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&HeroVoice::ReadyToDialogRPC>(realtime::RpcTarget::All, isReady);
  }
}

void HeroVoice::ReadyToDialogRPC(bool isReady) {
  engine::Log::Info("[HERO-DIALOGS]: " + name() + ": " + VoiceTrueFalse(isReady));
  isReadyToDialog_ = isReady;
}

void HeroVoice::StartDialog(std::int32_t dialogNum, std::int32_t secondHeroViewId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&HeroVoice::StartDialogRPC>(realtime::RpcTarget::All, dialogNum, secondHeroViewId);
  }
}

void HeroVoice::StartDialogRPC(std::int32_t dialogNum, std::int32_t secondHeroViewId) {
  // The number is an index into this copy's own dialogs, so it means the same phrase only where
  // sender and receiver hold the same lines.
  if (dialogNum < 0 || dialogNum >= static_cast<std::int32_t>(lines_.dialogs.size())) {
    engine::Log::Error(std::string(kHeroDialogTag) + "dialog " + std::to_string(dialogNum) + " is not one of the " +
                       std::to_string(lines_.dialogs.size()) + " of " + lines_.heroName + "; ignored");
    return;
  }
  const VoiceDialog& dialog = lines_.dialogs[static_cast<std::size_t>(dialogNum)];
  StopCurrentVoice();
  SayPhrase(dialog.firstPhrase);
  // The master that started the dialog times the answer.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  engine::Log::Info(std::string(kHeroDialogTag) + "second phrase string length: " + std::to_string(dialog.secondPhrase.size()));
  if (dialog.secondPhrase.empty()) return;
  const float firstLength = engine::AudioManager::Exists() ? engine::AudioManager::Get().ItemLength(dialog.firstPhrase) : 0;
  engine::Log::Info(std::string(kHeroDialogTag) + "first phrase length: " + std::to_string(firstLength));
  // A first phrase of 2.5 seconds with the default pause of 1 is answered after 3.5 seconds.
  // Without an audio manager the length counts as 0 and only the pause is waited.
  StartCoroutine(SecondPhraseAfter(firstLength + lines_.delayBetweenDialogPhrases, secondHeroViewId, dialog.secondPhrase));
}

engine::Routine HeroVoice::SecondPhraseAfter(float seconds, std::int32_t secondHeroViewId, std::string secondPhrase) {
  co_await engine::WaitForSeconds{seconds};
  // The second hero is looked up after the wait, since it may have left meanwhile. The phrase is a
  // copy for the same reason: the routine outlives the call that started it.
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(secondHeroViewId);
  HeroVoice* second = view ? view->GetComponent<HeroVoice>() : nullptr;
  if (!second) {
    engine::Log::Warning(std::string(kHeroDialogTag) + "the answering hero " + std::to_string(secondHeroViewId) + " is gone");
    co_return;
  }
  second->EndDialog(secondPhrase);
}

void HeroVoice::EndDialog(const std::string& secondPhrase) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&HeroVoice::EndDialogRPC>(realtime::RpcTarget::All, secondPhrase);
  }
}

void HeroVoice::EndDialogRPC(const std::string& secondPhrase) {
  StopCurrentVoice();
  SayPhrase(secondPhrase);
}

}  // namespace player
