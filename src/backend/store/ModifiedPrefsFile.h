#pragma once
#include <filesystem>
#include <string>

#include "engine/Json.h"

namespace backend {

// The store's unconfirmed writes as the device keeps them across restarts: one JSON line per write,
// {"account": ..., "key": ..., "value": ...}, in <dataFolder>/modified-prefs.jsonl, replaced
// atomically on every save. Each line is read on its own, so damage loses only the lines it
// touches; whatever is set aside is logged as an error. Anything but a file in the file's place
// (a folder) is moved aside as <name>.corrupt.
class ModifiedPrefsFile {
 public:
  // In the current context's data folder.
  ModifiedPrefsFile();

  // The writes of earlier runs by the account they were made for: account id to an object of key
  // to value in queue order. Lines naming no account (older builds) are under the empty id. On a
  // device an older build used, the first load moves the queue it kept in the device settings
  // ("ModifiedPrefsData") into the file, under the empty id.
  engine::Json Load();
  // Replaces the kept writes, given as Load returns them; false when they did not reach the device.
  bool Save(const engine::Json& writesByAccount);

  const std::filesystem::path& path() const { return path_; }

 private:
  void DiscardCutShortSave() const;
  // Whether something was set aside.
  bool ReadLines(engine::Json& writesByAccount) const;
  void TakeSettingsQueue(engine::Json& writes) const;

  std::filesystem::path path_;
  std::string lastError_;
};

}  // namespace backend
