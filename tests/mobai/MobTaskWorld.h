#pragma once
#include <memory>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/animation/AnimatorController.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"

namespace mobai_tests {

// The controller the game's mobs play, read from the shipped data.
std::shared_ptr<const engine::AnimatorController> MobAnimator();

// One client without a room: a mob whose tree is one JSON text, ticked a frame at a time.
class MobTaskWorld {
 public:
  MobTaskWorld();

  engine::GameObject& mob() const { return *mob_; }
  engine::bt::BehaviourTree& tree() const { return *tree_; }
  // The mob's tree from the text, enabled.
  void Load(const std::string& json);
  // One frame; the root's result.
  engine::bt::TaskStatus Tick();
  void Wait(double seconds) { context_.RunFor(seconds); }
  // A hero registered with the scene's director, at the point.
  engine::GameObject& Hero(engine::Vector3 position);

 private:
  engine::Context context_;
  engine::ContextScope scope_;
  engine::bt::TreeAsset asset_;
  engine::GameObject* mob_ = nullptr;
  engine::bt::BehaviourTree* tree_ = nullptr;
};

}  // namespace mobai_tests
