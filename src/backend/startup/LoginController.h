#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/backend/rpc/RPCActions.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

class ClientNetworking;

// Logs the device into the game server and holds the session and the process's one JSON-RPC
// client. Its state is per client process, so a login component of a later scene continues it.
class LoginController final : public engine::Component {
 public:
  ~LoginController() override;

  static const std::string& session();
  static void SetSession(std::string session);
  // The process's JSON-RPC client; null before the first login component started.
  static ClientNetworking* client();
  static ClientNetworking* GetClientNetworking() { return client(); }
  static const std::string& GetDeviceID();
  static bool isAuthComplete();
  static void SetNotAuth();
  // Seconds before an unanswered login publishes ServerDownEvent (settable for tests).
  static void SetServerDownWait(float seconds);

  void AuthByDeviveID();
  void AuthByPlatformID(const std::string& ID);
  void AuthClient(const std::string& authMethodName, const std::vector<engine::Json>& parameters);

  void LinkGooglePlayID(const std::string& platformID, ResponseAction onSuccess, ResponseErrorAction onFailure);
  void RelinkGooglePlayID(const std::string& platformID, ResponseAction onSuccess, ResponseErrorAction onFailure);
  void LinkAppleID(const std::string& platformID, ResponseAction onSuccess, ResponseErrorAction onFailure);
  void RelinkAppleID(const std::string& platformID, ResponseAction onSuccess, ResponseErrorAction onFailure);

  void OnUserLoginSucceeded();
  void OnUserLoginFailed();

  // Set with the scene, before the component awakes.
  void SetUrls(std::string url, std::string urlTest, bool isTest);
  // The login uses the test game server, and the messaging channel its test server.
  bool isTest() const { return isTest_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ChooseLogin();
  void OnLoginReply(const engine::Json& result);
  void OnLoginError(int code, const engine::Json& reply);
  // Another login after a back-off that grows with each failure in a row; one waits at a time.
  void RetryLogin();
  void OnTryDataServerReconnect();
  void OnChooseOldSave();
  void OnNetPrefsReady();
  void Link(const char* method, const std::string& platformID, ResponseAction onSuccess,
            ResponseErrorAction onFailure);
  void StopServerDownTimer();
  void StopMenuTimer();
  // An already logged-in client checks the server, then the announcement and the menu timer run.
  void CheckServer();
  engine::Routine ServerDownTimer(float seconds);
  engine::Routine LoginRetry(float seconds);
  engine::Routine MenuTimer();
  engine::Routine LoginAfterSceneStart();
  engine::Routine ShortAnnouncement();

  std::string url_;
  std::string urlTest_;
  bool isTest_ = false;
  engine::Coroutine menuTimer_;
  engine::Coroutine serverDownTimer_;
  engine::Coroutine loginRetry_;
  int loginFailures_ = 0;
  // An account switch reloads the loading scene while this component lives on with the kept
  // store: the next scene load logs in again, to the account switched to.
  bool loginOnSceneLoad_ = false;
  std::uint64_t sceneLoaded_ = 0;
  core::Subscriptions subs_;
  core::Subscriptions whileEnabled_;
};

}  // namespace backend
