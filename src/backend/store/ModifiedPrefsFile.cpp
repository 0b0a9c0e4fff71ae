#include "src/backend/store/ModifiedPrefsFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "src/backend/rpc/RpcText.h"
#include "src/backend/store/SalvagedMembers.h"

namespace backend {
namespace {

// Where older builds kept the queue: one device setting holding the writes as a JSON object text.
constexpr const char* kSettingsQueue = "ModifiedPrefsData";

// Set-aside text as it goes into the log: quoted, escaped and clipped.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kShown = 1000;
  std::string shown = WriteRpcText(engine::Json(std::string(text.substr(0, kShown))));
  if (text.size() > kShown) {
    shown += " (the first " + std::to_string(kShown) + " of " + std::to_string(text.size()) + " bytes)";
  }
  return shown;
}

// Why a line is no write; empty when it is one, which then goes into its account's writes.
std::string ReadEntry(std::string_view line, engine::Json& writesByAccount) {
  const engine::Json entry = engine::Json::parse(line, nullptr, false);
  if (entry.is_discarded()) return "is not JSON";
  if (!entry.is_object()) return "is not an object";
  const auto key = entry.find("key");
  if (key == entry.end() || !key->is_string()) return "has no text \"key\"";
  const auto value = entry.find("value");
  if (value == entry.end()) return "has no \"value\"";
  const auto account = entry.find("account");
  if (account != entry.end() && !account->is_string()) return "has an \"account\" that is no text";
  const std::string owner = account == entry.end() ? std::string() : account->get<std::string>();
  writesByAccount[owner][key->get<std::string>()] = *value;
  return {};
}

// The bytes of a file; none when it cannot be read. A read error throws from the stream's buffer,
// which the iterators do not catch.
std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  try {
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Something other than a file in the file's place (a folder) is moved aside, so saves can write
// the file again.
void SetAsideNonFile(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += ".corrupt";
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  engine::Log::Error("ModifiedPrefsFile: " + path.string() + " is not a file; " +
                     (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside.string()) +
                     " and starting without it");
}

bool IsNonFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec);
}

}  // namespace

ModifiedPrefsFile::ModifiedPrefsFile() : path_(engine::Current().options().dataFolder / "modified-prefs.jsonl") {}

engine::Json ModifiedPrefsFile::Load() {
  DiscardCutShortSave();
  engine::Json writesByAccount = engine::Json::object();
  const bool setAside = ReadLines(writesByAccount);
  const bool inSettings = engine::DeviceSettings::HasKey(kSettingsQueue);
  if (inSettings) {
    engine::Json unowned = writesByAccount.value("", engine::Json::object());
    TakeSettingsQueue(unowned);
    if (!unowned.empty()) writesByAccount[""] = std::move(unowned);
  }
  if (!setAside && !inSettings) return writesByAccount;
  // The settings' copy goes only once the file holds its writes, so a failed save loses none.
  if (Save(writesByAccount) && inSettings) engine::DeviceSettings::DeleteKey(kSettingsQueue);
  return writesByAccount;
}

bool ModifiedPrefsFile::Save(const engine::Json& writesByAccount) {
  std::string text;
  for (const auto& [account, writes] : writesByAccount.items()) {
    for (const auto& [key, value] : writes.items()) {
      engine::Json entry = engine::Json::object();
      if (!account.empty()) entry["account"] = account;
      entry["key"] = key;
      entry["value"] = value;
      text += WriteRpcText(entry);
      text += '\n';
    }
  }
  std::string error;
  if (engine::Device::WriteFileAtomically(path_, text, error)) {
    lastError_.clear();
    return true;
  }
  if (error != lastError_) {
    // Logged once per distinct failure; the queue keeps the writes and its next save retries.
    engine::Log::Error("ModifiedPrefsFile: cannot save " + path_.string() + ": " + error);
    lastError_ = std::move(error);
  }
  return false;
}

// A temporary file still there is a save that never replaced the file: the writes it held were
// never reported kept, and what it holds may be cut anywhere.
void ModifiedPrefsFile::DiscardCutShortSave() const {
  const std::filesystem::path temporary = engine::Device::TemporaryFileOf(path_);
  std::error_code ec;
  if (!std::filesystem::exists(temporary, ec)) return;
  if (IsNonFile(temporary)) {
    SetAsideNonFile(temporary);
    return;
  }
  const std::string text = ReadBytes(temporary).value_or(std::string());
  std::filesystem::remove(temporary, ec);
  engine::Log::Error("ModifiedPrefsFile: " + temporary.string() + " is left from a save cut short; " +
                     (ec ? "could not remove it (" + ec.message() + ")" : "removed it") + " and set aside " +
                     Excerpt(text));
}

bool ModifiedPrefsFile::ReadLines(engine::Json& writesByAccount) const {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return false;
  if (IsNonFile(path_)) {
    SetAsideNonFile(path_);
    return true;
  }
  const std::optional<std::string> bytes = ReadBytes(path_);
  if (!bytes) {
    engine::Log::Error("ModifiedPrefsFile: " + path_.string() + " cannot be read; starting with no unconfirmed writes");
    return false;
  }
  const std::string& text = *bytes;
  bool setAside = false;
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.empty()) continue;
    const std::string why = ReadEntry(line, writesByAccount);
    if (why.empty()) continue;
    setAside = true;
    engine::Log::Error("ModifiedPrefsFile: " + path_.string() + " line " + std::to_string(lineNumber) + " " + why +
                       "; set aside " + Excerpt(line));
  }
  return setAside;
}

// The settings' queue wins where both hold a key: it can only be newer when an older build ran
// after this one.
void ModifiedPrefsFile::TakeSettingsQueue(engine::Json& writes) const {
  const std::optional<std::string> text = engine::DeviceSettings::FindString(kSettingsQueue);
  if (!text) {
    engine::Log::Error(std::string("ModifiedPrefsFile: the device setting ") + kSettingsQueue +
                       " holds a number, not the text of the unconfirmed writes; set aside and deleted");
    return;
  }
  if (text->empty()) return;
  const SalvagedMembers old = SalvagedMembers::Read(*text);
  for (const auto& [key, value] : old.members.items()) writes[key] = value;
  if (!old.damage.empty()) {
    engine::Log::Error(std::string("ModifiedPrefsFile: the device setting ") + kSettingsQueue + " is damaged (" +
                       old.damage + "); kept the " + std::to_string(old.members.size()) +
                       " writes before the damage and set aside the rest of " + Excerpt(*text));
  }
  if (!old.members.empty()) {
    engine::Log::Info("ModifiedPrefsFile: moved " + std::to_string(old.members.size()) +
                      " unconfirmed writes from the device setting " + kSettingsQueue + " into " + path_.string());
  }
}

}  // namespace backend
