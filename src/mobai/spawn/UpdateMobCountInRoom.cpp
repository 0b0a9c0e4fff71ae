/*
 * Adds spawnCount to the tournament controller's mob count when the game searcher reports a
 * tournament. It succeeds on every path, so a missing searcher or controller does not hold up the
 * tree.
 */
#include "src/mobai/spawn/UpdateMobCountInRoom.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/bt/TaskReader.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/net/rooms/GameSearcher.h"

namespace mobai {

void UpdateMobCountInRoom::Load(engine::bt::TaskReader& reader) {
  reader.Field("spawnGo", spawnGo_);
  reader.Field("spawnCount", spawnCount_);
  // spawnGo is checked here for its binding alone. OnUpdate does not read it, so spawnCount by
  // itself decides how much is added.
  if (!spawnGo_.isBound()) reader.Fail("spawnGo", "must name the tree's variable of the mob made");
}

engine::bt::TaskStatus UpdateMobCountInRoom::OnUpdate() {
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  if (!searcher || !searcher->isTournament()) return engine::bt::TaskStatus::Success;
  if (auto* tournament = engine::Singleton<modes::TournamentController>::Get()) {
    tournament->AddMobCount(spawnCount_.Value());
  } else {
    engine::Log::Error("UpdateMobCountInRoom: a tournament without its controller; the wave count stays");
  }
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
