#pragma once
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace mobs {
class MobSpawnerArea;
}

namespace bots {

// The mob area a bot works. The area most recently chosen by any bot of this client is left out of
// the next choice half of the time, so two bots tend to split.
class BotMobsSpawner {
 public:
  void Set(engine::GameObject& bot);
  void GetActiveSpawner(int level);
  void ResetNearestFittedSpawner(int level) const;
  bool IsMobSpawnAreaActive() const;
  bool IsInArea() const;
  mobs::MobSpawnerArea* GetCurrentArea() const { return currentArea_.get(); }
  void DeleteCurrentArea() { currentArea_ = {}; }

 private:
  engine::GameObject* bot_ = nullptr;
  engine::Ref<mobs::MobSpawnerArea> currentArea_;
};

}  // namespace bots
