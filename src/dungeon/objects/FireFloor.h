#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace core {
struct FireFloorAnimationsMap;
}
namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine

namespace dungeon {

class FireFloorCell;
class FireFloorColumn;

// The end room's fire floor, a grid of 16 × 16 cells: the boss's tree starts it on the master,
// which draws one of the patterns of data/extras/FireFloorAnimationsMap.json and has every client
// play it. Each client damages only the heroes it owns.
class FireFloor final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr int kSize = 16;
  static void BindMethods(engine::MethodTable& t);

  // Template values: the 16 columns of 16 cells; an incomplete grid is logged and left cold.
  void SetColumns(const std::vector<FireFloorColumn*>& columns);
  void set_damage(int damage) { damage_ = damage; }
  // The patterns played; without one, the shipped map.
  void set_animationsMap(const core::FireFloorAnimationsMap* animationsMap) { animationsMap_ = animationsMap; }

  void OnDestroy() override;
  // Every client takes it as its end room's floor.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  bool IsFloorActive() const { return isActive_; }
  // Master: a random pattern on every client.
  void ActivateFireFloor();
  // Remote call, from the master: the pattern's index in the map; one outside it is logged.
  void PlayAnimationRPC(std::int32_t index);

  FireFloorCell* Cell(int column, int row) const { return cells_[column][row].get(); }

 private:
  const core::FireFloorAnimationsMap* Patterns() const;
  engine::Routine PlayAnimation(const core::FireFloorAnimationsMap& patterns, int index);
  void OnTargetEnterCell(engine::GameObject& target);
  void StopCells();

  int damage_ = 100;
  const core::FireFloorAnimationsMap* animationsMap_ = nullptr;
  std::array<std::array<engine::Ref<FireFloorCell>, kSize>, kSize> cells_{};
  std::array<std::array<std::uint64_t, kSize>, kSize> handlers_{};
  bool hasGrid_ = false;
  bool isActive_ = false;
  engine::Coroutine curAnimationCoroutine_;
};

}  // namespace dungeon
