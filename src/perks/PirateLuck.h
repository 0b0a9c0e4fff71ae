#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigPirateLuck.h"

namespace engine {
class MethodTable;
}

namespace perks {

// The own Pirate's luck: a level-up perk choice may win one more choice. It rolls only after a
// level-up's choice, so the extra choice never rolls again.
class PirateLuck final : public HeroPerkComponent<HeroPerkConfigPirateLuck> {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  void OnDespawned();

 private:
  void OnPanelHide(const bool& isLevelUp);

  core::Subscriptions subs_;
};

}  // namespace perks
