/*
 * Drives a real messaging server over loopback sockets and checks its replies, its pushes and when
 * it drops a connection. Peer uses the game's own WebSocket and waits by running TestWorld frames;
 * HandWrittenSocket gives control over single WebSocket frames. Accounts come from a fixed map of
 * tokens, and deadlines from a clock the tests set, so a time-out is reached by moving now and
 * calling CheckDeadlines. Tests that need other options call StartServer again before they open a
 * client, because that replaces the server made in SetUp.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "server/MessagingServer.h"
#include "services/WebSocket.h"
#include "tests/server/HandWrittenSocket.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;

// One raw connection to the server and everything it heard.
struct Peer {
  std::unique_ptr<services::WebSocket> socket;
  // Replies and pushes alike, in order of arrival; the tests count on the connect reply being the
  // first entry.
  std::vector<Json> heard;
  bool open = false;
  // Stays -1 until an error comes. Zero is a real outcome, a failure without an HTTP status, so
  // waits test for >= 0.
  int errorStatus = -1;
};

class MessagingServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartServer();
    // The server answers on its own thread in real time: each frame gives it a moment.
    world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
  }

  // A server on the fake accounts; deadlines on the test's clock.
  void StartServer(server::MessagingServerOptions options = {}) {
    // Destroys the old server before the new one is made, so the two never run side by side.
    server.reset();
    // The server may read this from its own thread, which is why now is atomic.
    options.clock = [this] { return now.load(); };
    server::MessagingAccounts fake;
    // The only account hook the fake fills in. An unknown token gives nullopt, which the server
    // answers with error 101.
    fake.tokenAccount = [this](const std::string& token) -> std::optional<std::string> {
      auto found = accounts.find(token);
      if (found == accounts.end()) return std::nullopt;
      return found->second;
    };
    server = std::make_unique<server::MessagingServer>(std::move(fake), std::move(options));
    server->Start();
  }

  // A hand-written socket that has connected with token.
  std::unique_ptr<server_tests::HandWrittenSocket> HandConnected(const std::string& token, int receiveBuffer = 0) {
    auto socket = std::make_unique<server_tests::HandWrittenSocket>(server->port(), receiveBuffer);
    EXPECT_TRUE(socket->upgraded());
    const std::optional<std::string> reply =
        socket->Ask(Json{{"id", 1}, {"method", "connect"}, {"params", {{"token", token}}}}.dump());
    EXPECT_TRUE(reply && Json::parse(*reply).contains("result")) << reply.value_or("no reply");
    return socket;
  }

  // Returns once the handshake succeeds or fails, or after 5 seconds with neither. It expects
  // nothing itself, so tests can use it for refusals.
  std::unique_ptr<Peer> Open(const std::string& url) {
    auto peer = std::make_unique<Peer>();
    // The callbacks keep this plain pointer. It stays good when the unique_ptr is returned, since
    // the Peer itself does not move.
    Peer* p = peer.get();
    services::WebSocket::Callbacks callbacks;
    callbacks.onOpen = [p] { p->open = true; };
    callbacks.onText = [p](const std::string& text) { p->heard.push_back(Json::parse(text)); };
    callbacks.onError = [p](const std::string&, int status) { p->errorStatus = status; };
    world.In(0, [&] {
      p->socket = std::make_unique<services::WebSocket>(url, std::move(callbacks));
      p->socket->Open();
    });
    world.RunUntil([p] { return p->open || p->errorStatus >= 0; }, 5.0);
    return peer;
  }

  // Leaves exactly the connect reply in heard, provided nothing else was sent to the peer; later
  // counts start from one.
  std::unique_ptr<Peer> Connected(const std::string& token) {
    std::unique_ptr<Peer> peer = Open(server->url());
    EXPECT_TRUE(peer->open);
    const Json reply = Ask(*peer, Json{{"id", 1}, {"method", "connect"}, {"params", {{"token", token}}}}.dump());
    EXPECT_TRUE(reply.contains("result")) << reply.dump();
    return peer;
  }

  // Sends a frame and waits for the next thing the peer hears.
  Json Ask(Peer& peer, const std::string& frame) {
    // Taken before sending, so the reply is found by its index even if more arrives after it. A
    // push that came first would be returned instead.
    const std::size_t before = peer.heard.size();
    world.In(0, [&] { EXPECT_TRUE(peer.socket->Send(frame)); });
    // A time-out gives a null Json, which fails the callers' contains checks.
    if (!world.RunUntil([&] { return peer.heard.size() > before; }, 5.0)) return Json();
    return peer.heard[before];
  }

  static std::string Publish(int id, const std::string& channel, const Json& data) {
    return Json{{"id", id}, {"method", "publish"}, {"params", {{"channel", channel}, {"data", data}}}}.dump();
  }
  static std::string Subscribe(int id, const std::string& channel) {
    return Json{{"id", id}, {"method", "subscribe"}, {"params", {{"channel", channel}}}}.dump();
  }

  // Each token stands for the account with the same number, so token-17 may subscribe to priv#17.
  std::map<std::string, std::string> accounts{{"token-17", "17"}, {"token-42", "42"}};
  // In seconds, like the options' deadlines; it moves only when a test sets it.
  std::atomic<double> now{1000};
  std::unique_ptr<server::MessagingServer> server;
  testing_support::TestWorld world{1};
};

// All the cases go through one connection, so each also shows that the frame before it did no
// lasting harm.
TEST_F(MessagingServerTest, BadFramesGetAnErrorReplyAndTheConnectionStaysUsable) {
  struct Case {
    const char* name;
    std::string frame;
    int code;
    // The reply repeats an id only where the server got a usable one from the frame.
    bool hasId;
  };
  // The oversized frame is valid JSON with id 5, yet its reply carries no id. The 40 nested arrays
  // are well-formed too and are refused with the same code.
  const std::vector<Case> cases{
      {"not JSON", "{\"id\": 1, \"method\":", 107, false},
      {"not an object", "[1, 2]", 107, false},
      {"text id", R"({"id": "a", "method": "ping"})", 107, false},
      {"no method", R"({"id": 2})", 107, true},
      {"unknown method", R"({"id": 3, "method": "history", "params": {}})", 104, true},
      {"before connect", Subscribe(4, "priv#17"), 101, true},
      {"oversized", Publish(5, "priv#17", Json{{"input", std::string(70 * 1024, 'x')}}), 107, false},
      {"too deep", std::string(40, '[') + std::string(40, ']'), 107, false},
  };
  std::unique_ptr<Peer> peer = Open(server->url());
  ASSERT_TRUE(peer->open);
  for (const Case& c : cases) {
    const Json reply = Ask(*peer, c.frame);
    ASSERT_TRUE(reply.contains("error")) << c.name << ": " << reply.dump();
    EXPECT_EQ(reply["error"]["code"], c.code) << c.name;
    EXPECT_EQ(reply.contains("id"), c.hasId) << c.name;
  }
  // Answered although this peer never connected with a token; the odd spacing shows that the
  // frame's layout does not matter.
  const Json pong = Ask(*peer, R"({ "id": 9, "method":"ping" })");
  EXPECT_EQ(pong, (Json{{"id", 9}, {"result", Json::object()}}));
}

TEST_F(MessagingServerTest, ConnectChecksTheTokenAndSubscriptionsAreOwnChannelOnly) {
  std::unique_ptr<Peer> stranger = Open(server->url());
  const Json refused = Ask(*stranger, R"({"id": 1, "method": "connect", "params": { "token": "forged", "data": { } } })");
  EXPECT_EQ(refused["id"], 1);
  EXPECT_EQ(refused["error"]["code"], 101);

  std::unique_ptr<Peer> peer = Connected("token-17");
  // Another account's channel is refused with 103, and the connection can still subscribe to its
  // own.
  EXPECT_EQ(Ask(*peer, Subscribe(2, "priv#42"))["error"]["code"], 103);
  EXPECT_TRUE(Ask(*peer, Subscribe(3, "priv#17")).contains("result"));
  // The token is a good one, but a connected socket cannot change its account, so the second
  // connect gets 107.
  EXPECT_EQ(Ask(*peer, R"({"id": 4, "method": "connect", "params": {"token": "token-42"}})")["error"]["code"], 107);
}

TEST_F(MessagingServerTest, PublicationsReachTheChannelWithTheSenderFromTheToken) {
  std::unique_ptr<Peer> a = Connected("token-17");
  std::unique_ptr<Peer> b = Connected("token-42");
  ASSERT_TRUE(Ask(*a, Subscribe(2, "priv#17")).contains("result"));
  ASSERT_TRUE(Ask(*b, Subscribe(2, "priv#42")).contains("result"));

  // The frame claims another sender; the server names the token's account.
  const Json data{{"input", "invite"}, {"info", {{"user", "99"}}}};
  const Json reply = Ask(*a, Publish(3, "priv#42", data));
  EXPECT_EQ(reply, (Json{{"id", 3}, {"result", Json::object()}}));
  // For b these are the connect reply, the subscribe reply and the push.
  ASSERT_TRUE(world.RunUntil([&] { return b->heard.size() == 3; }, 5.0));
  const Json push = b->heard.back();
  EXPECT_FALSE(push.contains("id"));
  EXPECT_EQ(push["result"]["channel"], "priv#42");
  // The outer info is the server's and names 17; the claimed 99 survives only inside the
  // publisher's data, which is passed on unchanged.
  EXPECT_EQ(push["result"]["data"]["info"]["user"], "17");
  EXPECT_EQ(push["result"]["data"]["data"], data);

  // The publisher hears its own channel's publications.
  Ask(*a, Publish(4, "priv#17", Json{{"input", "self"}}));
  // Connect, subscribe and the publish with id 3 gave a three replies; the publish with id 4 adds
  // its reply and the push. The push must come last, as back() is read next.
  ASSERT_TRUE(world.RunUntil([&] { return a->heard.size() == 5; }, 5.0));
  EXPECT_EQ(a->heard.back()["result"]["data"]["data"]["input"], "self");
  EXPECT_EQ(a->heard.back()["result"]["data"]["info"]["user"], "17");

  // No one hears the channel and nothing keeps it: refused, not lost as a success.
  const Json unheard = Ask(*a, Publish(5, "priv#99", Json{{"input", "hello"}}));
  EXPECT_EQ(unheard["id"], 5);
  EXPECT_EQ(unheard["error"]["code"], 102);
}

TEST_F(MessagingServerTest, RefusedHandshakesCarryTheirStatusAndAStoppedServerDropsItsConnections) {
  std::unique_ptr<Peer> wrongPath = Open("ws://127.0.0.1:" + std::to_string(server->port()) + "/other");
  EXPECT_EQ(wrongPath->errorStatus, 404);
  // Holds for every handshake from here until it is set back to 0.
  server->RefuseHandshakes(403);
  EXPECT_EQ(Open(server->url())->errorStatus, 403);
  server->RefuseHandshakes(0);

  std::unique_ptr<Peer> peer = Connected("token-17");
  const int port = server->port();
  server->Stop();
  ASSERT_TRUE(world.RunUntil([&] { return peer->errorStatus >= 0; }, 5.0));
  // The handshake had succeeded with 101, and a connection lost later is reported under that
  // status.
  EXPECT_EQ(peer->errorStatus, 101);
  world.In(0, [&] { EXPECT_FALSE(peer->socket->Send("{}")); });
  // With nothing listening there is no HTTP answer at all, hence 0 rather than a status.
  EXPECT_EQ(Open(server->url())->errorStatus, 0);

  server->Start();
  // The port survives a stop and start, so clients can come back to the address they had.
  EXPECT_EQ(server->port(), port);
  Connected("token-42");
}

// Uses up the process's descriptors, lets a client connect while the server cannot accept it, then
// frees them and expects that same client to be served.
TEST_F(MessagingServerTest, AListenerOutOfDescriptorsSaysSoAndAcceptsOnceSomeAreFree) {
  testing_support::LogLines log;
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  // Made now, so connecting needs no descriptor of its own once none is left.
  const int waiting = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(waiting, 0);
  // The sanitizers' type check needs a descriptor the first time it meets a type: the log's path
  // is walked once while there are some.
  engine::Log::Info("messaging test: descriptors run out now");
  rlimit low = saved;
  // The soft limit bounds descriptor numbers, not their count: if waiting is 20, the limit of 28
  // allows numbers up to 27. The hard limit is unchanged, so the old soft limit can be restored.
  low.rlim_cur = static_cast<rlim_t>(waiting + 8);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> fillers;
  // Opens until it fails, which leaves the server no descriptor for an accept.
  for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) fillers.push_back(fd);
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(static_cast<std::uint16_t>(server->port()));
  inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
  // The kernel completes the connection in the listener's backlog, so this succeeds without an
  // accept.
  const bool connected = connect(waiting, reinterpret_cast<sockaddr*>(&remote), sizeof(remote)) == 0;
  const bool logged = log.WaitFor("messaging server: accept failed");
  // Descriptors and limit are put back before any assertion on the results, since a failed ASSERT
  // returns at once and would starve the tests that follow.
  for (int fd : fillers) close(fd);
  setrlimit(RLIMIT_NOFILE, &saved);
  ASSERT_TRUE(connected);
  EXPECT_TRUE(logged);

  // The peer that waited through it is served, and so is a new one.
  const std::string upgrade =
      "GET /connection/websocket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
  ASSERT_EQ(send(waiting, upgrade.data(), upgrade.size(), MSG_NOSIGNAL), static_cast<ssize_t>(upgrade.size()));
  pollfd p{waiting, POLLIN, 0};
  char reply[256] = {};
  ASSERT_EQ(poll(&p, 1, 5000), 1);
  // One byte is left unread, so the zero-filled buffer still ends the string built from it.
  ASSERT_GT(recv(waiting, reply, sizeof(reply) - 1, 0), 0);
  EXPECT_EQ(std::string(reply).rfind("HTTP/1.1 101", 0), 0u) << reply;
  close(waiting);
  EXPECT_TRUE(log.Has("messaging server: accepting again after"));
  // The helper's own expectations are the check; the socket it returns is dropped at once.
  HandConnected("token-17");
}

// Both deadlines are 10 seconds from clock 1000. The checks at 1009.5 and 1010.5 fall on either
// side of them.
TEST_F(MessagingServerTest, SocketsThatDoNotConnectOrEndAMessageInTimeAreDropped) {
  server::MessagingServerOptions options;
  options.connectSeconds = 10;
  options.messageSeconds = 10;
  StartServer(options);
  testing_support::LogLines log;
  const std::string ping = R"({"id": 7, "method": "ping"})";
  // A control frame's answer shows the server has read everything before it.
  const auto pinged = [](server_tests::HandWrittenSocket& socket) {
    // The first argument is the WebSocket opcode and the second marks a final frame: 9 is a ping,
    // 10 its pong, 1 a text and 0 a continuation.
    if (!socket.Send(server_tests::HandWrittenSocket::Encode(9, true, "hi"))) return false;
    const auto pong = socket.Next();
    return pong && pong->opcode == 10;
  };

  server_tests::HandWrittenSocket silent(server->port());
  ASSERT_TRUE(silent.upgraded());
  // Besides the pong, this makes sure the server took up the socket before the clock moves.
  ASSERT_TRUE(pinged(silent));
  // Empty continuation frames carry a message on without end; a ping inside it is no end either.
  std::unique_ptr<server_tests::HandWrittenSocket> trickling = HandConnected("token-17");
  // A text frame without the final mark opens a message, and that starts its deadline.
  ASSERT_TRUE(trickling->Send(server_tests::HandWrittenSocket::Encode(1, false, "") +
                              server_tests::HandWrittenSocket::Encode(0, false, "")));
  ASSERT_TRUE(pinged(*trickling));
  // A ping alone begins no message, and an idle player keeps the channel.
  std::unique_ptr<server_tests::HandWrittenSocket> pinging = HandConnected("token-42");
  ASSERT_TRUE(pinged(*pinging));
  std::unique_ptr<server_tests::HandWrittenSocket> idle = HandConnected("token-42");

  now = now + 9.5;
  server->CheckDeadlines();
  // Sent at 1009.5. If a new fragment restarted the deadline, the message would be only a second
  // old at the next check and would survive it.
  ASSERT_TRUE(trickling->Send(server_tests::HandWrittenSocket::Encode(0, false, "")));
  ASSERT_TRUE(pinged(*trickling));
  EXPECT_TRUE(pinged(silent));
  now = now + 1;
  server->CheckDeadlines();

  // Dropped for never sending a connect; the pings it sent did not count as one.
  EXPECT_TRUE(silent.ClosedWithin(5000));
  EXPECT_TRUE(trickling->ClosedWithin(5000));
  EXPECT_EQ(Json::parse(pinging->Ask(ping).value_or("null")), (Json{{"id", 7}, {"result", Json::object()}}));
  EXPECT_EQ(Json::parse(idle->Ask(ping).value_or("null")), (Json{{"id", 7}, {"result", Json::object()}}));
  // Two are counted: the socket that never connected and the one with the endless message.
  EXPECT_TRUE(log.Has("dropped 2 sockets past their deadline"));
}

// Account 17 opens a third socket with room for two, so its oldest is closed. The socket of
// account 42 opened in between counts towards its own account only.
TEST_F(MessagingServerTest, AnAccountKeepsItsNewestSocketsOnly) {
  server::MessagingServerOptions options;
  options.maxSocketsPerAccount = 2;
  StartServer(options);
  std::unique_ptr<server_tests::HandWrittenSocket> first = HandConnected("token-17");
  std::unique_ptr<server_tests::HandWrittenSocket> second = HandConnected("token-17");
  std::unique_ptr<server_tests::HandWrittenSocket> other = HandConnected("token-42");
  std::unique_ptr<server_tests::HandWrittenSocket> third = HandConnected("token-17");
  EXPECT_TRUE(first->ClosedWithin(5000));
  for (auto* socket : {second.get(), other.get(), third.get()}) {
    EXPECT_EQ(Json::parse(socket->Ask(R"({"id": 3, "method": "ping"})").value_or("null"))["id"], 3);
  }
}

TEST_F(MessagingServerTest, AReaderTooFarBehindInBytesIsDropped) {
  server::MessagingServerOptions options;
  // 262,144 bytes. With 61,440 bytes of input in each publication, four fit and a fifth does not.
  options.maxOutboxBytes = 256u << 10;
  StartServer(options);
  testing_support::LogLines log;
  // The reader asks for little and reads nothing after its subscription.
  std::unique_ptr<server_tests::HandWrittenSocket> reader = HandConnected("token-42", 4096);
  ASSERT_TRUE(Json::parse(reader->Ask(Subscribe(2, "priv#42")).value_or("null")).contains("result"));
  std::unique_ptr<server_tests::HandWrittenSocket> writer = HandConnected("token-17");
  const Json data{{"input", std::string(60u << 10, 'x')}};
  int published = 0;
  Json reply;
  // 24 MB, far past what the sockets' buffers and the outbox hold together.
  for (; published < 400; ++published) {
    // The writer waits for each reply before it sends again, so it never falls behind itself.
    reply = Json::parse(writer->Ask(Publish(10 + published, "priv#42", data)).value_or("null"));
    if (!reply.contains("result")) break;
  }
  // Once it is dropped no one hears the channel.
  EXPECT_EQ(reply["error"]["code"], 102) << reply.dump().substr(0, 200);
  // A full count of 400 would mean that the reader was never dropped.
  EXPECT_LT(published, 400);
  EXPECT_TRUE(log.Has("messaging server: dropped account 42, a reader"));
}

}  // namespace
