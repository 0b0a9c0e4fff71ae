#pragma once
#include "src/core/events/GlobalEvent.h"

namespace engine {
class GameObject;
}

namespace core {

// The emoji panel's pick: the index in EmojiMap's emojis.
struct OnEmojiSelectEvent final : GlobalEvent<int> {};
// An emoji's pops are over; the payload is the hero it was shown over (valid for the call only).
struct OnEmojiAnimationEndEvent final : GlobalEvent<engine::GameObject*> {};

}  // namespace core
