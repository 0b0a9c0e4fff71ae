/*
 * Defines the system chat commands, the data table that gives each one its text, and the hub
 * component that looks them up. The data file names a command by its enumerator, which
 * kChatComandNames turns into a ChatComand while the list is read. The component then goes from
 * command to prefixed text or from bare text back to command, and acts on the command it is
 * handed.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldTable.h"
#include "engine/Ref.h"
#include "src/core/data/EnumNames.h"

namespace net {
class PlayersGroupController;
}

namespace social {

// The order is tied to kChatComandNames: a new command needs its name at the same position there.
// unknown doubles as the answer for a text that is not in the list.
enum class ChatComand {
  joinGroup,
  applyJoinGroup,
  rejectJoinGroup,
  leaveGroup,
  updateGroup,
  startGroupGameSearch,
  stopGroupGameSearch,
  kickGroupPlayer,
  setNewGroupLeader,
  checkGroupPlayerInLobby,
  callbackGroupPlayerInLobby,
  addPlayerToFriends,
  applyAddPlayerToFriends,
  rejectAddPlayerToFriends,
  updateGroupLeaderName,
  joinRoomToPlay,
  groupToPlayFound,
  unknown,
};

// Indexed by the enum's value: kickGroupPlayer is 7, and so is its name's position. The size must
// grow with the enum; with too few names the array would silently end in empty ones.
inline constexpr std::array<std::string_view, 18> kChatComandNames{
    "joinGroup",           "applyJoinGroup",        "rejectJoinGroup",         "leaveGroup",
    "updateGroup",         "startGroupGameSearch",  "stopGroupGameSearch",     "kickGroupPlayer",
    "setNewGroupLeader",   "checkGroupPlayerInLobby", "callbackGroupPlayerInLobby", "addPlayerToFriends",
    "applyAddPlayerToFriends", "rejectAddPlayerToFriends", "updateGroupLeaderName", "joinRoomToPlay",
    "groupToPlayFound",    "unknown"};

// One row of the list, pairing a command with the text that stands for it in chat.
struct ChatCommandContainer {
  ChatComand chatCommand = ChatComand::unknown;
  std::string commandString;
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("chatCommand", &ChatCommandContainer::chatCommand,
                    [](const engine::DataReader& value) { return core::ReadEnumByName<ChatComand>(value, kChatComandNames); }),
        engine::Req("commandString", &ChatCommandContainer::commandString),
    };
  }
};

// The system chat commands' texts (data/social/ChatCommandsList.json).
struct ChatCommandsList {
  std::vector<ChatCommandContainer> chatCommands;

  // An unreadable file is logged and gives an empty list.
  static const ChatCommandsList& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("chatCommands", &ChatCommandsList::chatCommands)};
  }
};

// The hub's system chat commands: their texts, and the two that act on the hub party and friends.
class ChatSystemComands final : public engine::Component {
 public:
  void Start() override;

  // The list is not copied, so it must outlive this component. With null, Start loads the default
  // list.
  void set_commandList(const ChatCommandsList* list) { commandList_ = list; }
  const std::string& sysMsgPrefix() const { return sysMsgPrefix_; }
  const std::string& sysMsgSplitter() const { return sysMsgSplitter_; }

  // The prefix, the splitter and the command's text; empty when the list has no such command.
  std::string GetChatCommand(ChatComand command) const;
  ChatComand FindCommandName(const std::string& text) const;
  void ExecuteChatCommand(ChatComand command, const std::string& sender, const std::string& addressee,
                          const std::string& data);

 private:
  // Not owned. While it is null, GetChatCommand gives empty text and FindCommandName gives
  // unknown.
  const ChatCommandsList* commandList_ = nullptr;
  std::string sysMsgPrefix_ = "sys_msg";
  // Stands between the prefix and the command's text, as in "sys_msg|" followed by the text.
  std::string sysMsgSplitter_ = "|";
  // Taken once in Start and checked at each use, since the controller may be absent.
  engine::Ref<net::PlayersGroupController> groupController_;
};

}  // namespace social
