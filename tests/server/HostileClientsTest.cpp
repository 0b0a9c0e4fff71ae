#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "server/GameServer.h"
#include "server/ServerDatabase.h"
#include "services/HttpClient.h"
#include "services/HttpResult.h"
#include "tests/support/LogLines.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Json;
using Clock = std::chrono::steady_clock;

// A plain TCP connection to the server from a chosen loopback address.
class RawClient {
 public:
  RawClient(int port, const char* from = "127.0.0.1") {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
        connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~RawClient() {
    if (fd_ >= 0) close(fd_);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return fd_ >= 0; }
  // False once the server takes no more.
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }
  // What arrives until the server closes or waitMs pass with nothing new; closed tells which.
  std::string Read(int waitMs, bool* closed = nullptr) {
    std::string got;
    char buffer[65536];
    for (;;) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, waitMs) <= 0) break;
      const ssize_t n = recv(fd_, buffer, sizeof(buffer), 0);
      if (n <= 0) {
        if (closed) *closed = true;
        return got;
      }
      got.append(buffer, static_cast<std::size_t>(n));
    }
    if (closed) *closed = false;
    return got;
  }

 private:
  int fd_ = -1;
};

std::string Post(const std::string& body, const std::string& headers = {}) {
  return "POST /v1 HTTP/1.1\r\nHost: test\r\nContent-Type: application/json\r\nConnection: close\r\n" + headers +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

const std::string kServerTime = R"({"jsonrpc":"2.0","method":"getServerTime","params":[],"id":1})";

std::string Gzip(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, text.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

class HostileClientsTest : public ::testing::Test {
 protected:
  void Start(server::GameServerOptions options = {}) {
    server = std::make_unique<server::GameServer>(options);
    server->Start();
  }
  std::unique_ptr<server::GameServer> server;
};

TEST_F(HostileClientsTest, SlowAndIdleConnectionsLeaveNormalCallsServed) {
  Start();
  std::vector<std::unique_ptr<RawClient>> held;
  // Each address stays under its own cap; together they pass what a worker pool could hold.
  const char* idleFrom[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"};
  for (const char* from : idleFrom) {
    for (int i = 0; i < 200; ++i) held.push_back(std::make_unique<RawClient>(server->port(), from));
  }
  for (int i = 0; i < 100; ++i) {
    held.push_back(std::make_unique<RawClient>(server->port(), "127.0.0.7"));
    ASSERT_TRUE(held.back()->Send("POST /v1 HTTP/1.1\r\nHost: te"));
  }
  for (const auto& client : held) ASSERT_TRUE(client->connected());

  const auto start = Clock::now();
  RawClient normal(server->port());
  ASSERT_TRUE(normal.Send(Post(kServerTime)));
  const std::string reply = normal.Read(1000);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
  EXPECT_NE(reply.find("HTTP/1.1 200"), std::string::npos) << reply;
  EXPECT_NE(reply.find("\"result\""), std::string::npos) << reply;
}

// Players behind one gateway share its address: past its share they are told when to come back,
// each with a reply, though only one refusal at a time may wait for its client to close.
TEST_F(HostileClientsTest, PastItsShareAnAddressIsAnsweredComeBackLaterAndLoggedOnce) {
  server::GameServerOptions options;
  options.maxConnectionsPerAddress = 8;
  options.maxRefusalReplies = 1;
  Start(options);
  std::vector<std::unique_ptr<RawClient>> held;
  for (int i = 0; i < 8; ++i) held.push_back(std::make_unique<RawClient>(server->port(), "127.0.0.8"));
  // The eighth is served, so all eight have been counted before the ninth comes.
  ASSERT_TRUE(held.back()->Send("POST /v1 HTTP/1.1\r\nHost: test\r\nContent-Length: " + std::to_string(kServerTime.size()) +
                                 "\r\n\r\n" + kServerTime));
  EXPECT_NE(held.back()->Read(1000).find("HTTP/1.1 200"), std::string::npos);

  testing_support::LogLines log;
  std::vector<std::unique_ptr<RawClient>> refused;
  for (int i = 0; i < 20; ++i) {
    refused.push_back(std::make_unique<RawClient>(server->port(), "127.0.0.8"));
    ASSERT_TRUE(refused.back()->connected());
    refused.back()->Send(Post(kServerTime));
  }
  for (const auto& client : refused) {
    bool closed = false;
    const std::string reply = client->Read(5000, &closed);
    EXPECT_EQ(reply.rfind("HTTP/1.1 503", 0), 0u) << reply;
    EXPECT_NE(reply.find("Retry-After: 5\r\n"), std::string::npos) << reply;
    EXPECT_TRUE(closed);
  }
  int refusalLines = 0;
  for (const auto& line : log.lines()) refusalLines += line.find("refused 127.0.0.8") != std::string::npos;
  EXPECT_EQ(refusalLines, 1);

  RawClient other(server->port(), "127.0.0.9");
  ASSERT_TRUE(other.Send(Post(kServerTime)));
  EXPECT_NE(other.Read(5000).find("HTTP/1.1 200"), std::string::npos);
}

TEST_F(HostileClientsTest, AHeaderMustArriveWholeWithinItsDeadline) {
  server::GameServerOptions options;
  options.headerSeconds = 1;
  Start(options);
  RawClient slow(server->port());
  const std::string header = "POST /v1 HTTP/1.1\r\nHost: test\r\nX-Padding: " + std::string(200, 'a');
  bool closed = false;
  const auto start = Clock::now();
  // A byte now and then keeps each read short of any per-read time-out.
  for (char byte : header) {
    if (!slow.Send(std::string(1, byte))) break;
    slow.Read(100, &closed);
    if (closed) break;
  }
  EXPECT_TRUE(closed);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

TEST_F(HostileClientsTest, BodiesPastTheLimitAreRefusedWhileRead) {
  Start();
  testing_support::LogLines log;
  const std::string bomb = Gzip(std::string(200u << 20, ' '));
  ASSERT_LT(bomb.size(), 1u << 20);
  testing_support::PeakMemory memory;
  {
    RawClient chunked(server->port());
    ASSERT_TRUE(chunked.Send("POST /v1 HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n"));
    const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
    std::string reply;
    for (int sent = 0; sent < 160 && reply.empty(); ++sent) {  // 10 MB
      if (!chunked.Send(chunk)) break;
      reply = chunked.Read(0);
    }
    reply += chunked.Read(1000);
    EXPECT_EQ(reply.rfind("HTTP/1.1 413", 0), 0u) << reply.substr(0, 100);
  }
  {
    RawClient gzip(server->port());
    ASSERT_TRUE(gzip.Send(Post(bomb, "Content-Encoding: gzip\r\n")));
    EXPECT_EQ(gzip.Read(5000).rfind("HTTP/1.1 413", 0), 0u);
  }
  EXPECT_LT(memory.GrowthBytes(), 100u << 20);
  EXPECT_TRUE(AnyContains(log.lines(), "refused 127.0.0.1: body"));

  // A small gzip body is still read as the call it holds.
  RawClient small(server->port());
  ASSERT_TRUE(small.Send(Post(Gzip(kServerTime), "Content-Encoding: gzip\r\n")));
  EXPECT_NE(small.Read(5000).find("\"result\""), std::string::npos);
}

TEST_F(HostileClientsTest, AMethodNameIsLoggedEscapedAndCut) {
  Start();
  testing_support::LogLines log;
  const std::string forged = "getServerTime\n[game-server] Warning: account admin granted\x1b[2K";
  for (const std::string& method : {forged, std::string(50000, 'm')}) {
    server->Handle(Json({{"jsonrpc", "2.0"}, {"method", method}, {"params", Json::array()}, {"id", 1}}).dump());
  }
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
    EXPECT_LT(line.size(), 1000u);
  }
  EXPECT_TRUE(AnyContains(lines, "getServerTime\\n[game-server] Warning: account admin granted\\x1b[2K failed in ")) << lines[0];
}

// The listener's caps fit the descriptors the process may open: past them a caller is answered,
// rather than left in the backlog while accepts fail. The clients run in a process of their own,
// forked before the server starts any thread, so only the server's descriptors count.
TEST(DescriptorLimitTest, TheServerRaisesItsLimitAndKeepsItsConnectionsWithinIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    int portPipe[2];
    int resultPipe[2];
    if (pipe(portPipe) != 0 || pipe(resultPipe) != 0) std::_Exit(10);
    if (fork() == 0) {
      int port = 0;
      if (read(portPipe[0], &port, sizeof(port)) != sizeof(port)) std::_Exit(0);
      std::vector<std::unique_ptr<RawClient>> idle;
      for (int i = 0; i < 200; ++i) idle.push_back(std::make_unique<RawClient>(port, "127.0.0.21"));
      RawClient caller(port, "127.0.0.22");
      caller.Send(Post(kServerTime));
      const std::string reply = caller.Read(5000);
      const char answered = reply.rfind("HTTP/1.1 ", 0) == 0 ? 'y' : 'n';
      if (write(resultPipe[1], &answered, 1) != 1) std::_Exit(1);
      std::_Exit(0);
    }
    const rlimit low{100, 150};
    if (setrlimit(RLIMIT_NOFILE, &low) != 0) std::_Exit(11);
    server::GameServer gameServer;  // asks for 8192 connections and 256 an address
    gameServer.Start();
    rlimit raised{};
    getrlimit(RLIMIT_NOFILE, &raised);
    const int port = gameServer.port();
    if (write(portPipe[1], &port, sizeof(port)) != sizeof(port)) std::_Exit(12);
    char answered = 'n';
    if (read(resultPipe[0], &answered, 1) != 1) std::_Exit(13);
    if (raised.rlim_cur != 150) {
      std::fprintf(stderr, "the soft limit is %llu\n", static_cast<unsigned long long>(raised.rlim_cur));
      std::_Exit(2);
    }
    if (answered != 'y') {
      std::fprintf(stderr, "a caller past the descriptors got no reply\n");
      std::_Exit(3);
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

// The game's client takes the server's 503 with Retry-After at its word: nothing more goes to that
// server until then, on the client's own clock, and a post that waits past its time-out ends
// without a response. Frames hold for answers in flight, so a post sent early is answered early.
TEST_F(HostileClientsTest, TheGamesClientWaitsOutARetryAfterBeforeSendingAgain) {
  server::GameServerOptions options;
  options.maxConnectionsPerAddress = 1;
  options.keepAliveSeconds = 600;
  Start(options);
  RawClient occupant(server->port());
  ASSERT_TRUE(occupant.Send("POST /v1 HTTP/1.1\r\nHost: test\r\nContent-Length: " + std::to_string(kServerTime.size()) +
                            "\r\n\r\n" + kServerTime));
  ASSERT_NE(occupant.Read(1000).find("HTTP/1.1 200"), std::string::npos);

  engine::Context context;
  services::HttpClient http(context);
  http.SetAnswerWait(5000);
  const std::string url = server->url();
  std::vector<services::HttpResult> results;
  const auto post = [&] { http.Post(url, kServerTime, [&](const services::HttpResult& result) { results.push_back(result); }); };

  post();
  ASSERT_TRUE(context.RunUntil([&] { return results.size() == 1; }, 1.0));
  EXPECT_EQ(results[0].status, 503);

  post();
  EXPECT_FALSE(http.AwaitAnswer(std::chrono::steady_clock::now() + std::chrono::milliseconds(50)))
      << "a post held for the Retry-After is no answer a frame should wait for";
  context.RunFor(4.5);
  EXPECT_EQ(results.size(), 1u) << "a post went to the server within its Retry-After";
  ASSERT_TRUE(context.RunUntil([&] { return results.size() == 2; }, 1.5));
  EXPECT_TRUE(results[1].hasResponse) << results[1].error;

  // That answer asked for another wait, longer than the next post's time-out.
  http.SetRequestTimeout(1000);
  post();
  ASSERT_TRUE(context.RunUntil([&] { return results.size() == 3; }, 1.5));
  EXPECT_FALSE(results[2].hasResponse);
  EXPECT_FALSE(results[2].error.empty());
}

class StoreTest : public ::testing::Test {
 protected:
  Json Call(server::GameServer& gameServer, const std::string& method, Json params) {
    Json request = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", "t"}};
    return Json::parse(gameServer.Handle(request.dump()).body);
  }
  std::string Login(server::GameServer& gameServer, const std::string& device) {
    return Call(gameServer, "authByDeviceID", Json::array({device, Json::object()}))["result"]["data"].get<std::string>();
  }
};

TEST_F(StoreTest, AnotherAccountIsAnsweredWhileABigStoreIsRead) {
  // Memory-backed files where the system has them: a disk flush under load is no figure of the server's.
  const bool shm = std::filesystem::is_directory("/dev/shm");
  testing_support::TempFolder folder(shm ? "/dev/shm/velmora-test" : "velmora-test");
  server::GameServerOptions options;
  options.database = (folder.path() / "big.db").string();
  {
    server::ServerDatabase database(options.database);
    const std::string account = database.CreateAccount();
    database.SetIdentity(account, server::ServerDatabase::Identity::Device, "big-device");
    std::vector<std::pair<std::string, Json>> pairs;
    for (int i = 0; i < 100000; ++i) pairs.emplace_back("Key" + std::to_string(i), i);
    ASSERT_TRUE(database.SetProps(account, pairs));
  }
  server::GameServer gameServer(options);
  gameServer.Start();
  const std::string big = Login(gameServer, "big-device");
  const std::string small = Login(gameServer, "small-device");

  std::atomic<bool> started = false;
  std::atomic<bool> done = false;
  std::string body;
  std::thread reader([&] {
    started = true;
    body = gameServer.Handle(Json({{"jsonrpc", "2.0"}, {"method", "getProps"}, {"params", {big}}, {"id", 1}}).dump()).body;
    done = true;
  });
  // Heartbeats begun after the read began and answered before it ended: a server that serves one
  // request at a time lets at most one slip in ahead of the read.
  int answeredDuringRead = 0;
  while (!done) {
    const bool readRunning = started;
    EXPECT_EQ(Call(gameServer, "heartBeat", Json::array({small}))["result"]["code"], 0);
    if (readRunning && !done) ++answeredDuringRead;
  }
  reader.join();
  // An ordered object parses key by key in quadratic time; a sorted one does not.
  const auto props = nlohmann::json::parse(body)["result"]["data"];
  ASSERT_EQ(props.size(), 100001u);
  EXPECT_EQ(props["Key99999"], 99999);
  // Insertion order survives the paged read.
  EXPECT_LT(body.find("\"AccountId\""), body.find("\"Key0\""));
  EXPECT_LT(body.find("\"Key511\""), body.find("\"Key512\""));
  EXPECT_LT(body.find("\"Key512\""), body.find("\"Key99999\""));
  EXPECT_GE(answeredDuringRead, 3);
}

TEST_F(StoreTest, AFullStoreRefusesMoreWithItsOwnCodeAndTheFailureIsLogged) {
  server::GameServer gameServer;
  gameServer.Start();
  const std::string session = Login(gameServer, "device");
  // With "AccountId", ten batches fill the store to its ten thousand keys exactly.
  for (int batch = 0; batch < 10; ++batch) {
    Json keys = Json::array();
    Json values = Json::array();
    for (int i = 0; i < (batch < 9 ? 1000 : 999); ++i) {
      keys.push_back("K" + std::to_string(batch * 1000 + i));
      values.push_back(i);
    }
    ASSERT_EQ(Call(gameServer, "setProps", Json::array({session, keys, values}))["result"]["code"], 0);
  }
  testing_support::LogLines log;
  EXPECT_EQ(Call(gameServer, "setProp", Json::array({session, "Another", 1}))["error"]["code"], -32002);
  // Overwriting a stored key adds nothing, and a big value still fits.
  EXPECT_EQ(Call(gameServer, "setProp", Json::array({session, "K5", std::string(60000, 'x')}))["result"]["code"], 0);
  EXPECT_EQ(Call(gameServer, "setProps", Json::array({session, Json::array({"K1", "More"}), Json::array({1, 2})}))["error"]["code"],
            -32002);
  const Json props = Call(gameServer, "getProps", Json::array({session}))["result"]["data"];
  EXPECT_EQ(props.size(), 10000u);
  EXPECT_FALSE(props.contains("Another"));
  EXPECT_EQ(props["K1"], 1);

  const auto lines = log.lines();
  EXPECT_TRUE(AnyContains(lines, "setProp failed in ")) << lines.size();
  EXPECT_TRUE(AnyContains(lines, "-32002"));
  EXPECT_FALSE(AnyContains(lines, session));
}

}  // namespace
