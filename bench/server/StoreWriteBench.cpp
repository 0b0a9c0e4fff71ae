/*
 * Measures writes to the server's store at three depths: through the game's own RPC client,
 * through raw keep-alive sockets with one thread a player, and directly against the database. The
 * first varies the writes in flight, the second compares one player with sixteen, and the third
 * compares a nearly empty account with one holding 9,000 keys. Logins and filling the store happen
 * before the clocks that the counters use are started.
 */
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "server/GameServer.h"
#include "server/ServerDatabase.h"
#include "services/HttpClient.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "tests/support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Json;

// "setProp" round trips through the JSON-RPC client, loopback HTTP and the server's SQLite store,
// with `state.range(0)` writes in flight at once.
void BM_StoreWrites(benchmark::State& state) {
  server::GameServer gameServer;
  gameServer.Start();
  engine::Context context(engine::ContextOptions{.name = "bench"});
  engine::ContextScope scope(context);
  engine::Log::SetEnabled(false);
  services::HttpClient::Get().SetPollWait(1);
  backend::ClientNetworking client(gameServer.url());

  std::string session;
  client.sendRequest("authByDeviceID", {"bench-device", engine::Json::object()},
                     [&](const engine::Json& r) { session = r["data"]; }, nullptr);
  while (session.empty()) context.Step(1.0f / 60.0f);

  const int inFlight = static_cast<int>(state.range(0));
  std::int64_t written = 0;
  for (auto _ : state) {
    // The callbacks hold a reference to this counter, so the iteration must not end before all its
    // replies are in.
    int answered = 0;
    for (int i = 0; i < inFlight; ++i) {
      // The keys repeat in each iteration while the values move on: with 8 in flight, the second
      // iteration writes 8 to 15 into Key0 to Key7. The store therefore stays at a constant size.
      client.sendRequest("setProp", {session, "Key" + std::to_string(i), written + i},
                         [&](const engine::Json&) { ++answered; }, nullptr);
    }
    while (answered < inFlight) context.Step(1.0f / 60.0f);
    written += inFlight;
  }
  state.SetItemsProcessed(written);
}
BENCHMARK(BM_StoreWrites)->Arg(1)->Arg(8)->UseRealTime();

// One player's keep-alive connection, one call at a time, as a game client makes them.
class PlayerConnection {
 public:
  explicit PlayerConnection(int port) : port_(port) { Connect(); }
  ~PlayerConnection() { close(fd_); }
  PlayerConnection(const PlayerConnection&) = delete;
  PlayerConnection& operator=(const PlayerConnection&) = delete;

  Json Call(const std::string& method, const Json& params) {
    // The server ends a connection after its thousandth request; a fresh one comes before.
    if (++calls_ % 500 == 0) {
      close(fd_);
      Connect();
    }
    const std::string body = Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}, {"id", calls_}}.dump();
    const std::string request =
        "POST /v1 HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    if (send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
      throw std::runtime_error("send failed");
    }
    std::string reply;
    std::size_t headerEnd = std::string::npos;
    std::size_t length = 0;
    char buffer[4096];
    // The length is unknown until the blank line after the headers arrives. From then on the reply
    // is whole at headerEnd + 4 + length bytes: headers of 120 bytes and a body of 50 need 174.
    while (headerEnd == std::string::npos || reply.size() < headerEnd + 4 + length) {
      const ssize_t n = recv(fd_, buffer, sizeof(buffer), 0);
      if (n <= 0) throw std::runtime_error("the server closed the connection");
      reply.append(buffer, static_cast<std::size_t>(n));
      // The search covers everything received so far, so a separator split between two reads is
      // still found.
      if (headerEnd == std::string::npos && (headerEnd = reply.find("\r\n\r\n")) != std::string::npos) {
        std::string header = reply.substr(0, headerEnd);
        // Header names are case-insensitive, so the copy is lowered before the search; the body
        // keeps its case.
        std::transform(header.begin(), header.end(), header.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::size_t at = header.find("content-length:");
        if (at == std::string::npos) throw std::runtime_error("a reply without a length");
        // The name with its colon is 15 characters long; stoul skips the space after it and stops
        // at the line's end.
        length = std::stoul(header.substr(at + 15));
      }
    }
    return Json::parse(reply.substr(headerEnd + 4, length));
  }

 private:
  void Connect() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    // Turns off Nagle's algorithm, so a small request is not held back for an acknowledgement and
    // does not add that wait to the latency.
    setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(port_));
    remote.sin_addr.s_addr = htonl(0x7f000001u);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) != 0) {
      throw std::runtime_error("connect failed");
    }
  }

  int port_;
  int fd_ = -1;
  std::int64_t calls_ = 0;
};

// Adds up over all iterations, so its figures cover every round of one player count.
struct Phase {
  double seconds = 0;
  std::vector<double> latencies;  // milliseconds, one a call

  // Divides by wall-clock time, not by the sum of the latencies, so calls made in parallel raise
  // the rate: 6,400 calls in 4 seconds give 1,600 a second.
  double Rate() const { return seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0; }
  double P99() {
    if (latencies.empty()) return 0;
    // Sorts in place, so the order of the calls is lost. With 800 latencies the index is 792,
    // leaving seven slower ones above it.
    std::sort(latencies.begin(), latencies.end());
    return latencies[latencies.size() * 99 / 100];
  }
};

// `players` players each writing three keys `calls` times in a row, all at once.
void RunPlayers(int port, int players, int calls, int round, Phase& phase) {
  // Each thread appends to its own player's vector, so no lock is needed; the outer vector is
  // sized beforehand and does not move.
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(players));
  std::vector<std::thread> threads;
  std::vector<std::string> sessions;
  for (int p = 0; p < players; ++p) {
    // Logging in takes place on a short-lived connection before the clock starts, so the phase
    // does not count it.
    PlayerConnection login(port);
    sessions.push_back(login.Call(
        "authByDeviceID", Json::array({"bench-player-" + std::to_string(p), Json::object()}))["result"]["data"]);
  }
  const auto start = Clock::now();
  for (int p = 0; p < players; ++p) {
    // The player number is captured by value because the loop changes it. The rest is captured by
    // reference, which holds because every thread is joined before this function returns.
    threads.emplace_back([&, p] {
      PlayerConnection connection(port);
      const Json keys = Json::array({"Gold", "Energy", "AccountProgressValue"});
      for (int i = 0; i < calls; ++i) {
        // The first value differs between rounds: with 200 calls, round 1 and i = 5 give 205. The
        // second cycles through 0 to 119, and the third is text such as "5.00".
        const Json values = Json::array({round * calls + i, i % 120, std::to_string(i) + ".00"});
        const auto sent = Clock::now();
        const Json reply =
            connection.Call("setProps", Json::array({sessions[static_cast<std::size_t>(p)], keys, values}));
        latencies[static_cast<std::size_t>(p)].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        if (reply["result"]["code"] != 0) throw std::runtime_error("a write failed: " + reply.dump());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // The span includes starting the threads and opening their connections, whereas the latencies
  // cover the calls alone.
  phase.seconds += std::chrono::duration<double>(Clock::now() - start).count();
  for (const auto& one : latencies) phase.latencies.insert(phase.latencies.end(), one.begin(), one.end());
}

// "setProps" over loopback HTTP into a database file on disk, every reply after its write is
// synced: one player alone, then sixteen at once, side by side.
void BM_SetPropsPlayers(benchmark::State& state) {
  engine::Context context(engine::ContextOptions{.name = "bench"});
  engine::ContextScope scope(context);
  engine::Log::SetEnabled(false);
  testing_support::TempFolder folder("velmora-store-bench");
  server::GameServerOptions options;
  // The path must be set before the server is built from these options. The folder is declared
  // ahead of the server and so outlives it.
  options.database = (folder.path() / "store.db").string();
  server::GameServer gameServer(options);
  gameServer.Start();
  Phase one;
  Phase sixteen;
  int round = 0;
  for (auto _ : state) {
    RunPlayers(gameServer.port(), 1, 400, round, one);
    RunPlayers(gameServer.port(), 16, 200, round, sixteen);
    ++round;
  }
  state.counters["one_per_s"] = one.Rate();
  state.counters["16_per_s"] = sixteen.Rate();
  // Sixteen players' total throughput over one player's: 3 would mean that writing together gets
  // three times as much done.
  state.counters["ratio"] = one.Rate() > 0 ? sixteen.Rate() / one.Rate() : 0;
  state.counters["one_p99_ms"] = one.P99();
  state.counters["16_p99_ms"] = sixteen.P99();
}
BENCHMARK(BM_SetPropsPlayers)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// One capped write of three keys into a store of 0 and of 9,000 keys, in a database file on disk.
void BM_CappedWriteByStoreSize(benchmark::State& state) {
  engine::Context context(engine::ContextOptions{.name = "bench"});
  engine::ContextScope scope(context);
  engine::Log::SetEnabled(false);
  testing_support::TempFolder folder("velmora-store-bench");
  server::ServerDatabase database((folder.path() / "store.db").string());
  const server::ServerDatabase::StoreCap cap{10000, 8u << 20};
  const std::string empty = database.CreateAccount();
  const std::string full = database.CreateAccount();
  std::vector<std::pair<std::string, Json>> filler;
  // With Gold, Energy and 50 slot keys added by the timed writes, the full account ends at 9,052
  // keys, still under 10,000.
  for (int i = 0; i < 9000; ++i) filler.emplace_back("Filler" + std::to_string(i), std::string(40, 'f'));
  database.SetProps(full, filler);

  constexpr int kWrites = 200;
  double seconds[2] = {};
  std::int64_t round = 0;
  for (auto _ : state) {
    // Both accounts are written in every iteration, so a change in machine load tends to affect
    // both sides of the ratio.
    for (int which = 0; which < 2; ++which) {
      const std::string& account = which == 0 ? empty : full;
      const auto start = Clock::now();
      for (int i = 0; i < kWrites; ++i) {
        // The number runs on across iterations, so values keep changing while the key names stay
        // few. Round 2 with i = 7 gives 407: Energy 47 and Slot7. The account that starts empty
        // thus grows to 52 keys at most.
        const std::int64_t n = round * kWrites + i;
        if (!database.SetProps(account, {{"Gold", n}, {"Energy", n % 120}, {"Slot" + std::to_string(n % 50), n}},
                               &cap)) {
          state.SkipWithError("a write was refused");
        }
      }
      seconds[which] += std::chrono::duration<double>(Clock::now() - start).count();
    }
    ++round;
  }
  // Counts the writes for one account: three iterations of 200 make 600, so 1.2 seconds in total
  // would be 2 ms a write.
  const double writes = static_cast<double>(round * kWrites);
  state.counters["ms_0_keys"] = seconds[0] * 1000 / writes;
  state.counters["ms_9000_keys"] = seconds[1] * 1000 / writes;
  state.counters["ratio"] = seconds[0] > 0 ? seconds[1] / seconds[0] : 0;
}
BENCHMARK(BM_CappedWriteByStoreSize)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
