/*
 * Samples ping and the client's running count of resent commands each frame, and turns them into
 * statistics, a packet loss flag and a warning icon. Update first brings the counters up to date,
 * then picks one of three states: out of the room, poor, or good. The state flags make the
 * disconnect event and the stored count fire once per stretch, while the icon outlasts the trouble
 * briefly before fading. The static queries read the remembered panel, but the loss flag lives
 * outside it.
 */
#include "src/hud/BadConnectionPanel.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Installed.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/net/connection/ConnectionProblemEvents.h"
#include "src/net/connection/NetworkNeighbours.h"
#include "src/run/GameManager.h"

namespace hud {

namespace {
// Clamped at zero because the result is added to an unsigned total.
int CurrentPing() { return std::max(0, realtime::RealtimeClient::Get().roundTripTime()); }

constexpr float kWindowSeconds = 10.0f;
constexpr float kPacketsLostingCheck = 0.5f;  // seconds
constexpr float kSignalSeconds = 1.0f;
constexpr float kIconHoldSeconds = 1.0f;
constexpr float kFadeSeconds = 1.0f;

// Kept apart from the panel so that PacketLossNeighbours and IsPacketsLosting can read it without
// one.
struct PacketLoss {
  bool losting = false;
};
bool& Losting() { return engine::ClientStatic<PacketLoss>().losting; }

// Tells the realtime layer (the master elections) of the packet loss the panel sees.
class PacketLossNeighbours final : public net::NetworkNeighbours {
 public:
  bool IsPacketsLosting() const override { return Losting(); }
};
}  // namespace

void BadConnectionPanel::BindWidgets(engine::WidgetTable& t) {
  // Both references bind to the same widget: the image takes the sprite, the group the alpha.
  t.Widget("icon", &BadConnectionPanel::image_);
  t.Widget("icon", &BadConnectionPanel::canvasGroup_);
}

int BadConnectionPanel::GetAVGPing() {
  const BadConnectionPanel* panel = engine::Singleton<BadConnectionPanel>::Get();
  if (!panel || panel->totalCount_ == 0) return CurrentPing();
  // Three samples totalling 100 ms give 33.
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

bool BadConnectionPanel::IsPacketsLosting() { return Losting(); }

void BadConnectionPanel::Awake() {
  engine::Singleton<BadConnectionPanel>::Remembered() = this;
  engine::Installed<net::NetworkNeighbours>::Install(engine::ClientStatic<PacketLossNeighbours>());
  // The flag isn't a member, so a new panel has to clear what an earlier one left.
  Losting() = false;
  image_->set_sprite(connectionProlemSprite_);
  start10SecondsTime_ = engine::Time::time();
  totalPing_ = 0;
  totalCount_ = 0;
}

const std::string& BadConnectionPanel::iconSprite() const { return image_->sprite(); }
float BadConnectionPanel::iconAlpha() const { return canvasGroup_->alpha(); }

void BadConnectionPanel::Update() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  // Leaving here freezes everything, including the loss flag and the icon, at the last sampled
  // state.
  if (client.offlineMode() || (director && director->IsEndGame())) return;
  const float now = engine::Time::time();
  const float dt = engine::Time::deltaTime();
  const int resent = client.resentReliableCommands();

  if (packetsLostingCheckTime_ <= 0.0f) {
    // The count must have grown since the previous check: 5 then 7 sets the flag, 7 then 7 clears
    // it.
    Losting() = resent > lastPacketsLost_;
    lastPacketsLost_ = resent;
    packetsLostingCheckTime_ = kPacketsLostingCheck;
  }
  packetsLostingCheckTime_ -= dt;

  // Nonzero only in the frame that closes a one-second check. Going from 100 to 125 gives 25 and
  // makes that single frame poor, even at a low ping.
  int resendsThisSecond = 0;
  if (now - startCheckResendsTime_ >= 1.0f) {
    resendsThisSecond = resent - lastResends_;
    lastResends_ = resent;
    startCheckResendsTime_ = now;
  }

  const int ping = CurrentPing();
  totalPing_ += static_cast<std::uint32_t>(ping);
  ++totalCount_;
  // The window restarts instead of sliding, so its averages cover between one frame and about ten
  // seconds. The reset comes before the additions, so this frame's sample opens the new window.
  if (now > start10SecondsTime_ + kWindowSeconds) {
    start10SecondsTime_ = now;
    last10SecondsResends_ = 0;
    last10SecondsPing_ = 0;
    count_ = 0;
  }
  ++count_;
  last10SecondsPing_ += ping;
  // A count that drops adds nothing: 40 then 3 gives 0, and a following 5 gives 2.
  const int sinceLastFrame = std::max(0, resent - lastResend_);
  last10SecondsResends_ += sinceLastFrame;
  totalResends_ += static_cast<std::uint32_t>(sinceLastFrame);
  // Updated every frame, unlike lastResends_, which moves once per check second.
  lastResend_ = resent;

  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // Being out of the room outranks a poor ping. isBadConnection_ keeps its value here, so a poor
  // stretch interrupted by a disconnect isn't counted twice.
  if (!client.inRoom()) {
    ShowIcon(badConnetionSprite_);
    lastTime_ = now;
    if (!isDisconnect_) {
      isDisconnect_ = true;
      bus.GetEvent<net::OnLocalPlayerDisconnectEvent>().Publish();
    }
  } else if (static_cast<float>(ping) >= kConnectionProblemPing || resendsThisSecond >= kLostPacketsConnectionProblem) {
    isDisconnect_ = false;
    ShowIcon(connectionProlemSprite_);
    lastTime_ = now;
    // Adds one to the stored count per poor stretch, not per frame.
    if (!isBadConnection_) {
      isBadConnection_ = true;
      engine::DeviceSettings::SetInt("BadConnections", engine::DeviceSettings::GetInt("BadConnections") + 1);
    }
    // After a good frame the timer already stands at one second, so the signal goes out at once;
    // later ones wait until the frame times add up to a second again.
    if (badConnectionTime_ >= kSignalSeconds) {
      badConnectionTime_ = 0.0f;
      bus.GetEvent<net::OnLocalPlayerConnectionProblem>().Publish();
    }
    badConnectionTime_ += dt;
  } else {
    isBadConnection_ = false;
    isDisconnect_ = false;
    // The next poor frame signals at once.
    badConnectionTime_ = kSignalSeconds;
    // lastTime_ is the last troubled frame, so the icon stays for a second of good connection
    // before it fades.
    if (now - lastTime_ > kIconHoldSeconds) FadeOut();
  }
}

void BadConnectionPanel::ShowIcon(const std::string& sprite) {
  // A fade still running would pull the alpha down again under the icon just shown.
  if (tween_) tween_->Kill();
  tween_.reset();
  image_->set_sprite(sprite);
  canvasGroup_->set_alpha(1.0f);
}

void BadConnectionPanel::FadeOut() {
  // Update calls this on every calm frame, so a hidden icon or a running fade must not start
  // another tween.
  if (canvasGroup_->alpha() <= 0.0f || (tween_ && tween_->IsActive())) return;
  tween_ = engine::UiTweens::Fade(*canvasGroup_, 0.0f, kFadeSeconds);
}

}  // namespace hud
