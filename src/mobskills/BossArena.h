#pragma once

namespace engine {
class GameObject;
}

namespace mobskills {

// The end room's arena as the level builds it: centre, spawn point, summon point with its icon,
// cooldown text and head count, around one BossSpawner on the root.
class BossArena {
 public:
  static constexpr const char* kTemplate = "BossArena";
  // Where the summon point stands from the centre, clear of the room's own boss in the middle.
  static constexpr float kSummonOffset = 6.0f;
  static constexpr float kSummonRadius = 1.5f;
  static constexpr float kArenaRadius = 20.0f;

  static void Build(engine::GameObject& root);
};

}  // namespace mobskills
