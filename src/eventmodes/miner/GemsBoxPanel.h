#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

struct EventLevelData;
class GemSlot;

// The box beside the board with one outlined place per gem of the current level; collected gems
// fill their places, and the last one sets off the explosion.
class GemsBoxPanel final : public engine::Component {
 public:
  static constexpr const char* kGemSlotPrefab = "GemSlot";
  static constexpr const char* kCompleteSound = "MinerGemsComplete";
  static constexpr float kExplosionTime = 3.0f;

  static void BindWidgets(engine::WidgetTable& t);

  // Rebuilds the places for the level's gems, each at the first unused box entry of its type.
  void SetGems(const EventLevelData& level);
  // Shows every collected gem in its place.
  void UpdateUI(const EventLevelData& level);
  // The world position of the gem's place, the end of its flight; the box's own past the places.
  engine::Vector3 GetGemSlotPosition(int gemIndex) const;
  void PlayExplosionAnimation();

  const std::vector<engine::Ref<GemSlot>>& slots() const { return slots_; }
  const engine::GameObject& explosionFx() const { return *explosionFx_; }

 private:
  engine::Routine Explosion();

  engine::Ref<engine::RectTransform> gemsParent_;
  engine::Ref<engine::GameObject> explosionFx_;
  std::vector<engine::Ref<GemSlot>> slots_;
};

}  // namespace eventmodes::miner
