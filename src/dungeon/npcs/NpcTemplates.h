#pragma once

namespace engine {
class GameObject;
}

namespace dungeon {

// The level characters' templates, each with its shapes: the girl, the boss rooms' ifrit and the
// hub's guild master. Registers only what is not registered yet.
class NpcTemplates {
 public:
  static constexpr const char* kGirl = "Girl";
  static constexpr const char* kGuildMaster = "GuildMaster";
  // The child of the guild master that marks talents to learn or a new scheme.
  static constexpr const char* kGuildAttentionMark = "GuildAttentionMark";

  static void Register();
  // The ifrit's figure and touch area on go; the boss arena builds its own one with this.
  static void BuildIfrit(engine::GameObject& go);
  static void BuildGirl(engine::GameObject& go);
  static void BuildGuildMaster(engine::GameObject& go);
};

}  // namespace dungeon
