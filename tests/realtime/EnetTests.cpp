/*
 * Runs one room scenario between real processes when ROOM_SERVER_PATH is defined; without it
 * nothing below the first include is compiled. A child process runs the server and reports its
 * port through a pipe, and two clients in the test process connect to that port. The clients then
 * go through lobby, room, events, calls, object creation and hand-over of the master role, each
 * stage waiting until the one before it is visible on the other side. The server has its own
 * clock, so the waits are bounded by real time.
 */
#include <gtest/gtest.h>

#ifdef ROOM_SERVER_PATH
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "tests/support/RoomFixture.h"

namespace {

// The room-server executable on a free loopback port, stopped with the test.
class ServerProcess {
 public:
  // Port 0 lets the server choose its port, and the parent learns it from the child's first output
  // line. If the pipe, the fork or that line fails, port_ stays 0, which the test takes as "did
  // not start".
  ServerProcess() {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(ROOM_SERVER_PATH, ROOM_SERVER_PATH, "--host", "127.0.0.1", "--port", "0", static_cast<char*>(nullptr));
      // Reached when exec fails. _exit skips the exit handlers and stdio buffers copied from the
      // parent, which exit would run and flush a second time.
      _exit(127);
    }
    // The parent's copy of the write end has to go, or fscanf would wait forever on a child that
    // died without printing.
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    unsigned port = 0;
    if (f && std::fscanf(f, "room-server listening on port %u", &port) == 1) port_ = port;
    if (f) std::fclose(f);
  }
  ~ServerProcess() {
    if (pid_ > 0) {
      // The guard matters: kill with pid -1 would signal every process this user may signal.
      // waitpid then reaps the child.
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  unsigned port() const { return port_; }

 private:
  pid_t pid_ = -1;
  unsigned port_ = 0;
};

// Steps the clients in real time, since the server runs on the wall clock.
bool RunUntil(testing_support::RoomFixture& f, const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < limit) {
    if (condition()) return true;
    f.world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

}  // namespace

TEST(Enet, RoomScenarioBetweenProcesses) {
  ServerProcess server;
  ASSERT_NE(server.port(), 0u) << "room-server did not start";
  testing_support::RoomFixture f(2);
  f.DeclareEvents({12});
  for (int i = 0; i < 2; ++i) {
    realtime::ConnectSettings s;
    s.appVersion = "1.0.0";
    s.userId = "enet" + std::to_string(i);
    s.nickName = "N" + std::to_string(i);
    s.serverAddress = "127.0.0.1:" + std::to_string(server.port());
    ASSERT_TRUE(f.client(i).ConnectUsingSettings(s));
  }
  ASSERT_TRUE(RunUntil(f, [&] { return f.client(0).insideLobby() && f.client(1).insideLobby(); }));
  realtime::RoomOptions o;
  o.maxPlayers = 3;
  o.customRoomProperties = {{"levelName", "level_3"}};
  o.customRoomPropertiesForLobby = {"levelName"};
  f.client(0).CreateRoom("level_3_ver:1.0.0_Udp", o);
  ASSERT_TRUE(RunUntil(f, [&] { return f.client(0).inRoom(); }));
  // The filter can match because levelName is among the properties shown to the lobby; a bare
  // property would not be enough to rely on here.
  f.client(1).JoinRandomRoom({}, 3, "levelName = 'level_3'");
  ASSERT_TRUE(RunUntil(f, [&] { return f.client(1).inRoom() && f.client(0).playerCount() == 2; }));

  f.client(1).SetLocalPlayerProperties({{"p3", "N1"}});
  f.client(1).RaiseEvent(12, 1.5, true, realtime::ReceiverGroup::All);
  engine::GameObject* go;
  {
    engine::ContextScope scope(f.ctx(1));
    go = f.client(1).Instantiate("Box", engine::Vector3(1, 2, 3), engine::Quaternion(1, 0, 0, 0), {engine::Vector3(2)});
    go->GetComponent<realtime::NetworkView>()->RPC("Hit", realtime::RpcTarget::Others, std::int32_t{9});
  }
  const auto id = go->GetComponent<realtime::NetworkView>()->viewID();
  ASSERT_TRUE(RunUntil(f, [&] { return f.BoxOn(0, id) && !f.BoxOn(0, id)->calls.empty(); }));
  EXPECT_EQ(f.BoxOn(0, id)->calls[0], "int 9 from 2");
  ASSERT_TRUE(RunUntil(f, [&] { return f.rec(0).Saw("Event 12 from 2") && f.rec(1).Saw("Event 12 from 2"); }));
  ASSERT_TRUE(RunUntil(f, [&] { return f.client(0).FindPlayer(2)->customProperties.size() == 1; }));
  EXPECT_GT(f.client(0).time(), 0.0);

  f.client(0).LeaveRoom();
  ASSERT_TRUE(RunUntil(f, [&] { return f.client(1).isMasterClient(); }));
  f.client(1).Disconnect();
  EXPECT_TRUE(f.rec(1).Saw("Disconnected"));
}
#endif
