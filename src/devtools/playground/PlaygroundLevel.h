#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace core {
struct BossListItem;
struct MobsSpawnList;
}
namespace engine {
class LocalizedText;
}
namespace mobskills {
class BossSpawner;
}

namespace devtools {

class PlaygroundMobsSpawner;

// The "Playground" scene's own part: its boss room, the mode switch with its label and the test
// spawners made at the hero. Leaving the scene leaves the stored mode at adventure.
class PlaygroundLevel final : public engine::Component {
 public:
  static constexpr const char* kScene = "Playground";
  static constexpr const char* kAdventureTerm = "tkPlaygroundAdventure";
  static constexpr const char* kHardTerm = "tkPlaygroundHard";

  // The live playground level; none when no playground is loaded.
  static PlaygroundLevel* Get();

  void Awake() override;
  void OnDestroy() override;

  // The scene's boss room, set up as any boss room, and the mode's label; the mode starts as adventure.
  void Setup(mobskills::BossSpawner* bossSpawner, engine::LocalizedText* difficult);

  void SetAdventure();
  void SetHard();
  // The room spawns this boss the next time it spawns one.
  void SetBoss(const core::BossListItem& item);
  void ResetBossCd();
  // A test spawner for that entry at the local hero; none without a hero or for an entry that
  // cannot be spawned. The spawner made, else none.
  PlaygroundMobsSpawner* InstSpawner(const core::MobsSpawnList& list, int entry);

  mobskills::BossSpawner* bossSpawner() const { return bossSpawner_.get(); }
  const engine::LocalizedText* difficult() const { return difficult_.get(); }

 private:
  engine::TemplateRef spawnerPrefab_;
  engine::Ref<mobskills::BossSpawner> bossSpawner_;
  engine::Ref<engine::LocalizedText> difficult_;
};

}  // namespace devtools
