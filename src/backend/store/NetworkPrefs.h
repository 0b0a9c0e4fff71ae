#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/backend/rpc/RPCActions.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

class ClientNetworking;
class NetworkPrefsQueue;
struct NetworkPrefsState;

// Timers of the store in seconds of game time, settable so tests need not wait them out.
struct NetworkPrefsTimings {
  float resendAfter = 5.0f;        // an unanswered write is resent after this once another waits
  float heartbeatInterval = 5.0f;
  float reauthWindow = 2.0f;       // at most one re-authentication request per window
  float retryBackoff = 1.0f;       // first wait after a rejected write; doubles per rejection
  float retryBackoffMax = 30.0f;
  int maxRejections = 6;           // then the write is given up and reported on the bus
  int loadFailuresBeforePanel = 3; // failed loads in a row before the start-up reports the server down
};

// The server-synced key-value store of the player's progress. Reads answer from the cache at once;
// writes update the cache and go to the server through a durable queue, one "setProp" at a time.
class NetworkPrefs final : public engine::Component {
 public:
  using SuccessCallback = std::function<void()>;
  using FailureCallback = std::function<void()>;

  ~NetworkPrefs() override;

  static bool IsReady();
  static const std::string& accountID();
  static bool isHeathBeatActive();
  static void SetHeathBeatActive(bool active);
  static const NetworkPrefsTimings& timings();
  static void SetTimings(const NetworkPrefsTimings& timings);

  static bool HasKey(std::string_view key);
  static int GetInt(const std::string& key);
  // A missing key gets the default, written through the queue once the store has loaded.
  static int GetInt(const std::string& key, int defaultValue);
  static std::int64_t GetLong(const std::string& key);
  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  // The raw cached value, null when missing.
  static engine::Json GetValue(const std::string& key);

  static void SetInt(const std::string& key, int value);
  static void SetLong(const std::string& key, std::int64_t value);
  static void SetString(const std::string& key, const std::string& value);
  // Parallel lists. onSuccess runs once every pair is cached and durably queued; onFailure when
  // the lists do not match or the queue could not be saved on the device (the cache still holds
  // the values, but a restart would lose them).
  void SetPrefs(const std::vector<std::string>& keys, const std::vector<engine::Json>& values,
                SuccessCallback onSuccess = {}, FailureCallback onFailure = {});

  // Direct writes outside the queue, not kept on the device.
  static void SetStringManual(const std::string& key, const std::string& value, ResponseAction onSetSuccess = {},
                              ResponseErrorAction onSetFailure = {});
  static void SetIntManual(const std::string& key, int value, ResponseAction onSetSuccess = {},
                           ResponseErrorAction onSetFailure = {});
  static void SetLongManual(const std::string& key, std::int64_t value, ResponseAction onSetSuccess = {},
                            ResponseErrorAction onSetFailure = {});
  static void SetPrefsManual(const std::vector<std::string>& keys, const std::vector<engine::Json>& values,
                             ResponseAction onSuccess = {}, ResponseErrorAction onFailure = {});

  // Cache only.
  static void UpdateLocalPrefs(const std::string& key, const engine::Json& value);
  static void UpdateLocalPrefs(const std::vector<std::string>& keys, const std::vector<engine::Json>& values);
  static void SetLocalPrefValue(const std::string& key, const engine::Json& value);

  // Removes the key on the server; the cache keeps it until the next load.
  static void DeleteProp(const std::string& key);
  static void SetGlobalString(const std::string& key, const std::string& value);
  static void GetGlobalString(const std::string& defaultValue,
                              std::function<void(const std::vector<std::pair<std::string, engine::Json>>&)> callback);
  void GetOnline(const std::vector<std::string>& accountIDs,
                 std::function<void(const std::vector<std::string>&)> resultCallback);
  static void ServerCheck(ResponseAction onComplete, ResponseErrorAction onError);
  void Logout(ResponseAction onLogoutSuccess = {});
  static void ManualReauth();
  static void TryToReauth();

  // Loads the whole store with "getProps"; the version check calls it on success. Until the store
  // is ready a failed load is tried again with the writes' back-off, after a re-authentication
  // when the session was refused.
  static void LoadPrefs();
  // An account switch: forgets the cache and the old account's unsent writes.
  static void ReloadPrefs();

  // Waiting plus in-flight writes; tests and the resend panel read it.
  static int pendingWrites();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void OnGameVersionChecked();
  void OnGameConfigLoaded();
  void OnChooseOldSave();
  engine::Routine HeartbeatLoop();
  engine::Routine ReauthRoutine();

  bool registered_ = false;
  core::Subscriptions subs_;
};

}  // namespace backend
