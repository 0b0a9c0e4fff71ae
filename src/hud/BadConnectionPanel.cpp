#include "src/hud/BadConnectionPanel.h"

#include <algorithm>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "realtime/RealtimeClient.h"

namespace hud {

namespace {
int CurrentPing() { return std::max(0, realtime::RealtimeClient::Get().roundTripTime()); }

constexpr float kWindowSeconds = 10.0f;
}  // namespace

int BadConnectionPanel::GetAVGPing() {
  const BadConnectionPanel* panel = engine::Singleton<BadConnectionPanel>::Get();
  if (!panel || panel->totalCount_ == 0) return CurrentPing();
  return static_cast<int>(static_cast<float>(panel->totalPing_) / static_cast<float>(panel->totalCount_));
}

int BadConnectionPanel::GetLast10SecondsAVGPing() {
  const BadConnectionPanel* panel = engine::Singleton<BadConnectionPanel>::Get();
  if (!panel || panel->count_ == 0) return CurrentPing();
  return static_cast<int>(static_cast<float>(panel->last10SecondsPing_) / static_cast<float>(panel->count_));
}

int BadConnectionPanel::GetLast10SecondsAVGResends() {
  const BadConnectionPanel* panel = engine::Singleton<BadConnectionPanel>::Get();
  if (!panel || panel->count_ == 0) return 0;
  return static_cast<int>(static_cast<float>(panel->last10SecondsResends_) / static_cast<float>(panel->count_));
}

std::uint32_t BadConnectionPanel::GetTotalResends() {
  const BadConnectionPanel* panel = engine::Singleton<BadConnectionPanel>::Get();
  return panel ? panel->totalResends_ : 0u;
}

std::uint32_t BadConnectionPanel::GetTotalPing() {
  const BadConnectionPanel* panel = engine::Singleton<BadConnectionPanel>::Get();
  return panel ? panel->totalPing_ : 0u;
}

void BadConnectionPanel::Awake() {
  engine::Singleton<BadConnectionPanel>::Remembered() = this;
  start10SecondsTime_ = engine::Time::time();
}

void BadConnectionPanel::Update() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  if (client.offlineMode()) return;
  const int ping = CurrentPing();
  totalPing_ += static_cast<std::uint32_t>(ping);
  ++totalCount_;
  const float now = engine::Time::time();
  if (now > start10SecondsTime_ + kWindowSeconds) {
    start10SecondsTime_ = now;
    last10SecondsResends_ = 0;
    last10SecondsPing_ = 0;
    count_ = 0;
  }
  ++count_;
  last10SecondsPing_ += ping;
  const int resent = client.resentReliableCommands();
  const int sinceLastFrame = std::max(0, resent - lastResend_);
  last10SecondsResends_ += sinceLastFrame;
  totalResends_ += static_cast<std::uint32_t>(sinceLastFrame);
  lastResend_ = resent;
}

}  // namespace hud
