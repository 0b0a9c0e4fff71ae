/*
 * Translates between chat commands and their texts by searching the loaded list from the front, so
 * the first of two equal entries wins. Start must run first, or a list must be set, for the
 * searches to find anything.
 */
#include "src/social/ui/ChatSystemComands.h"

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/net/party/PlayersGroupController.h"

namespace social {

const ChatCommandsList& ChatCommandsList::Get() {
  // Static, because the function returns a reference that must stay valid after a failed load.
  static const ChatCommandsList kEmpty;
  try {
    return engine::DataAssets::Load<ChatCommandsList>("social/ChatCommandsList.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Chat: the system chat commands are not read; none is known: ") + error.what());
    return kEmpty;
  }
}

void ChatSystemComands::Start() {
  // A list set before Start is kept, and the file is then not read.
  if (!commandList_) commandList_ = &ChatCommandsList::Get();
  groupController_ = engine::Singleton<net::PlayersGroupController>::Get();
}

std::string ChatSystemComands::GetChatCommand(ChatComand command) const {
  if (commandList_) {
    for (const ChatCommandContainer& entry : commandList_->chatCommands) {
      if (entry.chatCommand == command) return sysMsgPrefix_ + sysMsgSplitter_ + entry.commandString;
    }
  }
  return {};
}

// Expects the bare command text: "sys_msg|" in front of it, as GetChatCommand adds, gives unknown.
ChatComand ChatSystemComands::FindCommandName(const std::string& text) const {
  if (commandList_) {
    for (const ChatCommandContainer& entry : commandList_->chatCommands) {
      if (entry.commandString == text) return entry.chatCommand;
    }
  }
  return ChatComand::unknown;
}

void ChatSystemComands::ExecuteChatCommand(ChatComand command, const std::string& sender, const std::string&,
                                           const std::string&) {
  // Only an accepted join has an effect here; other commands are ignored.
  if (command != ChatComand::applyJoinGroup) return;
  if (net::PlayersGroupController* group = groupController_.get()) group->OnJoinAccept(sender);
}

}  // namespace social
