/*
 * Covers three areas: how version strings are parsed and ordered, how a server that demands a
 * newer game halts start-up at the update panel, and what the log file holds after concurrent
 * writes, rotation and sharing. Apart from the parsing test, every test creates its own TestWorld
 * and then enters client 0's context through a ContextScope, which has to come before the code
 * under test is called. The outdated-game test also runs a local server on a private copy of the
 * server data.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "src/backend/config/CheckVersionPanel.h"
#include "services/ShareSheet.h"
#include "src/backend/services/FileLog.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace {

// Dereferences both parse results unchecked, so each argument must be a well-formed three-part
// version. Malformed strings are tested through has_value() instead.
bool Older(const std::string& current, const std::string& minimum) {
  return *backend::CheckVersionPanel::ParseVersion(current) < *backend::CheckVersionPanel::ParseVersion(minimum);
}

TEST(CheckVersionPanelTest, ComparesPartByPart) {
  EXPECT_FALSE(Older("1.2.3", "1.2.3"));
  EXPECT_TRUE(Older("1.2.2", "1.2.3"));
  // Parts compare as numbers: 10 is above 9, although as text "1.10.0" would sort before "1.9.9".
  EXPECT_TRUE(Older("1.9.9", "1.10.0"));
  EXPECT_TRUE(Older("1.2.100", "1.3.0"));  // a part of 100 does not spill into the next
  EXPECT_FALSE(Older("1.3.0", "1.2.100"));
  // Too few parts, too many, a letter, nothing at all, an empty middle part and a sign must each
  // give an empty optional, not a partly filled version.
  for (const char* bad : {"1.2", "1.2.3.4", "1.x.3", "", "1..3", "-1.2.3"}) {
    EXPECT_FALSE(backend::CheckVersionPanel::ParseVersion(bad).has_value()) << bad;
  }
}

struct ReadyFlag {
  bool ready = false;
  void Ready() { ready = true; }
};

TEST(CheckVersionPanelTest, AnOutdatedGameStopsAtTheUpdatePanel) {
  testing_support::TempFolder documents;
  std::filesystem::copy(engine::DataAssets::Root() / "server", documents.path(),
                        std::filesystem::copy_options::recursive);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the server below is constructed on the folder.
  std::ofstream(documents.path() / "config.json") << R"({"configVersion": "7", "expeditionConfigVersion": "1",
    "minGameVersion": "999.0.0", "tcpOnVersion": "99.0.0"})";
  server::GameServerOptions options;
  options.documentsFolder = documents.path();
  testing_support::LocalGameServer local(options);
  testing_support::TestWorld world{1};
  local.Connect(world.client(0));
  engine::ContextScope scope(world.client(0));
  ReadyFlag flag;
  // Subscribed before the scene is built, so that an event raised early in start-up cannot be
  // missed.
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Subscribe(&flag, &ReadyFlag::Ready);
  testing_support::BuildBackendScene(world.client(0));
  ASSERT_TRUE(world.RunUntil([] { return backend::CheckVersionPanel::IsDifferentVersions(); }, 120.0));
  // The mismatch is already known here. The extra time lets a wrongly continuing login show itself
  // before the two negative checks.
  world.RunFor(10.0);
  EXPECT_FALSE(flag.ready);
  EXPECT_FALSE(backend::NetworkPrefs::IsReady());
  auto* panel = engine::FindObjectOfType<backend::CheckVersionPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->canvasGroup()->alpha(), 1.0f);
  EXPECT_TRUE(panel->canvasGroup()->blocksRaycasts());
}

TEST(FileLogTest, WritesTheHeaderAndWholeEntriesFromTwoThreads) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope(world.client(0));
  auto& object = engine::GameObject::Create("Log");
  object.AddComponent<backend::FileLog>();
  // If this copy wrote as well, the file would hold 400 entries of each kind instead of 200.
  engine::GameObject::Create("Log2").AddComponent<backend::FileLog>();  // inert copy
  constexpr int kLines = 200;
  std::thread background([] {
    for (int i = 0; i < kLines; ++i) engine::Log::Error("background " + std::to_string(i));
  });
  for (int i = 0; i < kLines; ++i) engine::Log::Warning("main " + std::to_string(i));
  background.join();

  // The FileLog objects are still alive here, so entries must reach the disk without waiting for a
  // component to be destroyed.
  std::ifstream in(backend::FileLog::FilePath());
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  std::istringstream lines(content);
  std::string line;
  int headers = 0, warnings = 0, errors = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("===== SESSION START ", 0) == 0) {
      ++headers;
      continue;
    }
    if (line.empty()) continue;
    // "yyyy-MM-dd HH:mm:ss.fff [Level] message", then an empty line.
    ASSERT_GE(line.size(), 24u) << line;
    // The timestamp takes 23 characters, indices 0 to 22, so the rest starts with the space before
    // the level. The size check above keeps these accesses in range.
    EXPECT_EQ(line[4], '-');
    EXPECT_EQ(line[19], '.');
    const std::string rest = line.substr(23);
    if (rest.rfind(" [Warning] main ", 0) == 0) ++warnings;
    else if (rest.rfind(" [Error] background ", 0) == 0) ++errors;
    else ADD_FAILURE() << "torn or unknown entry: " << line;
    std::string blank;
    ASSERT_TRUE(std::getline(lines, blank));
    EXPECT_TRUE(blank.empty()) << blank;
  }
  EXPECT_EQ(headers, 1);
  EXPECT_EQ(warnings, kLines);
  EXPECT_EQ(errors, kLines);
}

TEST(FileLogTest, RotatesPastTheSizeLimit) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope(world.client(0));
  backend::FileLog::SetMaxBytes(2000);
  // The payload alone is 4190 characters (100 x 40, plus 190 digits), over twice the limit, so at
  // least one rotation must happen.
  for (int i = 0; i < 100; ++i) backend::FileLog::WriteLine(std::string(40, 'x') + std::to_string(i));
  const auto folder = backend::FileLog::FilePath().parent_path();
  EXPECT_TRUE(std::filesystem::exists(folder / "log.old.txt"));
  EXPECT_LE(std::filesystem::file_size(backend::FileLog::FilePath()), 2000u);
}

}  // namespace

TEST(FileLogTest, ShareLogsAttachesTheFileForSupport) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope(world.client(0));
  backend::FileLog::SetSupportEmail("help@example.test");
  backend::FileLog::ShareLogs();
  const auto& shared = services::ShareSheet::Get().shared();
  ASSERT_EQ(shared.size(), 1u);
  // The file, type and recipient are compared whole, the subject and body only by prefix, because
  // an ID follows there.
  EXPECT_EQ(shared[0].file, backend::FileLog::FilePath());
  EXPECT_EQ(shared[0].mimeType, "text/plain");
  EXPECT_EQ(shared[0].subject.rfind("From_Player_with_id: ", 0), 0u);
  EXPECT_EQ(shared[0].body.rfind("Logs attached.\nAccountID: ", 0), 0u);
  EXPECT_EQ(shared[0].recipient, "help@example.test");
}
