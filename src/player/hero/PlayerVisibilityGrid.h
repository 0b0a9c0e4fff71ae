#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace dungeon {
struct FightStatusEventArgs;
}

namespace player {

// A grid over the room of the fight under way that records, cell by cell, whether the hero has a
// clear line to it: a few cells each physics step, round and round, on every client for every
// hero, from the fight's start until its end.
class PlayerVisibilityGrid final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  enum Cell : std::uint8_t { kUnchecked = 0, kClear = 1, kBlocked = 2 };
  static constexpr float kDungeonUnit = 4.0f;  // world units per dungeon grid unit
  static constexpr float kSweepRadius = 0.5f;
  static constexpr float kSweepHeight = 1.0f;

  static void BindMethods(engine::MethodTable& t);

  // Authored: cells per dungeon grid unit across and along, and cells checked per physics step.
  void SetResolution(int widthResolution, int heightResolution, int cellUpdateCountPerFrame);

  void Awake() override;
  void FixedUpdate() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  bool hasGrid() const { return !grid_.empty(); }
  int width() const { return width_; }
  int height() const { return hieght_; }
  int cellToUpdate() const { return cellToUpdate_; }
  // Column i, row j of the current grid; kUnchecked without one.
  Cell At(int i, int j) const;

 private:
  void OnFightStart(dungeon::FightStatusEventArgs* const& args);
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  void UpdateCell(int i, int j);

  int widthResoluteion_ = 1;
  int hieghtResoluteion_ = 1;
  int cellUpdateCountPerFrame_ = 1;
  std::vector<std::uint8_t> grid_;  // row by row, width_ cells each
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int hieght_ = 0;
  int cellToUpdate_ = 0;
  bool running_ = false;
  core::Subscriptions subs_;
};

}  // namespace player
