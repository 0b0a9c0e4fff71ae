#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Ref.h"
#include "src/backend/account/LinkRequestWatch.h"
#include "src/core/events/Subscriptions.h"

namespace backend {

class LinkAppleWindow;

// The loading scene's platform link attempt. At the store's first load on an unlinked device it
// signs in to the platform quietly and asks the server to link; when the platform account already
// owns another game account, it switches to that account and restarts from build index 0.
class LinkPlatformController final : public engine::Component {
 public:
  static constexpr const char* googlePlayIDKey = "GooglePlayID";
  static constexpr const char* platformIDKey = "PlatformID";
  static constexpr const char* appleIDKey = "AppleID";
  static constexpr const char* appleGuestKey = "AppleGuest";

  // The device-local "GooglePlayID" exists.
  static bool IsLinked();
  // The phone maker's account id; always empty, as this build has no sign-in with that maker.
  static const std::string& appleID();

  // Seconds a link step may go unanswered before the connection-problem panel shows.
  void set_answerWait(float seconds) { watch_.answerWait = seconds; }

  void TryLinkWithPlatform();
  // Publishes LoginNetPrefsReadyEvent.
  void ContinueGameLoading();
  void LinkApple();
  // The phone maker's sign-in has no service here: it does nothing.
  void ConnectToApple();
  void ContinueLikeGuest();

  void OnGoogleLinkSuccess(const engine::Json& result);
  void OnGoogleLinkFailure(int code, const engine::Json& reply);
  void OnAppleLinkSuccess(const engine::Json& result);
  void OnAppleLinkFailure(int code, const engine::Json& reply);
  void OnLogout(const engine::Json& result);
  void OnAccountRelink(const bool& success);
  void OnCloseClick();

  void Awake() override;

 private:
  void LinkWithGooglePlay();
  void OnSignedIn(bool success);
  void OnLinkReply(const char* idKey, const engine::Json& result);
  void OnLinkError(const char* idKey, int code, const engine::Json& reply);
  // Switches to the game account the platform account owns.
  void LoadProgress(std::string id);
  void SendLink(unsigned request);
  void SendPlatformID(unsigned request);
  void SendLogout(unsigned request);
  void OnPlatformIDWritten(const engine::Json& result);
  void OnPlatformIDFailed(int code, const engine::Json& reply);

  LinkRequestWatch watch_{*this};
  std::string platformId_;
  bool subscribed_ = false;
  engine::Ref<LinkAppleWindow> linkAppleWindow_;
  core::Subscriptions subs_;
};

}  // namespace backend
