#pragma once
#include <cstdint>
#include <string>

namespace social {

// Who may send each command of the messaging channel: the one declaration for the friends' and the
// party's commands. The sender is the account the messaging server stamps on the publication,
// never a field the sender writes, and it is judged by this player's state when the command
// arrives. A command from a sender its entry refuses changes nothing.
class CommandSenders {
 public:
  enum class Handler : std::uint8_t { Friends, Party };

  // Whether handler acts on command from sender: false for a command declared for the other
  // handler or for none (quietly), and for a refused sender, logged once per sender and command a
  // minute so that a flood costs no log line per message.
  static bool Admit(Handler handler, const std::string& command, const std::string& sender);
};

}  // namespace social
