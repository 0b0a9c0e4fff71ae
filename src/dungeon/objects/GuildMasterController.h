#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace dungeon {

class VendorTrigger;

// The guild master's ordinary interaction: its triggers open and close the guild panel through the bus.
class GuildMasterController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  struct Links {
    VendorTrigger* openUITrigger = nullptr;
    VendorTrigger* closeUITrigger = nullptr;
  };
  void Setup(const Links& links);

  // Hangs the panel handlers on the triggers; a second call (start after a network creation) hangs
  // nothing twice, so each trigger run publishes once.
  void Init();
  void OnOpenPanel();
  void OnClosePanel();

  void Start() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

 private:
  void Unhook();

  engine::Ref<VendorTrigger> openUITrigger_;
  engine::Ref<VendorTrigger> closeUITrigger_;
  bool hooked_ = false;
};

}  // namespace dungeon
