#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace engine {
class Animator;
class Transform;
}
namespace dungeon {
class ObeliskAnimationEvents;
}

namespace run {

class ObeliskLocker;
class ObeliskPartRotation;
class ObeliskSounder;
class PortalToLevel;

// The obelisk's animated model: it rises with its spinning blocks and opens the portals one by one,
// shows the finished portals locked at later visits, and sinks once all are done, the final portal
// following. The animator's "isActive" drives the clips; their moments come back through the
// model's animation events.
class ObeliskModelController final : public engine::Component {
 public:
  static constexpr float kFastReplaySpeed = 100.0f;

  struct Links {
    std::vector<ObeliskPartRotation*> rotationParts;
    std::vector<ObeliskLocker*> lockers;  // one per hub portal, in opening order
    PortalToLevel* finalPortal = nullptr;
    engine::Transform* stone = nullptr;  // what the clips raise: local height sunkHeight..upHeight
    float sunkHeight = 0;
    float upHeight = 0;
  };
  void Setup(const Links& links);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Sunk, every portal closed and every locker back in place.
  void ResetModel();
  // The party's rise, heard.
  void StartAppear();
  // The rise at speed 100 without sound, for an obelisk already up.
  void FastReplay();
  void ShowAllPortals();
  // Every hub portal and the final one closed, as they stand until the obelisk opens them.
  void ClosePortals();
  bool isAppearAnimationRun() const { return isAppearAnimationRun_; }
  engine::Signal<>& onAppearFinish() { return onAppearFinish_; }
  const std::vector<engine::Ref<ObeliskLocker>>& lockers() const { return lockers_; }
  const std::vector<engine::Ref<ObeliskPartRotation>>& rotationParts() const { return rotationParts_; }
  engine::Animator* animator() const { return animator_.get(); }
  engine::Transform* stone() const { return stone_.get(); }

  float portalsDelay = 1.0f;
  float finalPortalDelay = 2.0f;

 private:
  void StartRise(bool withSound);
  void OnObeliskUp();
  void OnObeliskDown();
  void UpdateLockers();
  void SetRotation(bool run);
  engine::Routine OpenPortals();
  engine::Routine ShowFinalPortal();

  std::vector<engine::Ref<ObeliskPartRotation>> rotationParts_;
  std::vector<engine::Ref<ObeliskLocker>> lockers_;
  engine::Ref<PortalToLevel> finalPortal_;
  engine::Ref<engine::Transform> stone_;
  float sunkHeight_ = 0;
  float upHeight_ = 0;
  engine::Ref<ObeliskSounder> obeliskSounder_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<dungeon::ObeliskAnimationEvents> animationEvents_;
  std::uint64_t upId_ = 0;
  std::uint64_t downId_ = 0;
  float animatorDefSpeed_ = 1.0f;
  bool fastReplay_ = false;
  bool isAppearAnimationRun_ = false;
  bool sinking_ = false;
  engine::Signal<> onAppearFinish_;
};

}  // namespace run
