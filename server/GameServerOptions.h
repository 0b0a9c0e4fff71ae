#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace server {

struct GameServerOptions {
  std::string host = "127.0.0.1";  // loopback unless told otherwise
  int port = 0;                    // 0: a free port, see GameServer::port()
  std::string database = ":memory:";
  std::filesystem::path documentsFolder{};  // empty: data/server under the data root
  // Both set: HTTPS with this PEM certificate and key.
  std::string certificateFile;
  std::string privateKeyFile;
  // Added to the wall clock for every time the server reads or keeps: a server whose days must
  // not move under it (the game's --date) runs on a fixed day.
  double clockShiftSeconds = 0;
  // Seconds since the epoch before the shift; empty: the system clock. Tests step their own.
  std::function<double()> wallClock{};
  double sessionIdleSeconds = 3600;  // a session unused this long is invalid
  double onlineSeconds = 30;         // an account is online this long after its last heartbeat
  double messagingTokenSeconds = 24 * 3600;  // a messaging token connects this long after "authCent"
  std::size_t messagingTokensPerAccount = 4;  // the newest ones; the game asks again every 6 s while down
  // Publications for an account without a connection wait for it, the newest ones this long.
  std::size_t keptMessagesPerAccount = 100;
  double keptMessageSeconds = 7 * 24 * 3600;

  // What one client may hold of the listener: a slow or idle connection costs a socket, never a worker.
  double headerSeconds = 10;     // the TLS handshake and the whole first request header
  double keepAliveSeconds = 5;   // idle between requests, and the next header with it
  double bodySeconds = 30;       // the whole body once the header is in
  std::size_t maxConnections = 8192;
  std::size_t maxConnectionsPerAddress = 256;
  // Connections past a cap are answered 503 with Retry-After, this many at once; past it they are
  // closed unanswered. At start the caps shrink to fit the process's descriptor limit.
  std::size_t maxRefusalReplies = 512;
  std::size_t requestsPerConnection = 1000;

  // Tickets of the points events, per account and event.
  double eventTicketSeconds = 3600;   // a common ticket below the cap comes back after this long
  int goldenTicketsPack = 10;         // golden tickets of one "buyEnergy"
  int adTicketsPerDay = 3;            // common tickets for watched ads per server day
  int ratingsPageSize = 20;           // places of one "getRatings"
};

}  // namespace server
