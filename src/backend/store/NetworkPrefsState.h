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
  // The start-up's load of the store: failures in a row, the retry waiting out its back-off, and
  // whether a re-authentication success sends it at once.
  int loadFailures = 0;
  engine::Coroutine loadRetry;
  bool loadAfterReauth = false;
  std::unique_ptr<NetworkPrefsQueue> networkPrefsQueue;
  bool isHeathBeatActive = true;
  std::string accountID;
  std::vector<std::string> reauthActionsIDs;
  NetworkPrefsTimings timings;
};

}  // namespace backend
