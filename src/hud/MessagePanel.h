#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}  // namespace engine
namespace bots {
class Bot;
}
namespace core {
struct NetworkPlayerCreateEventArgs;
}
namespace player {
class Health;
struct PlayerDieEventArgs;
}
namespace realtime {
struct RoomPlayer;
}

namespace hud {

class MessageRow;

// The run's message feed: a row per join, leave (players' and bots'), death, boss fight and boss
// kill; the rows of a burst stay fadeDelay seconds after the last one, fade over fadeDuration and
// are cleared together.
class MessagePanel final : public engine::Component {
 public:
  static constexpr float kFadeDelay = 3.0f;     // seconds
  static constexpr float kFadeDuration = 3.0f;  // seconds

  static void BindWidgets(engine::WidgetTable& t);
  static MessagePanel* Get();
  static bool IsNotNull() { return Get() != nullptr; }

  void Awake() override;

  // Boss number below 1: no row.
  void OnPlayersKillBoss(const std::vector<player::Health*>& heroes, int bossNumber);
  void OnBossStartFight(const std::vector<player::Health*>& heroes, int bossNumber);

  const std::vector<engine::Ref<MessageRow>>& rows() const { return rows_; }
  float alpha() const;

 private:
  void OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args);
  void OnPlayerDisconnect(const realtime::RoomPlayer* const& player);
  void OnPlayerDie(const player::PlayerDieEventArgs& args);
  void OnBotCreate(bots::Bot* const& bot);
  void OnBotDestroy(bots::Bot* const& bot);
  MessageRow* AddRow();
  engine::Routine ShowAndFade();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> content_;
  std::vector<engine::Ref<MessageRow>> rows_;
  engine::Coroutine fadeAnimation_;
  core::Subscriptions subs_;
};

}  // namespace hud
