#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace dungeon {
class Hostage;
class VendorInteract;
}

namespace run {

class PortalMasterDialogueController;

// The portal master: caged in a dungeon until the party frees him, then standing in the hub, where
// he takes the stone the local hero carries and opens its portal.
class PortalMasterController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kOpenPortalDelay = 1.0f;

  struct Links {
    dungeon::VendorInteract* interactObject = nullptr;
    dungeon::Hostage* hostage = nullptr;
  };
  void Setup(const Links& links);

  void Start() override;
  // The caged copy in a dungeon.
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Takes the local hero's stone and opens its portal a second later.
  void OpenPortal();

 private:
  engine::Routine OpenAfterDelay(std::string portalName);

  engine::Ref<dungeon::VendorInteract> interactObject_;
  engine::Ref<dungeon::Hostage> hostage_;
};

}  // namespace run
