#pragma once
#include <cstdint>

#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigPirateLuck.h"

namespace engine {
class MethodTable;
}

namespace perks {

// A bot Pirate's luck: after each level-up perk the master may give it one more perk and heal.
class HeroPerkBotPirateLuck final : public HeroPerkComponent<HeroPerkConfigPirateLuck> {
 public:
  static void BindMethods(engine::MethodTable& t);

  bool IsBotPerk() const override { return true; }
  void Start() override;
  void OnDestroy() override;
  void OnDespawned();

 private:
  void OnBotLevelUpApply();

  std::uint64_t subscription_ = 0;
};

}  // namespace perks
