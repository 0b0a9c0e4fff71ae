/*
 * Tracks whether hard mode has been unlocked, in a client-wide flag backed by NetworkPrefs. The
 * flag is false until the game-events configuration arrives and OnEventsLoaded reads the key, or
 * until an unlock event sets both. isUnlock() returns this flag, whereas IsUnlock() ignores it, so
 * the two differ by more than case.
 */
#include "src/run/HardModeController.h"

#include "engine/Context.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameModeLooks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeEvents.h"

namespace run {

namespace {
constexpr const char* kHardUnlockKey = "IsHardUnlock";

struct HardModeState {
  bool isUnlock = false;
};
HardModeState& HardState() { return engine::ClientStatic<HardModeState>(); }
}  // namespace

bool HardModeController::isUnlock() { return HardState().isUnlock; }

void HardModeController::Awake() {
  // A later duplicate leaves before subscribing, so one unlock event is not handled twice.
  if (!engine::Singleton<HardModeController>::KeepFirst(*this)) return;
  const core::ModeLook& look = core::GameModeLooks::Get().hard;
  icon_ = look.icon;
  nameTk_ = look.name;
  subs_.Add<OnGameModeUnlockEvent>(this, &HardModeController::OnGameModeUnlock);
  subs_.Add<OnGameEventsLoadEvent>(this, &HardModeController::OnEventsLoaded);
}

void HardModeController::OnEventsLoaded() {
  HardState().isUnlock = backend::NetworkPrefs::GetInt(kHardUnlockKey) == 1;
}

void HardModeController::OnGameModeUnlock(const GameModeType& mode) {
  if (mode != GameModeType::hard) return;
  // Unlocks before publishing, so handlers of OnHardModeUnlockEvent already see isUnlock() as
  // true.
  UnlockMode();
  core::GlobalEventManager::Get().GetEvent<OnHardModeUnlockEvent>().Publish();
}

void HardModeController::UnlockMode() {
  // Only -1 is replaced by 0; a map number already reached, such as 4, survives a repeated unlock.
  if (core::WorldsData::GetHardmodeMapNumber() == -1) core::WorldsData::SetHardmodeMapNumber(0);
  backend::NetworkPrefs::SetInt(kHardUnlockKey, 1);
  HardState().isUnlock = true;
}

bool HardModeController::IsUnlock() { return false; }

std::string HardModeController::GetModeName() const { return engine::Localization::Translate(nameTk_); }

}  // namespace run
