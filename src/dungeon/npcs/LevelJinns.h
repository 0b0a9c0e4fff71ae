#pragma once
#include <vector>

#include "engine/Component.h"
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
  static void RegisterTemplate();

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
