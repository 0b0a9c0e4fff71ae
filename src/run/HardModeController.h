#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace run {

// The hard mode's unlock record, kept across scenes; the first controller of a client wins.
class HardModeController final : public engine::Component {
 public:
  static bool isUnlock();

  void Awake() override;

  static void UnlockMode();
  // The hard mode is offered to nobody: false whatever is stored.
  static bool IsUnlock();
  const std::string& GetModeIcon() const { return icon_; }
  std::string GetModeName() const;

 private:
  void OnEventsLoaded();
  void OnGameModeUnlock(const GameModeType& mode);

  std::string icon_;    // the mode's picture, from the modes' looks
  std::string nameTk_;  // its name's term
  std::uint64_t unlockSub_ = 0;
  std::uint64_t eventsSub_ = 0;
  core::Subscriptions subs_;
};

}  // namespace run
