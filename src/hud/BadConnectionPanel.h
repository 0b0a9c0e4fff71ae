#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace hud {

// Watches the realtime connection during a run: ping and resent commands, in totals and in a
// 10-second window. The queries read the latest panel created; averages truncate toward zero.
class BadConnectionPanel final : public engine::Component {
 public:
  // The current ping while nothing was sampled (or without a panel).
  static int GetAVGPing();
  static int GetLast10SecondsAVGPing();
  // 0 for an empty window.
  static int GetLast10SecondsAVGResends();
  static std::uint32_t GetTotalResends();
  static std::uint32_t GetTotalPing();

  void Awake() override;
  void Update() override;

 private:
  std::uint32_t totalPing_ = 0;
  std::uint32_t totalCount_ = 0;
  std::uint32_t totalResends_ = 0;
  int last10SecondsPing_ = 0;
  int last10SecondsResends_ = 0;
  int count_ = 0;
  float start10SecondsTime_ = 0.0f;
  int lastResend_ = 0;
};

}  // namespace hud
