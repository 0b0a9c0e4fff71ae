#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
class Tween;
class WidgetTable;
}  // namespace engine

namespace hud {

// Watches the realtime connection during a run: ping and resent commands, in totals and in a
// 10-second window; shows a warning icon while the connection is poor or lost and tells the rest of
// the game (OnLocalPlayerConnectionProblem every second of a poor connection, and
// OnLocalPlayerDisconnectEvent once per stretch out of the room). The queries read the latest panel
// created; averages truncate toward zero. Nothing is sampled offline or once the run has ended.
class BadConnectionPanel final : public engine::Component {
 public:
  static constexpr float kConnectionProblemPing = 500.0f;  // ms, at or above: poor
  static constexpr int kLostPacketsConnectionProblem = 20; // resends in one check second, at or above: poor

  static void BindWidgets(engine::WidgetTable& t);

  // The current ping while nothing was sampled (or without a panel).
  static int GetAVGPing();
  static int GetLast10SecondsAVGPing();
  // 0 for an empty window.
  static int GetLast10SecondsAVGResends();
  static std::uint32_t GetTotalResends();
  static std::uint32_t GetTotalPing();
  // Resent commands grew during the last half second; the master elections, the respawn and the boss
  // summon hold back while it is set.
  static bool IsPacketsLosting();

  void Awake() override;
  void Update() override;

  const std::string& iconSprite() const;
  float iconAlpha() const;
  bool isBadConnection() const { return isBadConnection_; }
  bool isDisconnect() const { return isDisconnect_; }

 private:
  void ShowIcon(const std::string& sprite);
  void FadeOut();

  engine::Ref<engine::Image> image_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  std::string connectionProlemSprite_ = "ConnectionProblem";
  std::string badConnetionSprite_ = "ConnectionLost";
  std::shared_ptr<engine::Tween> tween_;
  float lastTime_ = 0.0f;
  bool isBadConnection_ = false;
  bool isDisconnect_ = false;
  float badConnectionTime_ = 0.0f;
  int lastResends_ = 0;
  float startCheckResendsTime_ = 0.0f;
  int lastPacketsLost_ = 0;
  float packetsLostingCheckTime_ = 0.5f;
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
