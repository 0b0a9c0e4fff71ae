#pragma once
#include "engine/Component.h"

namespace ui {

// Counts the seconds the application runs into the synced "TimeInGame" total. The store is only
// ever raised by the seconds counted since the last write, so a total that another writer (the
// last launch's time added at login) raised meanwhile is kept, and nothing is counted twice.
class TimeInGame final : public engine::Component {
 public:
  static constexpr const char* kKey = "TimeInGame";
  static constexpr int kSaveEvery = 10;

  static TimeInGame* Get();

  void Awake() override;
  void Update() override;

  int GetTime() const { return seconds_; }
  // Adds the unsaved seconds to the stored total once the store is ready; otherwise nothing.
  void SaveTime();
  // Counted, not yet in the store: what the quit keeps on the device for the next login.
  int unsavedSeconds() const { return unsaved_; }

 private:
  void CountSecond();

  int seconds_ = 0;
  int unsaved_ = 0;
  bool stored_ = false;  // seconds_ includes the stored total
  double nextSecond_ = 0;
};

}  // namespace ui
