#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

// A publication kept for an account that had no connection: its sender and its "data" as JSON text.
struct KeptMessage {
  std::int64_t id;
  std::string sender;
  std::string data;
};

// What the messaging server asks of the accounts it serves; each function is called on the
// messaging server's thread. An empty keep answers publications for an absent account with an error.
struct MessagingAccounts {
  using RevokedListener = std::function<void(const std::string& account)>;

  // The account a valid token was given to, or none.
  std::function<std::optional<std::string>(const std::string& token)> tokenAccount;
  // Keeps data from sender for account until it connects; false when there is no such account.
  std::function<bool(const std::string& account, const std::string& sender, const std::string& data)> keep;
  // What is kept for account, oldest first.
  std::function<std::vector<KeptMessage>(const std::string& account)> kept;
  // Forgets what is kept for account up to and with id, once it went out.
  std::function<void(const std::string& account, std::int64_t id)> forget;
  // Sets who hears of an account whose tokens were revoked, so its sockets close; empty clears it.
  // Called from any thread; the listener is not called any more once it is replaced.
  std::function<void(RevokedListener listener)> onRevoked;
};

}  // namespace server
