#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/mobskills/MobBombData.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace skills {

// A pooled mine a mob lays: once armed, the first hero of this client within its radius (on the
// master also a bot, or its owner) sets it off; the layer hears of it and has every client blow it.
class Mine final : public engine::Component {
 public:
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template.
  void SetLook(std::string explosionFx) { explosionFx_ = std::move(explosionFx); }

  struct Values {
    int damage = 0;
    float radius = 1;
    std::int32_t id = 0;
    engine::GameObject* owner = nullptr;
    // Told once, when this client sees the mine set off.
    std::function<void(Mine&)> onExplode;
  };
  // Before Init.
  void Set(Values values);
  // Arms it and lists it as a bomb the bots steer around; its first child, a ring of radius 1, is
  // scaled to its radius.
  void Init();
  // Every client, when the layer says so: the blast shows and the mine goes back to its pool.
  void Explode();
  std::int32_t ID() const { return id_; }
  float radius() const { return radius_; }

  void Update() override;
  void OnDestroy() override;
  void OnDespawned();

 private:
  // Hurts who stands within reach; true when anything set it off.
  bool CheckTrigger();
  void Unlist();

  std::string explosionFx_;
  int damage_ = 0;
  float radius_ = 1;
  std::int32_t id_ = 0;
  engine::Ref<engine::GameObject> owner_;
  std::function<void(Mine&)> onExplode_;
  bool armed_ = false;
  bool listed_ = false;
  mobskills::MobBombData bombData_;
};

}  // namespace skills
