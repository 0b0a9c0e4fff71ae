#pragma once

namespace engine {
class GameObject;
}
namespace mobs {
struct MobVoice;
}

namespace mobskills {

// The boss template's voice component of the voice's kind, with its lines; none without a kind.
void AddBossVoice(engine::GameObject& go, const mobs::MobVoice& voice);

}  // namespace mobskills
