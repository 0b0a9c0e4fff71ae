#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace run {

// A set of the obelisk's stone blocks that spin about the vertical while the obelisk stands.
class ObeliskPartRotation final : public engine::Component {
 public:
  struct Block {
    engine::Ref<engine::Transform> block;
    float speed = 0;  // degrees per second
    engine::Transform* GetBlock() const { return block.get(); }
    float GetSpeed() const { return speed; }
  };
  void AddBlock(engine::Transform& block, float speed) { blocks_.push_back({engine::Ref<engine::Transform>(&block), speed}); }

  // Starting a running set does nothing.
  void StartRotation();
  // Every block goes back to no rotation at once.
  void StopRotation();
  bool isRun() const { return isRun_; }

  void Update() override;

 private:
  std::vector<Block> blocks_;
  bool isRun_ = false;
};

}  // namespace run
