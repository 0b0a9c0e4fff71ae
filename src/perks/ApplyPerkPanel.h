#pragma once
#include "src/core/events/Subscriptions.h"
#include "src/ui/widgets/TextBanner.h"

namespace perks {

struct PerkApplyEventArgs;

// The banner that slides in from the left for a perk taken now: its name and description for a
// few seconds, then it slides out. Entering a door hides it at once.
class ApplyPerkPanel final : public ui::TextBanner {
 public:
  void Awake() override;

  engine::Text* perkName() const { return nameText(); }
  engine::Text* perkDescription() const { return descriptionText(); }

 private:
  void OnPerkApply(const PerkApplyEventArgs& args);

  core::Subscriptions subs_;
};

}  // namespace perks
