#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/dungeon/build/Tile.h"

namespace engine {
class GameObject;
}
namespace mobskills {
class BossSpawner;
}

namespace dungeon {

// The component on every chunk template: the points and objects the generator switches on or
// fills, and the tile the placed chunk stands for.
class DungeonChunk final : public engine::Component {
 public:
  // The constant spawners' mobs stay within this distance of their point.
  static constexpr float kSpawnerRadius = 14.0f;

  struct Points {
    engine::GameObject* playerSpawnPoint = nullptr;  // entrance chunks
    engine::GameObject* jinn = nullptr;              // side chunks
    engine::GameObject* girl = nullptr;              // entrance chunks
    std::vector<engine::GameObject*> constSpawners;  // where the chunk's spawn areas stand
    engine::GameObject* bossSpawner = nullptr;       // exit chunks: where the boss arena stands
    engine::GameObject* bossFloor = nullptr;         // exit chunks
    engine::GameObject* chestOrePoint = nullptr;
    engine::GameObject* powerupPoint = nullptr;
    std::vector<engine::GameObject*> grass;
  };
  void Setup(const Points& points);

  // Grass stands the same way whatever the chunk's turn.
  void Start() override;

  const Tile& tile() const { return tile_; }
  void set_tile(const Tile& tile) { tile_ = tile; }
  engine::GameObject* playerSpawnPoint() const { return playerSpawnPoint_.get(); }
  engine::GameObject* jinn() const { return jinn_.get(); }
  engine::GameObject* girl() const { return girl_.get(); }
  const std::vector<engine::Ref<engine::GameObject>>& constSpawners() const { return constSpawners_; }
  engine::GameObject* bossSpawnerPoint() const { return bossSpawnerPoint_.get(); }
  engine::GameObject* bossFloor() const { return bossFloor_.get(); }
  engine::GameObject* chestOrePoint() const { return chestOrePoint_.get(); }
  engine::GameObject* powerupPoint() const { return powerupPoint_.get(); }
  const std::vector<engine::Ref<engine::GameObject>>& grass() const { return grass_; }
  mobskills::BossSpawner* bossSpawner() const;
  void set_bossSpawner(mobskills::BossSpawner* spawner);

 private:
  Tile tile_;
  engine::Ref<engine::GameObject> playerSpawnPoint_, jinn_, girl_, bossSpawnerPoint_, bossFloor_, chestOrePoint_,
      powerupPoint_;
  std::vector<engine::Ref<engine::GameObject>> constSpawners_;
  std::vector<engine::Ref<engine::GameObject>> grass_;
  engine::Ref<mobskills::BossSpawner> bossSpawner_;
};

}  // namespace dungeon
