#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}
namespace dungeon {
struct DungeonCreateEventArgs;
}

namespace run {

// Lets its player see the dungeon's hidden border secrets: after each build the owner asks the
// master where they lie, the master rolls them room by room and answers, and only the owner
// spawns them and shows those within visionRadius each frame. No other player sees them.
class SecretVision final : public engine::Component {
 public:
  static constexpr const char* kLevelScene = "Generated";
  static void BindMethods(engine::MethodTable& t);

  void set_visionRadius(float radius) { visionRadius_ = radius; }
  float visionRadius() const { return visionRadius_; }
  void set_secretPrefab(std::string prefab) { secretPrefab_ = std::move(prefab); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Shows the secrets in reach and hides the others; allocates nothing.
  void Update() override;

  void OnDungeonBuild(dungeon::DungeonCreateEventArgs* const& args);
  // Master: rolls fresh secrets for the asking view, which must be the sender's own.
  void AskForSecretsCoords(std::int32_t askerViewId);
  // Every client; only the owner of the asking view spawns. Points come as x, y, z triples.
  void SpawnSecretsRPC(std::int32_t askerViewId, const std::vector<float>& points);

 private:
  bool IsOwnView(std::int32_t viewId) const;

  float visionRadius_ = 6.0f;
  std::string secretPrefab_;
  engine::Ref<realtime::NetworkView> view_;
  core::Subscriptions subs_;
};

}  // namespace run
