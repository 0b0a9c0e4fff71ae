#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace progression {

// A row of score stars: each child of the row holds its gold star ("Gold"), which a score lights.
class StarsPanelController final : public engine::Component {
 public:
  void Awake() override;

  // Lights the first val gold stars; stars beyond val keep what they showed. A val beyond the
  // row lights the whole row.
  void ShowScore(int val);
  int litCount() const;

 private:
  std::vector<engine::GameObject*> goldStars_;
};

}  // namespace progression
