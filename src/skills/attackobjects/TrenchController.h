#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "src/skills/attackobjects/StoneBarrierController.h"

namespace engine {
class GameObject;
class MethodTable;
class NavMeshObstacle;
}  // namespace engine

namespace skills {

// A cobold's trench: from stone 0 at the caster, one stone breaks the surface every appearSpeed
// seconds until a wall stops the line; each smashes props and hurts this client's own hero near it.
// The caster comes up at the last stone shown.
class TrenchController final : public StoneBarrierController {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Set with the template, one obstacle per stone in stone order.
  void SetDig(float appearSpeed, std::vector<engine::NavMeshObstacle*> navMeshObstacles);

  void Awake() override;
  // Master: every client digs for that caster with that damage.
  void Run(std::int32_t ownerViewId, std::int32_t damage);
  void CastTrenchRPC(std::int32_t ownerViewId, std::int32_t damage);

  int curStone() const { return curStone_; }
  engine::GameObject* owner() const { return owner_.get(); }
  // Told on every client with the point where the caster surfaces.
  engine::Signal<engine::Vector3> onBarrierEnd;

 protected:
  void OnCreated() override;

 private:
  void HideAll();
  engine::Routine Dig();
  void Hurt(engine::Vector3 at);
  void SetObstacle(std::size_t stone, bool on);

  float appearSpeed_ = 0.1f;
  std::vector<engine::Ref<engine::NavMeshObstacle>> navMeshObstacles_;
  engine::Ref<engine::GameObject> owner_;
  int curStone_ = 0;
};

}  // namespace skills
