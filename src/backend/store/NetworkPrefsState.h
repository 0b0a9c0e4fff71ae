#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Ref.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsQueue.h"

namespace backend {

// The store's process-wide state, one per client context.
struct NetworkPrefsState {
  engine::Json prefs = engine::Json::object();
  bool isReady = false;
  bool heartbeatRunning = false;
  engine::Coroutine reauthCoroutine;
  std::unique_ptr<NetworkPrefsQueue> networkPrefsQueue;
  bool isHeathBeatActive = true;
  std::string accountID;
  std::vector<std::string> reauthActionsIDs;
  NetworkPrefsTimings timings;
};

}  // namespace backend
