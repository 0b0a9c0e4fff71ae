#pragma once
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"

namespace shop {

class TreasureChestADSlot;

// When the shop's advertisement chest can be opened: an account's first two come without waiting
// ("ChestADSCount" left), each later one starts a day's cooldown ("ChestADSTime", Unix seconds of
// the local game time). One for the whole launch; its countdown goes on across scenes.
class ShopADSChestController final : public engine::Component {
 public:
  static constexpr int FREE_CHESTS_COUNT = 2;
  static engine::TimeSpan Cooldown() { return engine::TimeSpan::FromDays(1); }

  static ShopADSChestController* Get();

  void Awake() override;
  void OnDestroy() override;

  bool coolingDown() const { return static_cast<bool>(timer_); }

 private:
  void OnPrefsReady();
  void OnSlotAppear(TreasureChestADSlot* const& slot);
  void OnButtonClick();
  void OnAdsReady();
  void OnShowFinish(backend::ShowResult result);
  // Time since the cooldown started. A clock set back before the start moves the start to now, so
  // the cooldown never lasts more than a day.
  engine::TimeSpan Elapsed();
  bool CooldownOver() { return Elapsed() >= Cooldown(); }
  void StartCountdown();
  void StopCountdown();
  engine::Routine Countdown();

  bool isInstance_ = false;
  int noCDChestsCount_ = FREE_CHESTS_COUNT;
  engine::DateTime startTimerTime_;
  engine::Coroutine timer_;
  engine::Ref<TreasureChestADSlot> chestSlot_;
  core::Subscriptions subs_;
};

}  // namespace shop
