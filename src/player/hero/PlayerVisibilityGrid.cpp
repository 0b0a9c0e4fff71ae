/*
 * Spreads line-of-sight checks between a hero and the cells of the fight's room over many physics
 * steps. A fight's start sizes the grid and marks its cells unchecked, FixedUpdate then sweeps a
 * few cells per step in row order, and the fight's end empties it. Checks run only between
 * instantiation and despawning, so a cell's value can be as old as one full round.
 */
#include "src/player/hero/PlayerVisibilityGrid.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/dungeon/rooms/RoomEvents.h"

namespace player {

void PlayerVisibilityGrid::BindMethods(engine::MethodTable& t) {
  t.Method("OnDespawned", &PlayerVisibilityGrid::OnDespawned);
}

void PlayerVisibilityGrid::SetResolution(int widthResolution, int heightResolution, int cellUpdateCountPerFrame) {
  // At least 1 each: the resolutions are divisors in UpdateCell, and a count of 0 would never
  // check a cell. Set them before a fight, since the grid is sized from them at its start while
  // cell centres read them at every check.
  widthResoluteion_ = std::max(1, widthResolution);
  hieghtResoluteion_ = std::max(1, heightResolution);
  cellUpdateCountPerFrame_ = std::max(1, cellUpdateCountPerFrame);
}

void PlayerVisibilityGrid::Awake() {
  subs_.Add<dungeon::FightStartEvent>(this, &PlayerVisibilityGrid::OnFightStart);
  subs_.Add<dungeon::FightEndEvent>(this, &PlayerVisibilityGrid::OnFightEnd);
}

void PlayerVisibilityGrid::OnPhotonInstantiate(const realtime::MessageInfo&) { running_ = true; }

void PlayerVisibilityGrid::OnDespawned() { running_ = false; }

void PlayerVisibilityGrid::OnFightStart(dungeon::FightStatusEventArgs* const& args) {
  if (!args) return;
  const engine::grid::Rectangle& room = args->room.bounds;
  // The room's corner is turned into world units, while the size is counted in cells: a room 5
  // units wide at resolution 2 gets 10 columns, each 2 world units across.
  x_ = room.X() * static_cast<int>(kDungeonUnit);
  y_ = room.Z() * static_cast<int>(kDungeonUnit);
  width_ = std::max(0, room.width() * widthResoluteion_);
  hieght_ = std::max(0, room.length() * hieghtResoluteion_);
  grid_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(hieght_), kUnchecked);
  cellToUpdate_ = 0;
}

void PlayerVisibilityGrid::OnFightEnd(dungeon::FightStatusEventArgs* const&) {
  grid_.clear();
  width_ = 0;
  hieght_ = 0;
  cellToUpdate_ = 0;
}

PlayerVisibilityGrid::Cell PlayerVisibilityGrid::At(int i, int j) const {
  // Indices outside the grid read as unchecked, which also covers the time between fights when
  // both sizes are 0.
  if (i < 0 || j < 0 || i >= width_ || j >= hieght_) return kUnchecked;
  return static_cast<Cell>(grid_[static_cast<std::size_t>(j) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(i)]);
}

void PlayerVisibilityGrid::FixedUpdate() {
  // The empty test also protects the division below, because a grid with no columns has no cells.
  if (!running_ || grid_.empty()) return;
  const int cells = width_ * hieght_;
  for (int n = 0; n < cellUpdateCountPerFrame_; ++n) {
    // The running index is split into column and row: with 10 columns, cell 23 is column 3, row 2.
    UpdateCell(cellToUpdate_ % width_, cellToUpdate_ / width_);
    cellToUpdate_ = cellToUpdate_ + 1 < cells ? cellToUpdate_ + 1 : 0;
  }
}

void PlayerVisibilityGrid::UpdateCell(int i, int j) {
  const engine::Vector3 hero = transform().position();
  // The 2 is half a dungeon unit, which puts the point in the middle of the cell. At resolution 2,
  // column 3 lies (4 * 3 + 2) / 2 = 7 world units from the room's corner, inside its span from 6
  // to 8.
  const engine::Vector3 centre(static_cast<float>(x_) + (kDungeonUnit * static_cast<float>(i) + 2.0f) / static_cast<float>(widthResoluteion_),
                               kSweepHeight,
                               static_cast<float>(y_) + (kDungeonUnit * static_cast<float>(j) + 2.0f) / static_cast<float>(hieghtResoluteion_));
  const engine::Vector3 along(centre.x - hero.x, kSweepHeight - hero.y, centre.z - hero.z);
  const float length = glm::length(along);
  engine::RaycastHit hit;
  // A zero length is tested first, because the direction is divided by it; such a cell counts as
  // clear. Only colliders on the Default layer can block the sweep.
  const bool blocked = length > 0.0f && engine::Physics::SphereCast(engine::Vector3(hero.x, kSweepHeight, hero.z), kSweepRadius,
                                                                     along / length, hit, length, 1u << engine::PhysicsLayers::Default);
  grid_[static_cast<std::size_t>(j) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(i)] = blocked ? kBlocked : kClear;
}

}  // namespace player
