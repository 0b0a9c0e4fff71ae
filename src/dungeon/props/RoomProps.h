#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace dungeon {

// A room theme's dressing, made on every client at the centre of each cell it dresses. On the
// master, in a room cell, it places the theme's two props as room objects in opposite corners;
// they go with the dressing when the level is built again.
class RoomProps final : public engine::Component {
 public:
  // How far the props stand from the room's walls, in world units.
  static constexpr float kWallInset = 1.5f;

  void Set(std::string barrel, std::string crate);
  const std::vector<engine::Ref<engine::GameObject>>& placed() const { return placed_; }

  void Start() override;
  void OnDestroy() override;

 private:
  std::string barrel_;
  std::string crate_;
  std::vector<engine::Ref<engine::GameObject>> placed_;
};

}  // namespace dungeon
