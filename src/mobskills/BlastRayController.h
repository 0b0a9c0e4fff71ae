#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/mobskills/MobRayData.h"

namespace engine {
class GameObject;
class LineRenderer;
class MethodTable;
class PlayingSound;
}
namespace player {
class Health;
class PlayerPerks;
}

namespace mobskills {

// A mob's straight laser, a room object the master makes: every client draws a thin aiming line,
// then the blast sweeps it once, hurting each client's own hero (and the master's bots), widens
// and fades; the master removes it. A stunned or dead owner cancels it before the blast.
class BlastRayController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // Authored on the template.
  struct Look {
    int rayDamage = 200;
    float rayChargeTime = 1;
    float rayFadingTime = 0.5f;
    float rayRadius = 1;
    float startWidthLineRenderer = 0.05f;
    float blastWidthLineRenderer = 0.05f;
    std::string rayAimSound;
    std::string lazerShootSound;
    engine::Color rayChargeMaterial{1, 1, 1, 1};
    engine::Color rayExlodeMaterial{1, 1, 1, 1};
    float lifeTime = 5;
  };
  static constexpr float kPush = 5000.0f;
  static constexpr float kLift = 2000.0f;

  static void BindMethods(engine::MethodTable& t);

  void SetLook(Look look) { look_ = std::move(look); }
  const Look& look() const { return look_; }

  void Awake() override;
  // Made on a client: hidden, and it removes itself after its life time.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Master: every client runs the ray; the master lists it for the bots while it aims.
  void Run(engine::Vector3 start, engine::Vector3 end, engine::GameObject* owner, int damage);
  void RunRPC(engine::Vector3 start, engine::Vector3 end, std::int32_t ownerViewId, std::int32_t damage);
  // On every client when the ray is over: faded out, or cancelled.
  engine::Signal<>& onEnd() { return onEnd_; }

  void Update() override;
  void OnDestroy() override;
  void OnDespawned();

  bool isAiming() const { return aiming_; }
  bool hasBlasted() const { return blasted_; }
  int damage() const { return damage_; }

 private:
  engine::Routine Blast();
  engine::Routine EndNextFrame();
  engine::Routine Safety();
  void FollowStart();
  void SetWidth(float width);
  void Hide();
  void RemoveByMaster();
  void StopAimSound();
  void Unlist();

  Look look_;
  engine::LineRenderer* line_ = nullptr;
  engine::Ref<engine::GameObject> owner_;
  engine::Ref<player::PlayerPerks> ownerPerks_;
  engine::Ref<player::Health> ownerHealth_;
  engine::Ref<engine::PlayingSound> aimSound_;
  engine::Vector3 start_{0};
  engine::Vector3 oldPosition_{0};
  engine::Coroutine blast_;
  int damage_ = 0;
  bool aiming_ = false;
  bool watching_ = false;
  bool following_ = false;
  bool blasted_ = false;
  bool listed_ = false;
  MobRayData rayData_;
  engine::Signal<> onEnd_;
};

}  // namespace mobskills
