/*
 * Ties the device's game account to a platform account during loading. Sign-in yields an ID, the
 * server is asked to link it, and the reply either binds the device or shows that saved progress
 * should be loaded instead. That second path writes the ID to the server, logs out and reloads
 * scene 0; the other results publish LoginNetPrefsReadyEvent so that loading goes on. platformId_
 * carries the ID across these steps, and replies count only if watch_.Answers accepts their
 * request number.
 */
#include "src/backend/account/LinkPlatformController.h"

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "services/PlatformSignIn.h"
#include "src/backend/account/AccountLinkEvents.h"
#include "src/backend/account/LinkAppleWindow.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"

namespace backend {

namespace {

struct AppleAccount {
  std::string appleID;
};

// Gives null for a reply that is no object or has no code. Null is not equal to 0, so callers that
// test for 0 treat such a reply as a failure.
engine::Json CodeOf(const engine::Json& result) {
  return result.is_object() ? result.value("code", engine::Json()) : engine::Json();
}

// Each level is tested before it is read, because value() needs an object. {"error": {"message":
// "no"}} logs the whole error and then "no"; a reply without an error logs null twice.
void LogLinkError(const char* what, int code, const engine::Json& reply) {
  const engine::Json error = reply.is_object() ? reply.value("error", engine::Json()) : engine::Json();
  const engine::Json message = error.is_object() ? error.value("message", engine::Json()) : engine::Json();
  engine::Log::Info(what);
  engine::Log::Info("Error: " + std::to_string(code) + " Message: " + error.dump() + " " + message.dump());
}

}  // namespace

// Only the presence of the key counts, so every path that gives up a link has to delete it, not
// blank it.
bool LinkPlatformController::IsLinked() { return engine::DeviceSettings::HasKey(googlePlayIDKey); }

const std::string& LinkPlatformController::appleID() { return engine::ClientStatic<AppleAccount>().appleID; }

void LinkPlatformController::Awake() {
  engine::Singleton<LinkPlatformController>::Remembered() = this;
  // The account choice panel ends in one of these two events when the player keeps this device or
  // closes it; both let loading continue.
  subs_.Add<OnAccountRelinkEvent>(this, &LinkPlatformController::OnAccountRelink);
  subs_.Add<OnChooseAccountCloseClick>(this, &LinkPlatformController::OnCloseClick);
  watch_.Subscribe();
}

void LinkPlatformController::TryLinkWithPlatform() { LinkWithGooglePlay(); }

// Uses the same event that announces the store's readiness, so its listeners, the energy widget
// among them, run again each time this is published.
void LinkPlatformController::ContinueGameLoading() {
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
}

void LinkPlatformController::LinkWithGooglePlay() {
  // A device that is already bound asks for neither sign-in nor a server link.
  if (IsLinked()) {
    ContinueGameLoading();
    return;
  }
  engine::Log::Info("Link");
  // Sign-in may finish after this object is gone, so the callback holds a Ref and tests it.
  services::PlatformSignIn::Get().Authenticate(
      [self = engine::Ref<LinkPlatformController>(this)](bool success) {
        if (LinkPlatformController* link = self.get()) link->OnSignedIn(success);
      });
}

void LinkPlatformController::OnSignedIn(bool success) {
  // A failed or declined sign-in does not block the game: it loads with the device account, and no
  // key is written.
  if (!success) {
    engine::Log::Info("Platform sign-in failed");
    ContinueGameLoading();
    return;
  }
  platformId_ = services::PlatformSignIn::Get().userId();
  engine::Log::Info("Google play ID: " + platformId_);
  watch_.Send([this](unsigned request) { SendLink(request); });
}

// The Google and Apple handlers differ only in the device key they pass on, which the shared code
// then writes or deletes.
void LinkPlatformController::OnGoogleLinkSuccess(const engine::Json& result) { OnLinkReply(googlePlayIDKey, result); }

void LinkPlatformController::OnGoogleLinkFailure(int code, const engine::Json& reply) {
  OnLinkError(googlePlayIDKey, code, reply);
}

void LinkPlatformController::OnAppleLinkSuccess(const engine::Json& result) { OnLinkReply(appleIDKey, result); }

void LinkPlatformController::OnAppleLinkFailure(int code, const engine::Json& reply) {
  OnLinkError(appleIDKey, code, reply);
}

void LinkPlatformController::OnLinkReply(const char* idKey, const engine::Json& result) {
  // A reply that is no game success made no link.
  if (CodeOf(result) != 0) {
    // Code 0 stands in for the transport code, since the request itself went through; the server's
    // reply is logged with it.
    OnLinkError(idKey, 0, result);
    return;
  }
  engine::Log::Info("Platform link succsess");
  // Reading a member is allowed here, as only an object with code 0 gets past the check above.
  const engine::Json data = result.value("data", engine::Json());
  engine::Log::Info("val: " + data.dump());
  // Only the integer 1 leads to the saved progress; null, "1" or true falls through to the normal
  // binding.
  if (data.is_number_integer() && data.get<std::int64_t>() == 1) {
    LoadProgress(platformId_);
    return;
  }
  engine::DeviceSettings::SetString(idKey, platformId_);
  ContinueGameLoading();
}

void LinkPlatformController::OnLinkError(const char* idKey, int code, const engine::Json& reply) {
  LogLinkError("Platform link error", code, reply);
  // Drops a key left from before, so IsLinked does not report a link that the server refused.
  engine::DeviceSettings::DeleteKey(idKey);
  ContinueGameLoading();
}

// Taken by value because OnLinkReply passes platformId_ itself; through a reference the string
// would be moved onto itself.
void LinkPlatformController::LoadProgress(std::string id) {
  platformId_ = std::move(id);
  watch_.Send([this](unsigned request) { SendPlatformID(request); });
}

void LinkPlatformController::OnPlatformIDWritten(const engine::Json& result) {
  if (CodeOf(result) != 0) {
    OnPlatformIDFailed(0, result);
    return;
  }
  // The server already has the value from SendPlatformID, so the local copy is only brought into
  // line with it.
  NetworkPrefs::UpdateLocalPrefs(platformIDKey, platformId_);
  // Bound to the platform account only once the server holds the tie.
  engine::DeviceSettings::SetString(googlePlayIDKey, platformId_);
  // Logout comes last: the ID is tied on the server and on the device before the account is left
  // and the game restarts.
  watch_.Send([this](unsigned request) { SendLogout(request); });
}

// The device key has not been written at this point, so the next start tries to link again.
void LinkPlatformController::OnPlatformIDFailed(int code, const engine::Json& reply) {
  LogLinkError("PlatformID write error; loading goes on with the device account", code, reply);
  ContinueGameLoading();
}

// Runs for any reply, since its content is ignored, and also straight from SendLogout when there
// is no store.
void LinkPlatformController::OnLogout(const engine::Json& /*result*/) {
  core::GlobalEventManager::Get().GetEvent<OnChooseOldSaveEvent>().Publish();
  engine::SceneManager::Get().LoadScene(0);
}

// Success and failure are treated alike: the choice is over and the game has to load either way.
void LinkPlatformController::OnAccountRelink(const bool& /*success*/) { ContinueGameLoading(); }

void LinkPlatformController::OnCloseClick() { ContinueGameLoading(); }

void LinkPlatformController::LinkApple() {
  engine::Log::Info("LinkApple");
  // A known ID comes first, then the stored guest choice; the window is offered only when neither
  // exists.
  if (!appleID().empty()) {
    engine::Log::Info("apple id: " + appleID());
    ContinueGameLoading();
  } else if (engine::DeviceSettings::HasKey(appleGuestKey)) {
    engine::Log::Info("apple guest");
    ContinueGameLoading();
  } else if (LinkAppleWindow* window = linkAppleWindow_.get()) {
    engine::Ref<LinkPlatformController> self(this);
    window->Show(
        [self] {
          if (LinkPlatformController* link = self.get()) link->ConnectToApple();
        },
        [self] {
          if (LinkPlatformController* link = self.get()) link->ContinueLikeGuest();
        });
  }
}

void LinkPlatformController::ConnectToApple() { engine::Log::Info("ConnectToApple: no sign-in service"); }

void LinkPlatformController::ContinueLikeGuest() {
  // Remembered on the device, so later starts pass the guest check in LinkApple and do not ask
  // again.
  engine::DeviceSettings::SetInt(appleGuestKey, 1);
  ContinueGameLoading();
}

void LinkPlatformController::SendLink(unsigned request) {
  LoginController* login = engine::Singleton<LoginController>::Get();
  // Both the controller and its client are needed to send. Without them the request is reported as
  // answered and loading goes on.
  if (!login || !LoginController::client()) {
    engine::Log::Error("Link without a login; loading goes on unlinked");
    watch_.Answers(request);
    ContinueGameLoading();
    return;
  }
  engine::Ref<LinkPlatformController> self(this);
  login->LinkGooglePlayID(
      platformId_,
      [self, request](const engine::Json& result) {
        LinkPlatformController* link = self.get();
        if (link && link->watch_.Answers(request)) link->OnGoogleLinkSuccess(result);
      },
      [self, request](int code, const engine::Json& reply) {
        LinkPlatformController* link = self.get();
        if (link && link->watch_.Answers(request)) link->OnGoogleLinkFailure(code, reply);
      });
}

void LinkPlatformController::SendPlatformID(unsigned request) {
  engine::Ref<LinkPlatformController> self(this);
  // This write has its own success and failure callbacks, which lets the logout wait until the
  // server has confirmed the ID.
  NetworkPrefs::SetStringManual(
      platformIDKey, platformId_,
      [self, request](const engine::Json& result) {
        LinkPlatformController* link = self.get();
        if (link && link->watch_.Answers(request)) link->OnPlatformIDWritten(result);
      },
      [self, request](int code, const engine::Json& reply) {
        LinkPlatformController* link = self.get();
        if (link && link->watch_.Answers(request)) link->OnPlatformIDFailed(code, reply);
      });
}

void LinkPlatformController::SendLogout(unsigned request) {
  NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Get();
  if (!prefs) {
    engine::Log::Error("Logout without a store; the account switch restarts at once");
    // Reported as answered by hand, because no callback will do it on this path.
    watch_.Answers(request);
    OnLogout(engine::Json());
    return;
  }
  engine::Ref<LinkPlatformController> self(this);
  prefs->Logout([self, request](const engine::Json& result) {
    LinkPlatformController* link = self.get();
    if (link && link->watch_.Answers(request)) link->OnLogout(result);
  });
}

}  // namespace backend
