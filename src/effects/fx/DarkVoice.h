#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}
namespace dungeon {
class DarkVoiceCollider;
}

namespace effects {

// The dark trader's voice. The first hero to walk into its volume makes it pick one of its
// phrases; later entries pick none. It plays no sound of its own.
class DarkVoice final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Setup(std::vector<std::string> phrases, dungeon::DarkVoiceCollider* voiceCollider);
  // The trader's conversation has begun; the voice stays silent.
  void StartConversation() {}
  // Index into the phrases of the one picked; none before a hero walked in, or with no phrases.
  std::optional<std::size_t> phraseIndex() const { return phraseIndex_; }

  void Start() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;
  // Sent by the pool when the object goes back to it.
  void OnDespawned();

 private:
  void Hook();
  void Unhook();
  void SayPhrase();

  std::vector<std::string> phrases_;
  engine::Ref<dungeon::DarkVoiceCollider> voiceCollider_;
  std::optional<std::size_t> phraseIndex_;
};

}  // namespace effects
