#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigAngelJustice.h"

namespace engine {
class MethodTable;
}
namespace player {
class PlayerParams;
}

namespace perks {

// The Angel's justice zone. The deciding client sends the zone's size once ("SpawnZoneFx") and,
// every castDelay, the mobs inside it ("DamageMobsJustice"), which every client damages; each
// other client checks once a second whether its own hero stands inside and gives it the bonus.
class HeroPerkAngelJustice : public HeroPerkComponent<HeroPerkConfigAngelJustice> {
 public:
  // A client that missed the size call shows the zone this long after the start, from the property.
  static constexpr float kLateZoneDelay = 2.0f;

  static void BindMethods(engine::MethodTable& t);

  int areaSize() const { return areaSize_; }
  bool isZoneShown() const { return isZoneShown_; }
  // Whether this client's own hero stands in the zone and has its bonus.
  bool isPlayerInsideArea() const { return isPlayerInsideArea_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnDespawned();
  // Taken only from the hero's deciding client.
  void SpawnZoneFx(std::uint8_t size);
  void DamageMobsJustice(const std::vector<std::int32_t>& viewIds);

 private:
  int OwnerAreaSize() const;
  void ShowZone(int size);
  void LeaveZone();
  engine::Routine BlastRoutine();
  engine::Routine ZoneCheckRoutine();
  engine::Routine LateZoneRoutine();

  engine::Ref<engine::GameObject> zoneFx_;
  engine::Ref<player::PlayerParams> currentPlayerParams_;
  std::vector<std::int32_t> blastIds_;
  int areaSize_ = 0;
  int damageParamID_ = -1;
  bool isZoneShown_ = false;
  bool isPlayerInsideArea_ = false;
};

}  // namespace perks
