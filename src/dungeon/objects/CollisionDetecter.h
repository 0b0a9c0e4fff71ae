#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace dungeon {

// A trigger volume that keeps the heroes (objects on the heroes' layer) standing inside it.
class CollisionDetecter final : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // A destroyed hero reads as an empty entry until it is dropped on the next exit or entry.
  const std::vector<engine::Ref<engine::GameObject>>& players() const { return players_; }
  bool Contains(const engine::GameObject* go) const;

 private:
  void DropEmpty();

  std::vector<engine::Ref<engine::GameObject>> players_;
};

}  // namespace dungeon
