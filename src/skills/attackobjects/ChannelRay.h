#pragma once
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/mobskills/MobRayData.h"

namespace engine {
class GameObject;
class LineRenderer;
class MethodTable;
}
namespace player {
class Health;
}

namespace skills {

// One pooled damage ray a mob channels, drawn between its line's two points, which its controller
// moves: it hurts this client's own hero (on the master also the bots) once per tick while they
// stand in it, and tells bots where it lies while it runs.
class ChannelRay final : public engine::Component {
 public:
  // Bots are told it blasts this long after it starts.
  static constexpr float kAimSeconds = 10.0f;

  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void SetRayParams(int damage, float tickTime, engine::GameObject* owner);
  void StartRay();
  void StopRay();
  engine::LineRenderer* GetLineRenderer() const { return line_; }
  bool isRun() const { return isRun_; }

  void Update() override;
  void OnDestroy() override;
  void OnDespawned();

 private:
  void HitFirstHeroOnTheLine(engine::Vector3 origin, engine::Vector3 end);
  // Its look, a unit box along its forward axis, stretched between the line's points.
  void Stretch(engine::Vector3 origin, engine::Vector3 end);
  void ShowLook(bool shown);

  engine::LineRenderer* line_ = nullptr;
  engine::Ref<engine::GameObject> owner_;
  float damageTickTime_ = 1;
  int damage_ = 0;
  // When each target was last hit.
  std::unordered_map<const engine::GameObject*, float> targets_;
  bool isRun_ = false;
  mobskills::MobRayData rayData_;
};

}  // namespace skills
