#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace engine {
class GameObject;
}

namespace core {

enum class DespawnMode : std::int32_t { Deactivate = 0, Move = 1 };
enum ComponentHandlingType : std::int32_t { playOnSpawn = 1, stopOnDespawn = 2 };
enum class PoolType : std::int32_t { GO = 0, Audio = 1, Particles = 2 };

// The copies of one template: the free ones and the ones handed out. Grows by one when it runs
// dry (if allowed); never shrinks.
class Pool {
 public:
  Pool() = default;
  explicit Pool(engine::TemplateRef templ);  // size 1, not growable

  engine::TemplateRef prefab;
  std::string id;
  DespawnMode mode = DespawnMode::Deactivate;
  engine::Vector3 despawnPos{-100.0f, -100.0f, -100.0f};
  bool allowGrowth = false;
  bool debugMessages = true;
  bool useCustomRoot = false;
  std::int32_t audioSourceHandling = 0;     // ComponentHandlingType bits
  std::int32_t particleSystemHandling = 0;  // ComponentHandlingType bits
  std::int32_t size = 0;
  bool playOnSpawn = false;
  bool stopOnDespawn = false;
  bool Audio = false;
  bool Particles = false;

  int spawnedCount() const { return static_cast<int>(spawned_.size()); }
  int leftCount() const { return static_cast<int>(despawned_.size()); }
  int totalCount() const { return spawnedCount() + leftCount(); }
  bool Empty() const { return despawned_.empty(); }
  bool GO() const { return !Audio && !Particles; }
  PoolType Type() const;
  const engine::TemplateRef& Prefab() const { return prefab; }
  void set_Prefab(engine::TemplateRef templ) { prefab = std::move(templ); }
  std::string poolName() const;  // "None" without a template

  void Initialize();
  // A free object handed out, or nullptr (none free and no growth).
  engine::GameObject* Pop();
  engine::GameObject* Spawn(engine::Vector3 position, engine::Quaternion rotation);
  void Despawn(engine::GameObject& object);
  void Push(engine::GameObject& object);
  void AddewObject();
  void AddewObjectManualy();
  void DespawnAll();
  void ClearAndDestroy();

  bool HasSpawned(const engine::GameObject& object) const;

 private:
  engine::GameObject& MakeFreeObject();
  void PutAway(engine::GameObject& object);

  std::vector<engine::Ref<engine::GameObject>> despawned_;
  std::vector<engine::Ref<engine::GameObject>> spawned_;
  bool inspected_ = false;
};

}  // namespace core
