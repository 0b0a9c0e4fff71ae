/*
 * Checks over a simulated room that a member's console command has its effect on the master only
 * when both clients allow it. Both clients share one process, so consoles, settings and the log
 * listener are each used inside a ContextScope for their client. Receipts are counted from the log
 * lines heard in client 0's context.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "tests/support/RoomFixture.h"

namespace {

using devtools::ConsolePanelController;

// Two players in a room, each with a console; a member's room command goes to the master and acts
// only where both developer settings are on.
class ConsoleRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Gather("console", {}, 2);
    // The listener and Settings both take client 0 to be the master, so setup stops if it is not.
    ASSERT_TRUE(f.RunUntil([&] { return f.client(0).isMasterClient(); }));
    for (int i = 0; i < 2; ++i) {
      engine::ContextScope scope(f.ctx(i));
      consoles[i] = &engine::GameObject::Create("Console").AddComponent<ConsolePanelController>();
    }
    engine::ContextScope scope(f.ctx(0));
    listener = engine::Log::AddListener([this](const engine::LogMessage& line) {
      if (line.message.find("random pack") != std::string::npos) ++masterReceipts;
    });
  }
  // The listener captures this, so it must be removed before the fixture is gone, in the context
  // that added it.
  void TearDown() override {
    engine::ContextScope scope(f.ctx(0));
    engine::Log::RemoveListener(listener);
  }
  void Settings(bool master, bool member) {
    { engine::ContextScope scope(f.ctx(0)); devtools::DeveloperSetting::SetOn(master); }
    { engine::ContextScope scope(f.ctx(1)); devtools::DeveloperSetting::SetOn(member); }
  }
  void MemberTypes(const std::string& line) {
    engine::ContextScope scope(f.ctx(1));
    consoles[1]->set_consolInput(line);
    consoles[1]->FindTheCommand();
  }

  testing_support::RoomFixture f{2};
  ConsolePanelController* consoles[2] = {};
  std::uint64_t listener = 0;
  int masterReceipts = 0;
};

TEST_F(ConsoleRoom, AMembersRoomCommandReachesTheMasterOnlyWithBothSettingsOn) {
  struct Row {
    bool master, member;
    int receipts;
  };
  for (const Row row : {Row{true, false, 0}, Row{false, true, 0}, Row{true, true, 1}}) {
    masterReceipts = 0;
    Settings(row.master, row.member);
    MemberTypes("spawnrandompack");
    // Gives the command time to cross the room; in the refused rows the same wait shows that
    // nothing arrives.
    f.world.RunFor(0.5);
    EXPECT_EQ(masterReceipts, row.receipts) << "master " << row.master << ", member " << row.member;
    engine::ContextScope scope(f.ctx(1));
    // The member's console echoes the line in all three rows, whether or not it takes effect.
    EXPECT_TRUE(consoles[1]->output().ends_with("spawnrandompack\n"));
  }
}

}  // namespace
