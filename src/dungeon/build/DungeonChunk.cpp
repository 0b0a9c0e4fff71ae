/*
 * Holds a chunk's points as engine references for the generator, and sets its grass upright when
 * the chunk starts.
 */
#include "src/dungeon/build/DungeonChunk.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "src/mobskills/BossSpawner.h"

namespace dungeon {

void DungeonChunk::Setup(const Points& points) {
  playerSpawnPoint_ = points.playerSpawnPoint;
  jinn_ = points.jinn;
  girl_ = points.girl;
  bossSpawnerPoint_ = points.bossSpawner;
  bossFloor_ = points.bossFloor;
  chestOrePoint_ = points.chestOrePoint;
  powerupPoint_ = points.powerupPoint;
  // assign replaces the old list, so a second Setup does not pile up points.
  constSpawners_.assign(points.constSpawners.begin(), points.constSpawners.end());
  grass_.assign(points.grass.begin(), points.grass.end());
}

mobskills::BossSpawner* DungeonChunk::bossSpawner() const { return bossSpawner_.get(); }
void DungeonChunk::set_bossSpawner(mobskills::BossSpawner* spawner) { bossSpawner_ = spawner; }

void DungeonChunk::Start() {
  for (const engine::Ref<engine::GameObject>& blade : grass_) {
    // Cancels the turn the blade got from its chunk; blades already gone are skipped.
    if (blade) blade->transform().set_rotation(engine::Quat::identity());
  }
}

}  // namespace dungeon
