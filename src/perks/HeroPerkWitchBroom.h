#pragma once
#include <any>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/perks/HeroPerkComponent.h"
#include "src/perks/HeroPerkConfigWitchBroom.h"

namespace engine {
class MethodTable;
}

namespace perks {

class WitchBroomModel;

// The Witch's broom. The deciding client mounts her after a calm second out of battle, with the
// speed bonus, and dismounts her when she gets busy or hit; every client shows the broom. Apart
// from the broom, the hero's health asks it whether a hit is absorbed.
class HeroPerkWitchBroom : public HeroPerkComponent<HeroPerkConfigWitchBroom> {
 public:
  static constexpr float kCalmDelay = 1.0f;
  static constexpr float kFxLife = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void Start() override;
  void OnDestroy() override;
  void OnDespawned();

  void PutOnBroom();
  void PutOffBroom();
  // Taken only from the hero's deciding client.
  void PutOnBroomRPC();
  void PutOffBroomRPC();
  // On the client that applies the hero's hits: the hit is absorbed (the cooldown and the chance).
  bool IsAbsorbDamageSuccess() const;
  void SetAbsorbDamageTime();
  void ShowAbsorbDamageFx();
  void ShowWitchAbsorbDamageFx();
  // Set by the gold ore while the hero mines it.
  void SetMiningState(bool mining) { isMining_ = mining; }

  bool isOnBroom() const { return isOnBroom_; }
  int speedValID() const { return speedValID_; }

 private:
  bool IsBusy() const;
  void OnGetDamaged();
  void ShowBroomChange(bool onBroom);
  engine::Routine CheckBattleStateAndGetBroom();
  engine::Routine AbsorbDamageFx();
  void Release();

  engine::Ref<WitchBroomModel> broomModel_;
  bool isOnBroom_ = false;
  int speedValID_ = -1;
  float lastAbsorbDamageTime_ = 0.0f;
  float delay_ = kCalmDelay;
  bool isMining_ = false;
  bool isTraining_ = false;
  bool registered_ = false;
  std::uint64_t hitSlot_ = 0;
};

}  // namespace perks
