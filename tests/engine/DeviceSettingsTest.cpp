/*
 * Exercises a typed key-value store that lives in memory and is kept as JSON in a folder. The
 * static DeviceSettings calls act on the context whose ContextScope is current, so a test needs a
 * live context and scope before its first call. Setters change memory, and the file follows at the
 * end of a Step, on Save or when the client is stopped. Most tests therefore set values, restart
 * the client on the same folder, and compare what is read back or what settings.json holds. Others
 * plant a file by hand first and check what is loaded, logged or moved aside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Binary mode keeps the bytes as they are on disk, so the text can be compared exactly. A file
// that can't be opened reads as no text at all, the same as an empty one, which is why tests ask
// for existence separately.
std::string ReadSettingsText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content. The stream is a temporary, so it is flushed and closed when the
// statement ends and the next line already sees the finished file.
void WriteSettingsText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// One device folder; Start() makes a client on it, Restart() destroys that client and makes another,
// as quitting and launching the game would.
class DeviceSettingsTest : public ::testing::Test {
 protected:
  void Start() {
    context_ = std::make_unique<Context>(ContextOptions{.name = "settings", .dataFolder = folder_.path(), .deviceId = {}});
    // Makes the new context the one that the static DeviceSettings calls reach. It holds on to the
    // context, so the context has to be made first.
    scope_ = std::make_unique<ContextScope>(*context_);
  }
  void Restart() {
    Stop();
    Start();
  }
  // Tears down in the reverse order of Start, so the scope never outlives its context. Resetting
  // an empty pointer does nothing, so a test may call Stop itself and TearDown may call it again.
  void Stop() {
    scope_.reset();
    context_.reset();
  }
  void TearDown() override { Stop(); }

  std::filesystem::path file() const { return folder_.path() / "settings.json"; }
  Json FileJson() const { return Json::parse(ReadSettingsText(file())); }

  // Declared before the client pointers, so it is destroyed after them: the folder is still there
  // when a client writes its last changes.
  testing_support::TempFolder folder_{"settings-test"};
  std::unique_ptr<Context> context_;
  std::unique_ptr<ContextScope> scope_;
};

// Collects error and warning texts while it lives.
class SettingsLogCapture {
 public:
  SettingsLogCapture() {
    id_ = Log::AddListener([this](const LogMessage& m) {
      // Plain log lines are dropped, so tests can count messages exactly. The text is copied
      // because the vector is read long after the callback has returned.
      if (m.type != LogType::Log) texts_.push_back(std::string(m.message));
    });
  }
  ~SettingsLogCapture() { Log::RemoveListener(id_); }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
  std::uint64_t id_;
};

}  // namespace

TEST_F(DeviceSettingsTest, EveryTypeSurvivesARestart) {
  Start();
  const std::string oddKey = "ключ with \"quotes\", \\slashes\\ and \n newline";
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so a minus
  // sign in front of it would apply to a wider type.
  DeviceSettings::SetInt("Level", -2147483647 - 1);
  DeviceSettings::SetInt("Gold", 2147483647);
  DeviceSettings::SetFloat("Volume", 0.1f);
  DeviceSettings::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
  // JSON has no number for infinity or NaN, so these two only survive if the store writes them in
  // another form, such as the text "-Infinity" that a later test loads.
  DeviceSettings::SetFloat("Huge", std::numeric_limits<float>::infinity());
  DeviceSettings::SetFloat("Broken", std::numeric_limits<float>::quiet_NaN());
  DeviceSettings::SetString("Name", "Ærø 🐉 \"hero\"");
  DeviceSettings::SetString(oddKey, "");
  DeviceSettings::SetString("", "empty key");
  Restart();

  EXPECT_EQ(DeviceSettings::GetInt("Level"), -2147483647 - 1);
  EXPECT_EQ(DeviceSettings::GetInt("Gold"), 2147483647);
  EXPECT_EQ(DeviceSettings::GetFloat("Volume"), 0.1f);
  EXPECT_EQ(DeviceSettings::GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(DeviceSettings::GetFloat("Huge"), std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, so an equality check would fail even on a correct value.
  EXPECT_TRUE(std::isnan(DeviceSettings::GetFloat("Broken")));
  EXPECT_EQ(DeviceSettings::GetString("Name"), "Ærø 🐉 \"hero\"");
  EXPECT_TRUE(DeviceSettings::HasKey(oddKey));
  // The fallback differs from the stored text, so a lost key could not pass for a stored blank
  // one.
  EXPECT_EQ(DeviceSettings::GetString(oddKey, "default"), "");
  EXPECT_EQ(DeviceSettings::GetString(""), "empty key");
}

TEST_F(DeviceSettingsTest, ValuesAreTyped) {
  Start();
  DeviceSettings::SetInt("count", 3);
  DeviceSettings::SetFloat("ratio", 2.0f);
  DeviceSettings::SetString("name", "7");
  // A getter gives its fallback when the key holds another type. Nothing is converted: the int 3
  // is not read as 3.0f, nor the text "7" as 7.
  EXPECT_EQ(DeviceSettings::GetFloat("count", -1.0f), -1.0f);
  EXPECT_EQ(DeviceSettings::GetString("count", "none"), "none");
  EXPECT_EQ(DeviceSettings::GetInt("ratio", -1), -1);
  EXPECT_EQ(DeviceSettings::GetInt("name", -1), -1);
  EXPECT_EQ(DeviceSettings::GetInt("missing", 12), 12);
  EXPECT_FALSE(DeviceSettings::HasKey("missing"));
  EXPECT_EQ(DeviceSettings::FindString("name"), "7");
  // FindString returns an optional, so a wrong type or a missing key gives nullopt while a stored
  // blank text is still a value.
  EXPECT_EQ(DeviceSettings::FindString("count"), std::nullopt);
  EXPECT_EQ(DeviceSettings::FindString("missing"), std::nullopt);
  DeviceSettings::SetString("blank", "");
  EXPECT_EQ(DeviceSettings::FindString("blank"), "");

  // Setting another type replaces the value; a float that is a whole number stays a float on disk.
  DeviceSettings::SetString("count", "three");
  EXPECT_EQ(DeviceSettings::GetInt("count", -1), -1);
  EXPECT_EQ(DeviceSettings::GetString("count"), "three");
  Restart();
  // Holds only if the file records the type beside the number; a bare 2 could come back as an int,
  // and GetFloat would then give its fallback.
  EXPECT_EQ(DeviceSettings::GetFloat("ratio"), 2.0f);
  EXPECT_EQ(DeviceSettings::GetString("count"), "three");
}

TEST_F(DeviceSettingsTest, WrittenAtTheEndOfAFrameThatChangedSomething) {
  Start();
  DeviceSettings::SetInt("a", 1);
  // Setting a value touches memory only. The file first appears when Step ends the frame.
  EXPECT_FALSE(std::filesystem::exists(file()));
  context_->Step(0.016f);
  EXPECT_EQ(FileJson(), Json::parse(R"({"a": {"int": 1}})"));

  // Nothing changed: the file is left alone (a file we replace by hand stays as it is).
  WriteSettingsText(file(), R"({"a": {"int": 5}})");
  // The store still holds 1, so this set is no change and must not cause a write. If it did, the 5
  // planted in the file would turn back into 1.
  DeviceSettings::SetInt("a", 1);
  context_->Step(0.016f);
  EXPECT_EQ(FileJson()["a"]["int"], 5);

  DeviceSettings::SetInt("b", 2);
  // Save writes at once, without waiting for a Step. The check for the .tmp file below shows that
  // the temporary copy is gone once a write succeeds.
  DeviceSettings::Save();
  EXPECT_EQ(FileJson()["b"]["int"], 2);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "settings.json.tmp"));
}

TEST_F(DeviceSettingsTest, FileKeepsTheOrderKeysWereFirstSet) {
  Start();
  for (const char* key : {"zeta", "alpha", "mid"}) DeviceSettings::SetInt(key, 1);
  // Setting a key again changes its value but not its place, so zeta stays first.
  DeviceSettings::SetInt("zeta", 2);
  DeviceSettings::Save();
  std::vector<std::string> keys;
  // Kept in a named variable because items() refers to the object it is called on; looping over a
  // temporary would leave that reference dangling.
  const Json saved = FileJson();
  for (const auto& [key, value] : saved.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST_F(DeviceSettingsTest, DeleteKeyAndDeleteAllPersist) {
  Start();
  DeviceSettings::SetInt("keep", 1);
  DeviceSettings::SetInt("drop", 2);
  DeviceSettings::DeleteKey("drop");
  // Deleting a key that does not exist is accepted and leaves the others alone.
  DeviceSettings::DeleteKey("never set");
  EXPECT_FALSE(DeviceSettings::HasKey("drop"));
  Restart();
  EXPECT_TRUE(DeviceSettings::HasKey("keep"));
  EXPECT_FALSE(DeviceSettings::HasKey("drop"));

  DeviceSettings::DeleteAll();
  EXPECT_FALSE(DeviceSettings::HasKey("keep"));
  Restart();
  EXPECT_FALSE(DeviceSettings::HasKey("keep"));
  // Deleting everything leaves a file with an empty object rather than no file, and the restart
  // reads that as an empty store.
  EXPECT_EQ(FileJson(), Json::object());
}

// Damage to the file as a whole discards all of it: the text moves to settings.json.corrupt, one
// message names the file and the reason, and the client carries on with no values. An entry that
// is not an object, like the 5 under "a", counts as such damage.
TEST_F(DeviceSettingsTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\"a\": {\"int\": 1}", "is not valid JSON"},
      {"", "is not valid JSON"},
      {"[1, 2]", "does not hold an object"},
      {R"({"a": 5})", "is not an object naming its type"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    // An older set-aside file is already in the way, so the move has to replace it.
    WriteSettingsText(folder_.path() / "settings.json.corrupt", "an older damaged file");
    WriteSettingsText(file(), text);
    // Listening starts before the client does, so a message logged while loading can't be missed.
    SettingsLogCapture log;
    Start();
    EXPECT_EQ(DeviceSettings::GetInt("a", -1), -1);
    // An ASSERT, because the next lines index the first text.
    ASSERT_EQ(log.texts().size(), 1u);
    EXPECT_NE(log.texts()[0].find(file().string()), std::string::npos) << log.texts()[0];
    EXPECT_NE(log.texts()[0].find(reason), std::string::npos) << log.texts()[0];
    EXPECT_EQ(ReadSettingsText(folder_.path() / "settings.json.corrupt"), text);
    EXPECT_FALSE(std::filesystem::exists(file()));

    DeviceSettings::SetInt("fresh", 1);
    Restart();
    EXPECT_EQ(DeviceSettings::GetInt("fresh"), 1);
    // Ends this client before the next round plants its damaged file, so it can't write over that
    // file.
    Stop();
  }
}

// Entries that are objects but hold something unusable are dropped one by one, and the good ones
// beside them still load. Here 4294967296 is 2^32 and too large for an int, and "twoTypes" names
// two types at once. The file is not set aside.
TEST_F(DeviceSettingsTest, UnknownValueTypesAreSkipped) {
  WriteSettingsText(file(), R"({
    "good": {"int": 4},
    "bool": {"bool": true},
    "twoTypes": {"int": 1, "float": 2.0},
    "tooBig": {"int": 4294967296},
    "mistyped": {"string": 3},
    "ratio": {"float": 0.5},
    "inf": {"float": "-Infinity"},
    "badFloat": {"float": "lots"}
  })");
  SettingsLogCapture log;
  Start();
  EXPECT_EQ(DeviceSettings::GetInt("good"), 4);
  EXPECT_EQ(DeviceSettings::GetFloat("ratio"), 0.5f);
  EXPECT_EQ(DeviceSettings::GetFloat("inf"), -std::numeric_limits<float>::infinity());
  for (const char* key : {"bool", "twoTypes", "tooBig", "mistyped", "badFloat"}) {
    EXPECT_FALSE(DeviceSettings::HasKey(key)) << key;
  }
  // One message for each of the five dropped keys, the first of them for "bool", the first bad
  // entry in the file.
  ASSERT_EQ(log.texts().size(), 5u);
  EXPECT_NE(log.texts()[0].find("\"bool\""), std::string::npos) << log.texts()[0];
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "settings.json.corrupt"));
}

TEST_F(DeviceSettingsTest, FailedWriteIsLoggedOnceAndRetried) {
  Start();
  // A directory where the temporary file must go makes every write fail, even for root.
  std::filesystem::create_directory(folder_.path() / "settings.json.tmp");
  SettingsLogCapture log;
  DeviceSettings::SetString("progress", "kept");
  DeviceSettings::Save();
  // Save and both Steps try to write and fail, yet only the first failure is logged; otherwise a
  // lasting fault would add a message every frame.
  context_->Step(0.016f);
  context_->Step(0.016f);
  EXPECT_EQ(log.texts().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(DeviceSettings::GetString("progress"), "kept");

  std::filesystem::remove(folder_.path() / "settings.json.tmp");
  // The change was still pending after the failures, so this Step writes it with no new Set call.
  context_->Step(0.016f);
  EXPECT_EQ(FileJson()["progress"]["string"], "kept");
}

TEST_F(DeviceSettingsTest, InvalidUtf8IsStoredReplaced) {
  Start();
  // The literal is split because a hex escape takes every hex digit that follows, and "b" is one.
  // In memory the bytes stay as given; only the trip through the file turns the invalid byte into
  // U+FFFD, the bytes EF BF BD.
  DeviceSettings::SetString("raw", std::string("a\xff" "b"));
  EXPECT_EQ(DeviceSettings::GetString("raw"), std::string("a\xff" "b"));
  Restart();
  EXPECT_EQ(DeviceSettings::GetString("raw"), "a\xEF\xBF\xBD" "b");
}

// Both contexts are alive together, and the current scope alone decides whose settings the static
// calls see. Each scope sits in its own block so that it ends before the next begins.
TEST(DeviceSettingsIsolationTest, ContextsWithTheirOwnFoldersDoNotShare) {
  testing_support::TempFolder folder("settings-isolation");
  Context first(ContextOptions{.name = "one", .dataFolder = folder.path() / "one", .deviceId = {}});
  Context second(ContextOptions{.name = "two", .dataFolder = folder.path() / "two", .deviceId = {}});
  {
    ContextScope scope(first);
    DeviceSettings::SetInt("who", 1);
  }
  {
    ContextScope scope(second);
    EXPECT_FALSE(DeviceSettings::HasKey("who"));
    DeviceSettings::SetInt("who", 2);
  }
  ContextScope scope(first);
  EXPECT_EQ(DeviceSettings::GetInt("who"), 1);
  DeviceSettings::Save();
  EXPECT_EQ(Json::parse(ReadSettingsText(folder.path() / "one" / "settings.json"))["who"]["int"], 1);
}
