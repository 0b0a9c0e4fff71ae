#pragma once
#include <filesystem>
#include <string>

#include "engine/Json.h"

namespace backend {

// The store's unconfirmed writes as the device keeps them across restarts: one JSON line per write,
// {"key": ..., "value": ...}, in <dataFolder>/modified-prefs.jsonl, replaced atomically on every
// save. Each line is read on its own, so damage loses only the lines it touches; whatever is set
// aside is logged as an error.
class ModifiedPrefsFile {
 public:
  // In the current context's data folder.
  ModifiedPrefsFile();

  // The writes of earlier runs, key to value in queue order. On a device an older build used, the
  // first load moves the queue it kept in the device settings ("ModifiedPrefsData") into the file.
  engine::Json Load();
  // Replaces the kept writes; false when they did not reach the device.
  bool Save(const engine::Json& writes);

  const std::filesystem::path& path() const { return path_; }

 private:
  void DiscardCutShortSave() const;
  // Whether a line was set aside.
  bool ReadLines(engine::Json& writes) const;
  void TakeSettingsQueue(engine::Json& writes) const;

  std::filesystem::path path_;
  std::string lastError_;
};

}  // namespace backend
