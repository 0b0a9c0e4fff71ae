#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"

namespace social {

class CentrifugeChatClient;

// Keeps the player on the messaging server for the life of the process: asks the game server for
// a token ("authCent") once the A/B configuration is ready, connects the one messaging client,
// tries again every 6 s while disconnected, and republishes private messages on the bus. The first
// copy survives scene loads; a later one destroys its object.
class CentrifugeManager final : public engine::Component {
 public:
  static constexpr const char* COMMAND_ACCEPT_FRIEND_REQUEST = "accept_friend_request";
  static constexpr const char* COMMAND_FRIEND_REQUEST = "friend_request";
  static constexpr const char* COMMAND_DECLINE_REQUEST = "decline_request";
  static constexpr const char* COMMAND_WITHDRAW_REQUEST = "withdraw_request";
  static constexpr const char* COMMAND_SET_ONLINE = "set_online";
  static constexpr const char* COMMAND_SET_OFFLINE = "set_offline";
  static constexpr const char* COMMAND_INVITE = "invite";
  static constexpr const char* COMMAND_INVITE_ACCEPT = "invite_accept";
  static constexpr const char* COMMAND_INVITE_REJECT = "invite_reject";
  static constexpr const char* COMMAND_INVITER_LOW_VERSION = "inviter_low_version";
  static constexpr const char* COMMAND_PLAYER_LOW_VERSION = "player_low_version";
  static constexpr const char* COMMAND_UPDATE_GROUP = "update_group";
  static constexpr const char* COMMAND_LEAVE = "leave";
  static constexpr const char* COMMAND_EXCLUDE = "exclude";
  static constexpr const char* COMMAND_DISBAND = "disband";
  static constexpr const char* COMMAND_START = "start";
  static constexpr const char* COMMAND_IN_RUN = "IN_RUN";
  static constexpr const char* COMMAND_IN_LOBBY = "IN_LOBBY";
  static constexpr const char* COMMAND_SEND_HERO_STATS = "send_hero_stats";
  static constexpr const char* COMMAND_SEND_HERO_NAME = "send_hero_name";
  static constexpr const char* COMMAND_UPDATE_NORMAL_MODE = "update_normal_mode";
  static constexpr const char* COMMAND_UPDATE_HARD_MODE = "update_hard_mode";
  // Event parties.
  static constexpr const char* COMMAND_INVITE_EVENT = "invite_event";
  static constexpr const char* COMMAND_INVITE_EVENT_ACCEPT = "invite_event_accept";
  static constexpr const char* COMMAND_UPDATE_EVENT_TICKETS = "update_event_tickets";
  static constexpr const char* COMMAND_GAME_EVENT_START_PLAY = "game_event_start_play";

  // The one way to send another player a command: "command" or "command|data" into the private
  // channel of receiver. Lost before the first token and while the socket is down. Who may send
  // each command is declared in CommandSenders.
  static void SendCommand(const std::string& receiver, const std::string& command, const std::string& data = {});
  // The process's messaging client; null before the first token.
  static const CentrifugeChatClient* chatClient();

  // Set with the scene, before the component awakes; empty ones take the configured addresses.
  void SetAddresses(std::string chatAddress, std::string chatAddressTest);
  void ConnectToChat();

  bool isOnline() const { return isOnline_; }
  const std::string& chatAddress() const { return chatAddress_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnABTestsReady();
  void AuthCentResponce(const engine::Json& result);
  void Error(int code, const engine::Json& error);
  void OnConnectToCentrifuge();
  void OnDisconnectedFromCentrifuge();
  engine::Routine Reconnecting();

  std::string chatAddress_;
  std::string chatAddressTest_;
  bool isOnline_ = false;
  bool isInstance_ = false;
  engine::Coroutine reconnecting_;
  core::Subscriptions subs_;
};

}  // namespace social
