#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/ui/widgets/TextBanner.h"

namespace effects {
struct OnPowerupPickupEventArgs;
}

namespace perks {

// The banner that slides in when this client's hero picks up a power-up that asks for one: the
// power-up effect's name and description, on the same pass as the perk banner.
class ApplyPowerupPanel final : public ui::TextBanner {
 public:
  void Awake() override;

  engine::Text* name() const { return nameText(); }
  engine::Text* description() const { return descriptionText(); }

 private:
  void OnPowerupPickup(effects::OnPowerupPickupEventArgs* const& args);

  core::Subscriptions subs_;
};

}  // namespace perks
