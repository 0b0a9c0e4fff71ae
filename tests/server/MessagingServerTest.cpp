#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/Json.h"
#include "server/MessagingServer.h"
#include "services/WebSocket.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;

// One raw connection to the server and everything it heard.
struct Peer {
  std::unique_ptr<services::WebSocket> socket;
  std::vector<Json> heard;
  bool open = false;
  int errorStatus = -1;
};

class MessagingServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    // The server answers on its own thread in real time: each frame gives it a moment.
    world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
  }

  std::unique_ptr<Peer> Open(const std::string& url) {
    auto peer = std::make_unique<Peer>();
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

  std::unique_ptr<Peer> Connected(const std::string& token) {
    std::unique_ptr<Peer> peer = Open(server.url());
    EXPECT_TRUE(peer->open);
    const Json reply = Ask(*peer, Json{{"id", 1}, {"method", "connect"}, {"params", {{"token", token}}}}.dump());
    EXPECT_TRUE(reply.contains("result")) << reply.dump();
    return peer;
  }

  // Sends a frame and waits for the next thing the peer hears.
  Json Ask(Peer& peer, const std::string& frame) {
    const std::size_t before = peer.heard.size();
    world.In(0, [&] { EXPECT_TRUE(peer.socket->Send(frame)); });
    if (!world.RunUntil([&] { return peer.heard.size() > before; }, 5.0)) return Json();
    return peer.heard[before];
  }

  static std::string Publish(int id, const std::string& channel, const Json& data) {
    return Json{{"id", id}, {"method", "publish"}, {"params", {{"channel", channel}, {"data", data}}}}.dump();
  }
  static std::string Subscribe(int id, const std::string& channel) {
    return Json{{"id", id}, {"method", "subscribe"}, {"params", {{"channel", channel}}}}.dump();
  }

  std::map<std::string, std::string> accounts{{"token-17", "17"}, {"token-42", "42"}};
  server::MessagingServer server{[this](const std::string& token) -> std::optional<std::string> {
    auto found = accounts.find(token);
    if (found == accounts.end()) return std::nullopt;
    return found->second;
  }};
  testing_support::TestWorld world{1};
};

TEST_F(MessagingServerTest, BadFramesGetAnErrorReplyAndTheConnectionStaysUsable) {
  struct Case {
    const char* name;
    std::string frame;
    int code;
    bool hasId;
  };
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
  std::unique_ptr<Peer> peer = Open(server.url());
  ASSERT_TRUE(peer->open);
  for (const Case& c : cases) {
    const Json reply = Ask(*peer, c.frame);
    ASSERT_TRUE(reply.contains("error")) << c.name << ": " << reply.dump();
    EXPECT_EQ(reply["error"]["code"], c.code) << c.name;
    EXPECT_EQ(reply.contains("id"), c.hasId) << c.name;
  }
  const Json pong = Ask(*peer, R"({ "id": 9, "method":"ping" })");
  EXPECT_EQ(pong, (Json{{"id", 9}, {"result", Json::object()}}));
}

TEST_F(MessagingServerTest, ConnectChecksTheTokenAndSubscriptionsAreOwnChannelOnly) {
  std::unique_ptr<Peer> stranger = Open(server.url());
  const Json refused = Ask(*stranger, R"({"id": 1, "method": "connect", "params": { "token": "forged", "data": { } } })");
  EXPECT_EQ(refused["id"], 1);
  EXPECT_EQ(refused["error"]["code"], 101);

  std::unique_ptr<Peer> peer = Connected("token-17");
  EXPECT_EQ(Ask(*peer, Subscribe(2, "priv#42"))["error"]["code"], 103);
  EXPECT_TRUE(Ask(*peer, Subscribe(3, "priv#17")).contains("result"));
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
  ASSERT_TRUE(world.RunUntil([&] { return b->heard.size() == 3; }, 5.0));
  const Json push = b->heard.back();
  EXPECT_FALSE(push.contains("id"));
  EXPECT_EQ(push["result"]["channel"], "priv#42");
  EXPECT_EQ(push["result"]["data"]["info"]["user"], "17");
  EXPECT_EQ(push["result"]["data"]["data"], data);

  // The publisher hears its own channel's publications.
  Ask(*a, Publish(4, "priv#17", Json{{"input", "self"}}));
  ASSERT_TRUE(world.RunUntil([&] { return a->heard.size() == 5; }, 5.0));
  EXPECT_EQ(a->heard.back()["result"]["data"]["data"]["input"], "self");
  EXPECT_EQ(a->heard.back()["result"]["data"]["info"]["user"], "17");
}

TEST_F(MessagingServerTest, RefusedHandshakesCarryTheirStatusAndAStoppedServerDropsItsConnections) {
  std::unique_ptr<Peer> wrongPath = Open("ws://127.0.0.1:" + std::to_string(server.port()) + "/other");
  EXPECT_EQ(wrongPath->errorStatus, 404);
  server.RefuseHandshakes(403);
  EXPECT_EQ(Open(server.url())->errorStatus, 403);
  server.RefuseHandshakes(0);

  std::unique_ptr<Peer> peer = Connected("token-17");
  const int port = server.port();
  server.Stop();
  ASSERT_TRUE(world.RunUntil([&] { return peer->errorStatus >= 0; }, 5.0));
  EXPECT_EQ(peer->errorStatus, 101);
  world.In(0, [&] { EXPECT_FALSE(peer->socket->Send("{}")); });
  EXPECT_EQ(Open(server.url())->errorStatus, 0);

  server.Start();
  EXPECT_EQ(server.port(), port);
  Connected("token-42");
}

}  // namespace
