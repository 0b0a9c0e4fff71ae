// The room server as a process: serves rooms over UDP (ENet) until interrupted.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "realtime/EnetRoomHost.h"
#include "realtime/RoomServer.h"

namespace {

// A signal handler may do very little; setting a flag of this type is allowed, and the loop in
// main does the actual stopping.
volatile std::sig_atomic_t stopRequested = 0;
void RequestStop(int) { stopRequested = 1; }

// Returns the exit code too, so main can leave with return Usage().
int Usage() {
  std::fprintf(stderr,
               "usage: room-server [--host ADDRESS] [--port PORT] [--idle-seconds S] [--peers-per-address N]\n"
               "  port 0 picks a free one; a connection in no room that sends nothing for S seconds (60) is closed;\n"
               "  one address (players behind one NAT) holds at most N connections (256)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "0.0.0.0";
  long port = 5055;
  double idleSeconds = realtime::RoomServer::kIdleSeconds;
  long peersPerAddress = static_cast<long>(realtime::EnetRoomHost::kPeersPerAddress);
  for (int i = 1; i < argc; ++i) {
    // A flag given last, without its value, fails the i + 1 test and falls through to the usage
    // text.
    if (!std::strcmp(argv[i], "--host") && i + 1 < argc) {
      host = argv[++i];
    } else if (!std::strcmp(argv[i], "--port") && i + 1 < argc) {
      char* end = nullptr;
      port = std::strtol(argv[++i], &end, 10);
      // Leftover characters reject input such as "50x". The range is checked while the port is
      // still a long, since the later cast to 16 bits would turn 70000 into 4464.
      if (*end || port < 0 || port > 65535) return Usage();
    } else if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc) {
      char* end = nullptr;
      idleSeconds = std::strtod(argv[++i], &end);
      // Written as a negation so that NaN, for which every comparison is false, is refused too.
      if (*end || !(idleSeconds > 0)) return Usage();
    } else if (!std::strcmp(argv[i], "--peers-per-address") && i + 1 < argc) {
      char* end = nullptr;
      peersPerAddress = std::strtol(argv[++i], &end, 10);
      if (*end || peersPerAddress < 1 || peersPerAddress > 4095) return Usage();
    } else {
      return Usage();
    }
  }
  auto server = realtime::EnetRoomHost::Listen(host.c_str(), static_cast<std::uint16_t>(port));
  if (!server) return 1;
  server->server().set_idleSeconds(idleSeconds);
  server->set_peersPerAddress(static_cast<std::size_t>(peersPerAddress));
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  // Prints the port actually bound, which differs from the option when that was 0.
  std::printf("room-server listening on port %u\n", static_cast<unsigned>(server->port()));
  // Output to a pipe is buffered, so without the flush a waiting parent process wouldn't see the
  // line.
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  while (!stopRequested) {
    // Poll gets seconds since the start, from a clock that never runs backwards.
    const std::chrono::duration<double> now = std::chrono::steady_clock::now() - start;
    server->Poll(5, now.count());
  }
  return 0;
}
