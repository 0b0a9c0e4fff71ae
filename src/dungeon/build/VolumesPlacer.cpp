/*
 * Moves the scene's existing room volumes around the cells of a fresh layout; it creates none.
 * Start subscribes to the grid builder's layout hook and OnDestroy leaves it. For each layout the
 * start and end rooms are placed first, because the second pass keeps the chest, vendor, well and
 * hostage rooms away from them. The number of random draws depends on the cells and on which spots
 * are barred, so changing the order of the checks or draws changes the level a seed gives.
 */
#include "src/dungeon/build/VolumesPlacer.h"

#include <cmath>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Singleton.h"
#include "engine/grid/GridDungeonBuilder.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/GridMath.h"
#include "src/core/data/LevelDefinition.h"
#include "src/dungeon/build/LevelBuildDirector.h"

namespace dungeon {

using engine::grid::Cell;
using engine::grid::GridDungeonModel;
using engine::grid::GridMath;
using engine::grid::IntVector;

namespace {
// Tests one grid point, not an area; callers that need room for a square probe its corners.
bool FreeAt(const GridDungeonModel& model, IntVector p) { return model.GetCellAt(p) == nullptr; }

void MoveTo(engine::GameObject* volume, IntVector grid) {
  if (volume) volume->transform().set_position(GridMath::GridToWorld(grid));
}

// Positions in an order whose equivalence is equality (-0 and 0 are one position).
struct PositionOrder {
  bool operator()(const engine::Vector3& a, const engine::Vector3& b) const {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
  }
};
}  // namespace

void VolumesPlacer::Start() {
  gridDungeonBuilder_ = GetComponent<engine::grid::GridDungeonBuilder>();
  // Without a builder on the same object there is no hook, and the volumes stay where the scene
  // put them.
  if (!gridDungeonBuilder_) return;
  hook_ = gridDungeonBuilder_->mainLayoutHooks().Subscribe(
      [this](const GridDungeonModel& model, engine::grid::DungeonRandom& random) { OnMainLayoutBuilded(model, random); });
}

void VolumesPlacer::OnDestroy() {
  // The hook's callback holds this, so it must go before the component does. hook_ is 0 until
  // Start has subscribed.
  if (gridDungeonBuilder_ && hook_) gridDungeonBuilder_->mainLayoutHooks().Unsubscribe(hook_);
}

// Unset volumes are left out, so an index in the result does not stand for a fixed room. Both end
// rooms are listed, though only one is in use.
std::vector<engine::GameObject*> VolumesPlacer::AllVolumes() const {
  std::vector<engine::GameObject*> list;
  const Volumes& v = volumes_;
  for (const auto* ref : {&v.startRoomVolume, &v.endRoomBossVolume, &v.endRoomPortalVolume, &v.chestRoomVolume,
                          &v.chestRoom2Volume, &v.additionalVendorRoomVolume, &v.wellRoomVolume, &v.hostageRoomVolume}) {
    if (*ref) list.push_back(ref->get());
  }
  return list;
}

void VolumesPlacer::OnMainLayoutBuilded(const GridDungeonModel& model, engine::grid::DungeonRandom& random) {
  if (LevelBuildDirector::IsTournament()) return;
  CreateStartEndRooms(model);
  CreateChestVendorWellRooms(model, random);
}

// Returns two entries in any case, both null when no two cells have different centres. The strict
// comparison keeps the first of equally distant pairs: for centres at 0, 10 and 30 on one axis,
// the pair 0 and 30 wins, and 30 and 0 later does not replace it.
std::vector<const Cell*> VolumesPlacer::FindFurthestRooms(const GridDungeonModel& model) {
  const Cell* bestA = nullptr;
  const Cell* bestB = nullptr;
  float best = 0.0f;
  for (const Cell& a : model.cells()) {
    for (const Cell& b : model.cells()) {
      if (a.id == b.id) continue;
      const float d = glm::length(a.bounds.CenterF() - b.bounds.CenterF());
      if (d > best) {
        best = d;
        bestA = &a;
        bestB = &b;
      }
    }
  }
  return {bestA, bestB};
}

void VolumesPlacer::CreateStartEndRooms(const GridDungeonModel& model) {
  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  // Both end rooms go off first, so a rebuild cannot leave the unchosen one active.
  if (volumes_.endRoomBossVolume) volumes_.endRoomBossVolume->SetActive(false);
  if (volumes_.endRoomPortalVolume) volumes_.endRoomPortalVolume->SetActive(false);
  // Without a director or a level definition the boss room is chosen.
  endRoomVolume_ = level && level->isAdvanced ? volumes_.endRoomPortalVolume : volumes_.endRoomBossVolume;
  if (endRoomVolume_) endRoomVolume_->SetActive(true);

  const std::vector<const Cell*> furthest = FindFurthestRooms(model);
  if (!furthest[0] || !furthest[1]) return;
  const IntVector a = furthest[0]->bounds.Center();
  // The first free direction wins. For a centre at (10, 0, 20) the spot (18, 0, 20) is tried
  // first, then (10, 0, 28). If all four are taken, the volume keeps its old position.
  for (const IntVector& offset : {IntVector(8, 0, 0), IntVector(0, 0, 8), IntVector(-8, 0, 0), IntVector(0, 0, -8)}) {
    if (FreeAt(model, a + offset)) {
      MoveTo(volumes_.startRoomVolume.get(), a + offset);
      break;
    }
  }
  const IntVector b = furthest[1]->bounds.Center();
  // The end room needs a wider gap: for a centre at the origin the first base is (12, 0, 0), and
  // the corners from x 8 to 16 and z -4 to 4 must all be free.
  for (const IntVector& offset : {IntVector(12, 0, 0), IntVector(0, 0, 12), IntVector(-12, 0, 0), IntVector(0, 0, -12)}) {
    const IntVector base = b + offset;
    bool clear = true;
    for (const IntVector& probe : {IntVector(-4, 0, 4), IntVector(4, 0, 4), IntVector(4, 0, -4), IntVector(-4, 0, -4)}) {
      if (!FreeAt(model, base + probe)) {
        clear = false;
        break;
      }
    }
    if (clear) {
      MoveTo(endRoomVolume_.get(), base);
      break;
    }
  }
}

bool VolumesPlacer::IsInEndRoom(IntVector p) const {
  if (!endRoomVolume_) return false;
  // Reads the volume's current position, so the answer is right only after the end room has been
  // moved. The square matches the corners probed there, edges included; height is ignored.
  const IntVector e = GridMath::WorldToGrid(endRoomVolume_->transform().position());
  return e.x - 4 <= p.x && p.x <= e.x + 4 && e.z - 4 <= p.z && p.z <= e.z + 4;
}

void VolumesPlacer::CreateChestVendorWellRooms(const GridDungeonModel& model, engine::grid::DungeonRandom& random) {
  std::vector<engine::Vector3> candidates;
  for (const Cell& cell : model.cells()) {
    const IntVector c = cell.bounds.Center();
    // Each cell offers up to four spots, and one spot can be offered by two cells: centres (0, 0,
    // 0) and (16, 0, 0) both reach (8, 0, 8).
    for (const IntVector& offset : {IntVector(8, 0, 8), IntVector(8, 0, -8), IntVector(-8, 0, 8), IntVector(0, 0, -16)}) {
      const IntVector p = c + offset;
      const bool clear = FreeAt(model, p + IntVector(-2, 0, 2)) && FreeAt(model, p + IntVector(2, 0, 2)) &&
                         FreeAt(model, p + IntVector(2, 0, -2)) && FreeAt(model, p + IntVector(-2, 0, -2));
      if (clear && !IsInEndRoom(p)) candidates.push_back(GridMath::GridToWorld(p));
    }
  }
  // Looked up for every pair of candidates: a set keeps the pass from growing with the cube of the rooms.
  std::set<engine::Vector3, PositionOrder> excluded;
  const auto isExcluded = [&](const engine::Vector3& v) { return excluded.contains(v); };
  const int n = static_cast<int>(candidates.size());
  // Going from last to first, a spot still in play bars each earlier one closer than 22 on both
  // axes. With x at 0, 20 and 40 and equal z, 40 bars 20; 20 is then out and bars nothing, so 0
  // stays.
  for (int i = n - 1; i >= 1; --i) {
    for (int j = i - 1; j >= 0; --j) {
      const engine::Vector3& ci = candidates[static_cast<std::size_t>(i)];
      const engine::Vector3& cj = candidates[static_cast<std::size_t>(j)];
      if (!isExcluded(ci) && !isExcluded(cj) && std::fabs(ci.x - cj.x) < 22.0f && std::fabs(ci.z - cj.z) < 22.0f) {
        excluded.insert(cj);
      }
    }
  }
  const auto near = [](const engine::Vector3& a, const engine::GameObject* volume) {
    if (!volume) return false;
    const engine::Vector3 v = volume->transform().position();
    return std::fabs(a.x - v.x) < 22.0f && std::fabs(a.z - v.z) < 22.0f;
  };
  for (int i = n - 1; i >= 0; --i) {
    const engine::Vector3& c = candidates[static_cast<std::size_t>(i)];
    if (near(c, volumes_.startRoomVolume.get()) || near(c, endRoomVolume_.get())) excluded.insert(c);
  }
  // This must come before the first draw, which needs at least one candidate to index.
  if (candidates.empty()) {
    engine::Log::Error("!!! can not find free place");
    return;
  }

  const LevelBuildDirector* director = engine::Singleton<LevelBuildDirector>::Get();
  const core::LevelDefinition* level = director ? director->GetCurrentLevelDefinition() : nullptr;
  // A missing level definition counts as two chest rooms, so both volumes are switched on.
  const auto chests = level ? level->chestRoomsCount : core::LevelDefinition::ChestRoomCount::two;
  if (volumes_.chestRoomVolume) {
    volumes_.chestRoomVolume->SetActive(chests != core::LevelDefinition::ChestRoomCount::none);
  }
  if (volumes_.chestRoom2Volume) {
    volumes_.chestRoom2Volume->SetActive(chests != core::LevelDefinition::ChestRoomCount::none &&
                                chests != core::LevelDefinition::ChestRoomCount::one);
  }

  // u * (n - 1) in single precision, rounded half to even.
  const auto draw = [&]() -> const engine::Vector3& {
    // With five candidates 0.625 gives 2.5 and so index 2, while 0.875 gives 3.5 and so index 4.
    const float index = random.NextFloat() * static_cast<float>(n - 1);
    return candidates[static_cast<std::size_t>(engine::Mathf::RoundToInt(index))];
  };
  engine::Vector3 first = draw();
  // The limit ends the loop even when each spot is barred; the last draw is then used as it is.
  for (int redraws = 0; isExcluded(first); ) {
    first = draw();
    if (++redraws == kMaxRedraws) {
      engine::Log::Error("tryGetCount > 100");
      break;
    }
  }
  if (volumes_.chestRoomVolume) volumes_.chestRoomVolume->transform().set_position(first);
  excluded.insert(first);

  struct Special {
    engine::GameObject* volume;
    const char* message;
  };
  // A missing or inactive volume still draws and reserves a spot, so the rooms after it get the
  // same places as if it were there.
  for (const Special s : {Special{volumes_.chestRoom2Volume.get(), "tryGetCount2 > 100"},
                          Special{volumes_.additionalVendorRoomVolume.get(), "tryGetCount3 > 100"},
                          Special{volumes_.wellRoomVolume.get(), "tryGetCount4 > 100"},
                          Special{volumes_.hostageRoomVolume.get(), "tryGetCount4 > 100"}}) {
    engine::Vector3 pick = draw();
    for (int redraws = 0; isExcluded(pick) || glm::length(pick - first) < 0.1f; ) {
      pick = draw();
      if (++redraws == kMaxRedraws) {
        engine::Log::Error(s.message);
        break;
      }
    }
    if (s.volume) s.volume->transform().set_position(pick);
    excluded.insert(pick);
  }
}

}  // namespace dungeon
