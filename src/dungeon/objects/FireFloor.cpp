/*
 * Runs the floor as one grid of cells: SetColumns fills it and subscribes to each cell,
 * ActivateFireFloor draws a pattern index, and PlayAnimationRPC starts a coroutine that lights
 * cells frame by frame. The cells time their own warning and fire, and report heroes back through
 * a signal that ends in OnTargetEnterCell. Only the index is sent, so clients need the same map to
 * show the same pattern. Without an accepted grid the cell refs stay empty, and a pattern runs its
 * waits without lighting anything.
 */
#include "src/dungeon/objects/FireFloor.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "realtime/NetworkView.h"
#include "src/core/data/FireFloorAnimationsMap.h"
#include "src/dungeon/objects/FireFloorCell.h"
#include "src/dungeon/objects/FireFloorColumn.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/player/health/Health.h"

namespace dungeon {

// The patterns, or none when the file can't be read (logged once per ask).
const core::FireFloorAnimationsMap* FireFloor::Patterns() const {
  if (animationsMap_) return animationsMap_;
  try {
    return &core::FireFloorAnimationsMap::Get();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Fire floor patterns not read, the floor stays cold: ") + error.what());
    return nullptr;
  }
}

void FireFloor::BindMethods(engine::MethodTable& t) {
  t.Rpc("PlayAnimationRPC", &FireFloor::PlayAnimationRPC, engine::Sender::Master());
}

void FireFloor::SetColumns(const std::vector<FireFloorColumn*>& columns) {
  // The whole grid is checked before the first cell is stored, so a refused one leaves cells_ and
  // handlers_ as they were. An empty cell ref inside a full column still passes, which is why
  // later loops test each cell.
  bool complete = columns.size() == kSize;
  for (const FireFloorColumn* column : columns) complete = complete && column && column->cells.size() == kSize;
  if (!complete) {
    engine::Log::Error("FireFloor: the floor needs " + std::to_string(kSize) + " columns of " + std::to_string(kSize) +
                       " cells; it stays cold");
    return;
  }
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      FireFloorCell* cell = columns[i]->cells[j].get();
      cells_[i][j] = cell;
      // The handler captures this, so it must come off before the floor goes; OnDestroy needs the
      // id kept here to do that.
      if (cell) handlers_[i][j] = cell->onTargetEnterCell.Subscribe([this](engine::GameObject& target) { OnTargetEnterCell(target); });
    }
  }
  hasGrid_ = true;
}

void FireFloor::OnDestroy() {
  if (!hasGrid_) return;
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      if (FireFloorCell* cell = cells_[i][j].get()) {
        cell->StopCell();
        cell->onTargetEnterCell.Unsubscribe(handlers_[i][j]);
      }
    }
  }
}

void FireFloor::StopCells() {
  for (const auto& column : cells_) {
    for (const engine::Ref<FireFloorCell>& cell : column) {
      if (FireFloorCell* c = cell.get()) c->StopCell();
    }
  }
}

void FireFloor::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isActive_ = false;
  StopCells();
  const RoomsController* rooms = engine::Singleton<RoomsController>::Get();
  // The floor is handed over only when the controller, its end room and that room's placer all
  // exist.
  RoomPlacer* end = rooms && rooms->endRoom() ? rooms->GetRoom(rooms->endRoom()->id) : nullptr;
  if (end) end->SetFireFloor(*this);
}

void FireFloor::ActivateFireFloor() {
  const core::FireFloorAnimationsMap* patterns = Patterns();
  if (!patterns || patterns->Count() == 0) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&FireFloor::PlayAnimationRPC>(realtime::RpcTarget::All, static_cast<std::int32_t>(patterns->GetRandomAnimationIndex()));
  }
}

void FireFloor::PlayAnimationRPC(std::int32_t index) {
  const core::FireFloorAnimationsMap* patterns = Patterns();
  // The index was drawn from the sender's map, so it is checked against this client's own: with 3
  // patterns, 0 to 2 pass and 3 is refused.
  if (!patterns || index < 0 || index >= patterns->Count()) {
    engine::Log::Error("PlayAnimationRPC: no fire floor pattern " + std::to_string(index) + "; ignored");
    return;
  }
  // The old coroutine must stop first, or its last step would clear isActive_ while the new
  // pattern runs. Cells it has already lit go on by their own times.
  StopCoroutine(curAnimationCoroutine_);
  isActive_ = true;
  curAnimationCoroutine_ = StartCoroutine(PlayAnimation(*patterns, index));
}

// The map is held by reference across the waits, so it must outlive the coroutine.
engine::Routine FireFloor::PlayAnimation(const core::FireFloorAnimationsMap& patterns, int index) {
  const core::FireFloorAnimation& animation = patterns.Item(index);
  for (const core::FireFloorFrame& frame : animation.frames) {
    for (int i = 0; i < kSize; ++i) {
      for (int j = 0; j < kSize; ++j) {
        FireFloorCell* cell = cells_[i][j].get();
        if (frame.frameMatrix[i][j] && cell) cell->Activate(frame.prepareTime, frame.activeTime);
      }
    }
    // The delay counts from lighting this frame to lighting the next, not from the end of its
    // fire, so frames may overlap.
    co_await engine::WaitForSeconds{frame.nexFrameDelay};
  }
  // The last frame's activeTime is added to its own delay: with a delay of 1 and an activeTime of
  // 2, the flag clears 3 seconds after that frame was lit. A pattern without frames clears it at
  // once.
  if (!animation.frames.empty()) co_await engine::WaitForSeconds{animation.frames.back().activeTime};
  isActive_ = false;
}

void FireFloor::OnTargetEnterCell(engine::GameObject& target) {
  if (auto* health = target.GetComponent<player::Health>()) {
    health->Damage(damage_, -1, nullptr, engine::Vector3(0), false, false, nullptr);
  }
}

}  // namespace dungeon
