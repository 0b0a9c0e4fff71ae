#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct ConsolStatusChangedArgs;
}

namespace devtools {

// The run HUD's developer console panel. For now it only knows whether the HUD has it open, which
// the chat overlay asks so that Return typed into the console stays there.
class ConsolePanelController final : public engine::Component {
 public:
  // The scene's console; nullptr in a scene without one.
  static ConsolePanelController* Get();

  void Awake() override;
  bool isConsolActive() const { return isConsolActive_; }

 private:
  void OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args);

  bool isConsolActive_ = false;
  core::Subscriptions subs_;
};

}  // namespace devtools
