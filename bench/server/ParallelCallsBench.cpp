/*
 * Opens thousands of connections to an in-process game server at once and measures how long each
 * takes to get its reply. A single thread drives them all: it starts every connect without
 * blocking, then polls the unfinished sockets, sending the request when one becomes writable and
 * reading until the server closes it. The benchmark reduces the times to a count and a 99th
 * percentile.
 */
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "server/GameServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// One call on its own connection, driven without blocking.
struct Call {
  // A call moves from connecting to sent to done, and only calls not yet done are polled. Its
  // seconds run from the common start of the batch, not from its own connect.
  int fd = -1;
  bool sent = false;
  bool done = false;
  std::string reply;
  double seconds = 0;
};

const std::string kRequest = [] {
  // Asking the server to close the connection lets the end of the stream mark the end of the
  // reply, so no length has to be parsed.
  const std::string body = R"({"jsonrpc":"2.0","method":"getServerTime","params":[],"id":1})";
  return "POST /v1 HTTP/1.1\r\nHost: bench\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}();

// Seconds from the start to each whole reply; calls not answered in a minute are left out.
std::vector<double> RunCalls(int port, int count) {
  std::vector<Call> calls(static_cast<std::size_t>(count));
  const auto start = Clock::now();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    Call& call = calls[i];
    call.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // Spread over loopback addresses, as many players are, to stay within each address's share.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // Each source address carries 200 calls: with 3,000 calls, i / 200 runs from 0 to 14, so the
    // last octet runs from 10 to 24. The local port stays 0, which lets the system pick one.
    local.sin_addr.s_addr = htonl(0x7f000000u + 10u + static_cast<std::uint32_t>(i / 200));
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    remote.sin_addr.s_addr = htonl(0x7f000001u);
    bind(call.fd, reinterpret_cast<sockaddr*>(&local), sizeof(local));
    connect(call.fd, reinterpret_cast<sockaddr*>(&remote), sizeof(remote));
  }
  std::vector<pollfd> polls;
  std::vector<Call*> waiting;
  for (std::size_t open = calls.size(); open > 0 && Clock::now() - start < std::chrono::minutes(1);) {
    polls.clear();
    waiting.clear();
    for (Call& call : calls) {
      if (call.done) continue;
      // A socket becomes writable once its connect has finished, so an unsent call waits for
      // output and a sent one for input.
      polls.push_back({call.fd, static_cast<short>(call.sent ? POLLIN : POLLOUT), 0});
      waiting.push_back(&call);
    }
    // The 100 ms timeout brings the loop back to its one-minute limit even when no socket stirs.
    if (poll(polls.data(), polls.size(), 100) <= 0) continue;
    for (std::size_t i = 0; i < polls.size(); ++i) {
      Call& call = *waiting[i];
      if (!polls[i].revents) continue;
      if (!call.sent) {
        call.sent = send(call.fd, kRequest.data(), kRequest.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kRequest.size());
        // A failed connect also wakes the poll and shows up here as a failed send, which retires
        // the call.
        if (!call.sent) {
          call.done = true;
          --open;
        }
        continue;
      }
      char buffer[4096];
      const ssize_t n = recv(call.fd, buffer, sizeof(buffer), 0);
      if (n > 0) {
        call.reply.append(buffer, static_cast<std::size_t>(n));
        continue;
      }
      call.done = true;
      --open;
      call.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  std::vector<double> answered;
  for (Call& call : calls) {
    if (call.reply.find("\"result\"") != std::string::npos) answered.push_back(call.seconds);
    close(call.fd);
  }
  return answered;
}

// `state.range(0)` calls at once, each on a connection of its own; p99 is of the time to a reply.
void BM_ParallelCalls(benchmark::State& state) {
  server::GameServer gameServer;
  gameServer.Start();
  const int count = static_cast<int>(state.range(0));
  std::vector<double> answered;
  for (auto _ : state) answered = RunCalls(gameServer.port(), count);
  std::sort(answered.begin(), answered.end());
  state.counters["answered"] = static_cast<double>(answered.size());
  // The times come from the last iteration, since each run replaces the vector. With 3,000 answers
  // the index is 2970.
  state.counters["p99_s"] = answered.empty() ? 0.0 : answered[answered.size() * 99 / 100];
  if (static_cast<int>(answered.size()) < count) state.SkipWithError("not every call was answered");
}
BENCHMARK(BM_ParallelCalls)->Arg(3000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
