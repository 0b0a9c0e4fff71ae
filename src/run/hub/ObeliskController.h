#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct EndGameEventArgs;
struct NetworkPlayerCreateEventArgs;
}
namespace dungeon {
class Trigger;
}

namespace run {

class LevelEndPointInteract;
class ObeliskModelController;

// The hub's gate to the run's portals. At the first visit the portals are closed until the party
// activates the obelisk, which then rises and opens them one by one; at later visits it stands at
// once, a portal already finished stays locked, and once all are finished it sinks and the final
// portal opens. Whether it was activated lasts for the whole application run; a player who joins
// the hub room later is told by the master.
class ObeliskController final : public engine::Component {
 public:
  static constexpr std::int32_t kSceneViewId = 939;
  static void BindMethods(engine::MethodTable& t);
  static bool isObeliskActive();

  struct Links {
    dungeon::Trigger* interactTrigger = nullptr;
    LevelEndPointInteract* interact = nullptr;  // the party's hold that runs the trigger
    ObeliskModelController* modelController = nullptr;
  };
  void Setup(const Links& links);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The trigger's listener on the master.
  void OnInteractFinish(std::int32_t ignored);
  void ActivateObeliskRPC();
  // The master's answer to a hero created after the obelisk may have risen; only that hero's
  // client acts on it.
  void UpdateObeliskStateRPC(bool active, std::int32_t heroViewId);

 private:
  void ResetObelisk();
  void OnEndGame(core::EndGameEventArgs* const& args);
  void OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args);
  bool IsRising() const;

  engine::Ref<dungeon::Trigger> interactTrigger_;
  engine::Ref<LevelEndPointInteract> interact_;
  engine::Ref<ObeliskModelController> modelController_;
  std::uint64_t appearId_ = 0;
  core::Subscriptions subs_;
};

}  // namespace run
