#include "src/ui/menu/TimeInGame.h"

#include "engine/Singleton.h"
#include "engine/Time.h"
#include "src/backend/store/NetworkPrefs.h"

namespace ui {

TimeInGame* TimeInGame::Get() { return engine::Singleton<TimeInGame>::Get(); }

void TimeInGame::Awake() {
  if (!engine::Singleton<TimeInGame>::KeepFirst(*this)) return;
  nextSecond_ = engine::Time::realtimeSinceStartupAsDouble() + 1.0;
  if (backend::NetworkPrefs::IsReady()) {
    seconds_ = backend::NetworkPrefs::GetInt(kKey, 0);
    stored_ = true;
  }
}

// Whole seconds of real time, kept to their deadlines so frame lengths do not add up to drift.
void TimeInGame::Update() {
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  while (now >= nextSecond_) {
    nextSecond_ += 1.0;
    CountSecond();
  }
}

void TimeInGame::CountSecond() {
  // The seconds counted before the store was ready go on top of the stored total.
  if (!stored_ && backend::NetworkPrefs::IsReady()) {
    seconds_ = backend::NetworkPrefs::GetInt(kKey, 0) + unsaved_;
    stored_ = true;
  }
  ++seconds_;
  ++unsaved_;
  if (seconds_ % kSaveEvery == 0) SaveTime();
}

void TimeInGame::SaveTime() {
  if (!backend::NetworkPrefs::IsReady()) return;
  const int total = backend::NetworkPrefs::GetInt(kKey, 0) + unsaved_;
  backend::NetworkPrefs::SetInt(kKey, total);
  seconds_ = total;
  unsaved_ = 0;
  stored_ = true;
}

}  // namespace ui
