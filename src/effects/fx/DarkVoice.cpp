/*
 * Hooks the voice collider on start and on network instantiation, and lets go at the first entry,
 * on despawn or on destroy; Setup must run before, since Hook without a collider does nothing.
 */
#include "src/effects/fx/DarkVoice.h"

#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "src/dungeon/traders/DarkVoiceCollider.h"

namespace effects {

void DarkVoice::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &DarkVoice::OnDespawned); }

void DarkVoice::Setup(std::vector<std::string> phrases, dungeon::DarkVoiceCollider* voiceCollider) {
  phrases_ = std::move(phrases);
  voiceCollider_ = voiceCollider;
}

void DarkVoice::Start() { Hook(); }

void DarkVoice::OnPhotonInstantiate(const realtime::MessageInfo&) { Hook(); }

void DarkVoice::OnDestroy() { Unhook(); }

void DarkVoice::OnDespawned() { Unhook(); }

void DarkVoice::Hook() {
  if (!voiceCollider_) return;
  voiceCollider_->SetOnColliderEnter([self = engine::Ref<DarkVoice>(this)] {
    if (self) self->SayPhrase();
  });
}

void DarkVoice::Unhook() {
  if (voiceCollider_) voiceCollider_->ClearOnColliderEnter();
}

void DarkVoice::SayPhrase() {
  // The first entry uses up the hook even when there are no phrases; phraseIndex_ then stays as it
  // was.
  Unhook();
  if (phrases_.empty()) return;
  phraseIndex_ = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(phrases_.size())));
}

}  // namespace effects
