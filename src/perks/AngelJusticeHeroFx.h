#pragma once
#include "engine/Component.h"

namespace perks {

// On the effect shown on this client's hero while it stands in a justice zone: keeps to the hero.
class AngelJusticeHeroFx final : public engine::Component {
 public:
  void Update() override;
};

}  // namespace perks
