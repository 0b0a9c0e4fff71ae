#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace skills {

// A boss's networked stone wall: a rectangular mark, 1.1 s, then whoever is master sends the strike;
// every client raises the row of stones up to the first wall between two of them, and hurts what it
// owns along a sphere swept down the row. The master takes the wall down despawnTime seconds later.
class StoneBarrierController : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kDelay = 1.1f;

  static void BindMethods(engine::MethodTable& t);

  struct Shape {
    float radius = 1;
    int damage = 80;
    float despawnTime = 15;
    float castRadius = 2;
    float castLenght = 18;
    std::uint32_t castMask = 0;
    std::uint32_t stoneStopHitMask = 0;
  };
  // Authored on the template: the numbers, the stones' parent, the sweep's origin, the stones in row
  // order and the ground mark.
  void SetTemplate(Shape shape, engine::GameObject* stones, engine::GameObject* castPosition,
                   std::vector<engine::GameObject*> stoneList, engine::GameObject* decal);
  const Shape& shape() const { return shape_; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Every client; ownerViewId is the wall's own view and is not read.
  void StartExplode(engine::Vector3 position, std::int32_t ownerViewId);
  // Master: takes the wall down over the network after delay seconds.
  void WaitAndDestroy(float delay);

 protected:
  // The mark and the wait; a subclass with its own start replaces it.
  virtual void OnCreated();
  engine::GameObject* stones() const { return stones_.get(); }
  const std::vector<engine::Ref<engine::GameObject>>& stoneList() const { return stoneList_; }
  void set_damage(int damage) { shape_.damage = damage; }

 private:
  engine::Routine WaitAndStrike();
  engine::Routine DestroyLater(float delay);
  void DrawMark();
  void RaiseRow();
  void Sweep();

  Shape shape_;
  engine::Ref<engine::GameObject> stones_;
  engine::Ref<engine::GameObject> castPosition_;
  std::vector<engine::Ref<engine::GameObject>> stoneList_;
  engine::Ref<engine::GameObject> decal_;
};

}  // namespace skills
