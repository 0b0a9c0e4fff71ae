#pragma once
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/SpiderBotSettings.h"
#include "src/mobskills/MobRayData.h"

namespace engine {
class GameObject;
class LineRenderer;
class MethodTable;
class PlayingSound;
}
namespace player {
class Health;
class PlayerAnimator;
class PlayerPerks;
}
namespace settings {
class ParticleController;
}

namespace mobskills {

// The spider bot's pooled ray, which every client runs from one call: an aimed one shows a thin
// line, winds its owner up and blasts after the charge time; a blast-at-once one blasts on arrival.
// Each client hurts its own hero with the blast, the master also its bots; a stunned or dead owner
// cancels an aimed one.
class SpiderBotRayController final : public engine::Component {
 public:
  static constexpr float kAimWidth = 0.1f;
  static constexpr float kBlastWidth = 0.9f;
  static constexpr float kRadius = 1.0f;
  static constexpr float kAimAnimatorSpeed = 3.0f;
  static constexpr float kLifeTime = 10.0f;
  static constexpr float kPush = 5000.0f;
  static constexpr float kLift = 2000.0f;

  static void BindMethods(engine::MethodTable& t);

  void Awake() override;
  void SetSettings(core::SpiderBotSettings settings) { settings_ = std::move(settings); }
  const core::SpiderBotSettings& settings() const { return settings_; }

  void Run(engine::Vector3 start, engine::Vector3 end, engine::GameObject* owner, int damage);
  void RunOnlyBlast(engine::Vector3 start, engine::Vector3 end, engine::GameObject* owner, int damage);
  // The line's two points; zeros while it has fewer.
  std::pair<engine::Vector3, engine::Vector3> GetLineCoordinates() const;

  void Update() override;
  void OnDestroy() override;
  void OnDespawned();

  bool isAiming() const { return aiming_; }

 private:
  engine::Routine BlastLater();
  engine::Routine Fade();
  engine::Routine ReturnNextFrame();
  engine::Routine Safety();
  void Begin(engine::GameObject* owner, int damage);
  void Blast(bool withBots, engine::Vector3 force);
  void Draw(engine::Vector3 start, engine::Vector3 end, engine::Color color, float width);
  void SetWidth(float width);
  void OwnerParticles(bool on);
  void StopSound();
  void Unlist();
  void ReturnToPool();

  core::SpiderBotSettings settings_;
  engine::LineRenderer* line_ = nullptr;
  engine::Ref<engine::GameObject> owner_;
  engine::Ref<player::PlayerAnimator> playerAnimator_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<player::Health> ownerHealth_;
  engine::Ref<settings::ParticleController> ownerParticleController_;
  engine::Ref<engine::PlayingSound> aimSound_;
  engine::Coroutine blastCoroutine_;
  int damage_ = 0;
  bool aiming_ = false;
  bool listed_ = false;
  MobRayData rayData_;
};

}  // namespace mobskills
