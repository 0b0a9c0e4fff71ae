#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace dungeon {

class Angel;
struct DungeonCreateEventArgs;

// Puts the level's jinns on their points as each level is built. Jinns are local to each client, so
// every client makes its own.
class LevelJinns final : public engine::Component {
 public:
  static constexpr const char* kJinnTemplate = "Jinn";
  static constexpr const char* kAppearFx = "MobTeleportFx";
  static constexpr float kBesideOffset = 5.0f;
  static constexpr float kBesideSampleDistance = 5.0f;
  static constexpr float kAppearFxHeight = 2.5f;
  static void RegisterTemplate();

  // A local jinn of that id, set to leave after its talk, on the walkable point nearest a corner 5
  // units off the hero (the hero's own place without one), once the portal effect has opened.
  // False, logged with the caller's name, when there is no jinn template.
  static bool AppearBeside(engine::Vector3 heroAt, int id, const char* caller);

  void Awake() override;
  void OnDestroy() override;
  const std::vector<engine::Ref<Angel>>& jinns() const { return jinns_; }

 private:
  void OnDungeonCreated(DungeonCreateEventArgs* const& args);
  void Clear();

  std::vector<engine::Ref<Angel>> jinns_;
  core::Subscriptions subs_;
};

}  // namespace dungeon
