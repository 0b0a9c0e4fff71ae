/*
 * Checks the device description of a context: its persistent identifier, the machine facts it
 * reports, and the file writing helper. The identifier tests share one folder and make a
 * short-lived context for each simulated launch, so what carries over does so through the
 * device-id file. The other tests compare reported facts with the system, override them through
 * setters, or change the time zone of the process. Device::Get() needs a current ContextScope,
 * while context.device() reaches the same object directly.
 */
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Context.h"
#include "engine/Device.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Reads raw bytes, so the line end that follows the stored id stays visible to the comparison.
std::string ReadDeviceFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Accepts exactly 32 characters from 0-9 and a-f. Uppercase digits fail, as do dashes or a line
// end.
bool IsLowercaseHex32(const std::string& id) {
  if (id.size() != 32) return false;
  for (const char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

class DeviceTest : public ::testing::Test {
 protected:
  // Each call stands for one launch: the context is gone when it returns, and the id is handed
  // back by value so it outlives the context.
  std::string IdOfANewClient(std::string deviceId = {}) {
    Context context(ContextOptions{.name = "device", .dataFolder = folder_.path(), .deviceId = std::move(deviceId)});
    ContextScope scope(context);
    return Device::Get().uniqueIdentifier();
  }
  std::filesystem::path idFile() const { return folder_.path() / "device-id"; }

  testing_support::TempFolder folder_{"device-test"};
};

}  // namespace

TEST_F(DeviceTest, IdIsMadeOnceAndKeptAcrossRestarts) {
  const std::string first = IdOfANewClient();
  EXPECT_TRUE(IsLowercaseHex32(first)) << first;
  EXPECT_EQ(ReadDeviceFile(idFile()), first + "\n");
  EXPECT_EQ(IdOfANewClient(), first);

  testing_support::TempFolder otherDevice("device-test-other");
  Context other(ContextOptions{.name = "other", .dataFolder = otherDevice.path(), .deviceId = {}});
  // A second folder stands for another device, so its id must be generated afresh and not derived
  // from something both share, such as the machine.
  EXPECT_NE(other.device().uniqueIdentifier(), first);
}

TEST_F(DeviceTest, GivenIdWinsAndLeavesTheKeptOneAlone) {
  const std::string kept = IdOfANewClient();
  EXPECT_EQ(IdOfANewClient("bot-device-7"), "bot-device-7");
  // The id given for one launch was not written to the file, so the next launch without one finds
  // the kept id again.
  EXPECT_EQ(IdOfANewClient(), kept);
}

TEST_F(DeviceTest, DamagedIdFileIsReplaced) {
  // Content counts as damaged when it is blank, has a space inside, or contains a control
  // character.
  for (const char* damaged : {"", "  \n", "two words", "bad\x01id"}) {
    SCOPED_TRACE(damaged);
    std::ofstream(idFile(), std::ios::binary) << damaged;
    const std::string id = IdOfANewClient();
    EXPECT_TRUE(IsLowercaseHex32(id)) << id;
    // A second launch gets the same id, which proves the replacement was written to the file and
    // not just held in memory.
    EXPECT_EQ(IdOfANewClient(), id);
  }
  // A hand-written id with surrounding whitespace is kept as it is meant.
  std::ofstream(idFile(), std::ios::binary) << "  legacy-ID-42\r\n";
  // Spaces and the CRLF are trimmed from both ends. The rest need not look like a generated id:
  // length, capitals and dashes are accepted as they stand.
  EXPECT_EQ(IdOfANewClient(), "legacy-ID-42");
}

TEST_F(DeviceTest, DescribesThisMachineAndCanPlayAnother) {
  Context context(ContextOptions{.name = "device", .dataFolder = folder_.path(), .deviceId = {}});
  Device& device = context.device();
  EXPECT_EQ(device.model(), "Desktop");
  // The amount depends on the machine that runs the test, so only its sign is checked.
  EXPECT_GT(device.systemMemorySize(), 0);
  EXPECT_EQ(device.graphicsMemorySize(), 1024);
  utsname info{};
  ASSERT_EQ(uname(&info), 0);
  // The expected text is built from the same uname call the system offers, as name, release and
  // machine with single spaces between them.
  EXPECT_EQ(device.operatingSystem(), std::string(info.sysname) + " " + info.release + " " + info.machine);
  EXPECT_EQ(device.systemLanguage(), "English");
  EXPECT_EQ(device.region(), "US");
  EXPECT_EQ(device.installerName(), "");

  device.set_model("Pixel 7");
  device.set_systemMemorySize(8192);
  device.set_graphicsMemorySize(2048);
  device.set_operatingSystem("Android OS 14 / API-34");
  device.set_systemLanguage("German");
  device.set_region("DE");
  device.set_installerName("com.android.vending");
  device.set_utcOffset(120);
  device.set_uniqueIdentifier("android-1");
  // From here Device::Get() returns the device of this context, so the values set above must show
  // through it.
  ContextScope scope(context);
  const Device& seen = Device::Get();
  EXPECT_EQ(seen.model(), "Pixel 7");
  EXPECT_EQ(seen.systemMemorySize(), 8192);
  EXPECT_EQ(seen.graphicsMemorySize(), 2048);
  EXPECT_EQ(seen.operatingSystem(), "Android OS 14 / API-34");
  EXPECT_EQ(seen.systemLanguage(), "German");
  EXPECT_EQ(seen.region(), "DE");
  EXPECT_EQ(seen.installerName(), "com.android.vending");
  EXPECT_EQ(seen.utcOffset(), 120);
  EXPECT_EQ(seen.uniqueIdentifier(), "android-1");
}

TEST_F(DeviceTest, UtcOffsetFollowsTheTimeZone) {
  const char* saved = std::getenv("TZ");
  // Copied because the text behind getenv may change or vanish once setenv runs. Afterwards the
  // pointer only tells whether TZ was set at all.
  const std::string previous = saved ? saved : "";
  // POSIX zone texts give the time to add to reach UTC, so the sign is reversed: "XST-5:30" lies
  // east of UTC and gives 5 * 60 + 30 = 330 minutes, and "YST+3" gives -180.
  const std::pair<const char*, int> zones[] = {{"UTC0", 0}, {"XST-5:30", 330}, {"YST+3", -180}};
  for (const auto& [zone, minutes] : zones) {
    setenv("TZ", zone, 1);
    tzset();
    Context context(ContextOptions{.name = "tz", .dataFolder = folder_.path(), .deviceId = "x"});
    EXPECT_EQ(context.device().utcOffset(), minutes) << zone;
  }
  // TZ belongs to the whole process, so later tests would run in the last zone if it stayed. An
  // unset TZ means the system's zone, which is not the same as a blank value.
  if (saved) setenv("TZ", previous.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST_F(DeviceTest, AtomicWriteReplacesWholeFilesAndReportsFailures) {
  const std::filesystem::path file = folder_.path() / "note.txt";
  std::string error;
  ASSERT_TRUE(Device::WriteFileAtomically(file, "first version, rather long", error)) << error;
  // The second text is shorter than the first, so writing over the old bytes without replacing the
  // file would leave a tail behind.
  ASSERT_TRUE(Device::WriteFileAtomically(file, "second", error)) << error;
  EXPECT_EQ(ReadDeviceFile(file), "second");
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "note.txt.tmp"));

  // The parent folder is not created on demand. The call fails, and the error text has to name the
  // path.
  EXPECT_FALSE(Device::WriteFileAtomically(folder_.path() / "no-such-folder" / "x.txt", "data", error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
  EXPECT_EQ(ReadDeviceFile(file), "second");
}
