#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Template.h"

namespace engine {
class GameObject;
}

namespace core {

class Pool;

// The scene's pools, one per template. Callers spawn through Inst and give back through Despawn.
class PoolsManager : public engine::Component {
 public:
  static constexpr std::string_view ON_DESPAWN_MSG_NAME = "OnDespawn";
  static constexpr std::string_view ON_DESPAWNED_MSG_NAME = "OnDespawned";

  const std::vector<std::shared_ptr<Pool>>& pools() const { return pools_; }
  bool debugMessages() const { return debugMessages_; }
  bool spawnDespawnMessages() const { return spawnDespawnMessages_; }
  bool isPoolsInitializeEnd() const { return isPoolsInitializeEnd_; }

  // The current manager; found in the scene or made as "Pool manager" when absent.
  static PoolsManager& Get();
  // Spawns from the template's pool, making a growable pool on first use. The realtime cache's
  // template of that name wins over the given one.
  static engine::GameObject* Inst(const engine::TemplateRef& templ, engine::Vector3 position,
                                  engine::Quaternion rotation);
  // By id: the realtime cache, the template registry, then the engine's templates. Unknown: nullptr.
  static engine::GameObject* Inst(std::string_view prefabId, engine::Vector3 position, engine::Quaternion rotation);
  // The template spawned by that name: the realtime cache's, the scene's prefabs', else the registry's.
  static engine::TemplateRef FindTemplate(std::string_view prefabId);
  static engine::GameObject* Spawn(const engine::TemplateRef& templ, engine::Vector3 position,
                                   engine::Quaternion rotation);
  static engine::GameObject* Spawn(std::string_view name, engine::Vector3 position, engine::Quaternion rotation);
  static void Despawn(engine::GameObject* object);
  // After delay seconds of scaled game time.
  static void Despawn(engine::GameObject* object, float delay);
  static std::shared_ptr<Pool> CreatePool(const engine::TemplateRef& templ);
  static void RegisterPool(const std::shared_ptr<Pool>& pool);
  static void RemovePool(std::string_view name);
  static void DespawnAll();
  // Whether a pool of this manager spawned the object and has not taken it back.
  static bool Owns(const engine::GameObject& object);
  // A pooled object goes back to its pool; any other hears the same messages and is destroyed.
  static void DespawnOrDestroy(engine::GameObject& object);

  // Declares a template whose pool the start-up preparation fills with count objects.
  void RegisterPrefabInPool(const engine::TemplateRef& templ, int count);
  void AddPrefabToPool(const engine::TemplateRef& templ);
  Pool* Item(std::string_view name) const;
  std::vector<engine::TemplateRef> Prefabs() const;

  void Awake() override;
  void Start() override;

 private:
  Pool* FindByName(std::string_view name) const;
  engine::Routine InitializePools();
  engine::Routine DespawnLater(engine::Ref<engine::GameObject> object, float delay);
  std::vector<std::shared_ptr<Pool>> pools_;
  bool debugMessages_ = true;
  bool spawnDespawnMessages_ = true;
  bool isPoolsInitializeEnd_ = false;
};

}  // namespace core
