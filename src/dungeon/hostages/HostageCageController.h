/*
 * Declares the controller of one cage room and the state it keeps between steps. Setup receives
 * the scene's objects in a Links bundle made mostly of raw pointers, and the class holds them as
 * Ref handles instead. The RPC methods are the entry points for steps that arrive as messages,
 * while the private routines spread timed work over several frames. Progress is kept in four flags
 * and a count of dead guards.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace effects {
class ObjectRemoveFxController;
}
namespace engine {
class MethodTable;
}
namespace hud {
class CameraController;
}
namespace player {
class Health;
}
namespace run {
class LevelEndPointInteract;
}

namespace dungeon {

class Hostage;
class Trigger;

// A hostage room's cage: when the whole party holds it, the master calls in its guards as the
// room's forced fight, a cinematic shows them on every client, and once the last guard falls the
// cage dissolves and its hostage is released on every client.
class HostageCageController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kCinematicSeconds = 7.5f;

  // One configured guard: a template name and the object that marks its place. GetGuardPoint hands
  // out a plain pointer, so test it for null before use.
  struct CageGuard {
    std::string guard;  // template
    engine::Ref<engine::GameObject> guardPoint;
    const std::string& GetGuard() const { return guard; }
    engine::GameObject* GetGuardPoint() const { return guardPoint.get(); }
  };
  struct Links {
    std::vector<CageGuard> guards;
    float guardsSpawnDelay = 1.0f;  // not read: the guards come at once
    // The same 2 seconds stand in openCageDelay_ and HostageCageData::openCageDelay; keep the
    // three in step when the default changes.
    float openCageDelay = 2.0f;
    run::LevelEndPointInteract* cageInteract = nullptr;
    Trigger* cageTrigger = nullptr;
    engine::GameObject* cinematicModelGuardRange = nullptr;
    engine::GameObject* cinematicModelGuardMeele = nullptr;
    engine::GameObject* directorHolder = nullptr;
    std::vector<engine::GameObject*> cameras;
    effects::ObjectRemoveFxController* objectRemoveFxController = nullptr;
  };

  static void BindMethods(engine::MethodTable& t);
  void Setup(const Links& links);

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

  // cageTrigger's listener, on the master.
  void OnTryOpenCage(std::int32_t ignored);
  // Takes a network view id because a pointer from one client means nothing on another.
  void InitCageRPC(std::int32_t hostageViewId);
  void StartAppearRPC();
  void ReleaseHostageRPC();

  Hostage* hostage() const { return hostage_.get(); }
  bool isCinematic() const { return isCinematic_; }
  int deadGuards() const { return deadGuards_; }
  // Counts the hooked healths, not the configured guards_: with three guards configured it is
  // still 0 until guardsHealths_ is filled. deadGuards() starts at 0 too, so equal counts alone do
  // not prove a won fight.
  std::size_t guardsCount() const { return guardsHealths_.size(); }

 private:
  // Pairs a guard's health with its handler number, so that the handler can be matched to the
  // object it was added to.
  struct HookedGuard {
    engine::Ref<player::Health> health;
    std::uint64_t handler = 0;
  };
  // These are coroutines: objects can vanish while one is suspended, so a Ref tested before a wait
  // needs testing again after it.
  engine::Routine CallGuards();
  engine::Routine Cinematic();
  engine::Routine OpenCage();
  engine::Routine DestroyAfter(float seconds);
  void OnGuardDie(player::Health* health);
  void SetHeroesShown(bool shown);
  void SetLocalHeroFree(bool free);
  void UnhookGuards();
  static void ForcedFight(bool start);

  std::vector<CageGuard> guards_;
  float openCageDelay_ = 2.0f;
  engine::Ref<run::LevelEndPointInteract> cageInteract_;
  engine::Ref<Trigger> cageTrigger_;
  engine::Ref<engine::GameObject> cinematicModelGuardRange_;
  engine::Ref<engine::GameObject> cinematicModelGuardMeele_;
  engine::Ref<engine::GameObject> directorHolder_;
  std::vector<engine::Ref<engine::GameObject>> cameras_;
  engine::Ref<hud::CameraController> cameraController_;
  engine::Ref<effects::ObjectRemoveFxController> objectRemoveFxController_;
  engine::Ref<Hostage> hostage_;
  std::vector<HookedGuard> guardsHealths_;
  std::vector<engine::Ref<engine::GameObject>> hiddenHeroes_;
  int deadGuards_ = 0;
  bool isCinematic_ = false;
  bool isOpening_ = false;
  bool isReleased_ = false;
  bool hooked_ = false;
};

}  // namespace dungeon
