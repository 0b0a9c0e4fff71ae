/*
 * Runs the choice between two game accounts for one platform ID, from the button press to the
 * event or restart that ends it. SetID has to come first, because both choices store or send ID_.
 * Keeping this device sends a relink and publishes its outcome, loading the other progress logs
 * out and reloads scene 0, and closing drops the stored key. Both server requests go through
 * watch_, and a reply is acted on only if the panel still exists and watch_.Answers accepts its
 * request number.
 */
#include "src/backend/account/ChooseAccountPanel.h"

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountLinkEvents.h"
#include "src/backend/account/LinkPlatformController.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/run/SceneChanger.h"

namespace backend {

namespace {

}  // namespace

// Widget fills the Ref that the code reads later, and Click ties the same path to its handler, so
// a button that moves needs both of its lines changed.
void ChooseAccountPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &ChooseAccountPanel::content_);
  t.Widget("content/Frame/description", &ChooseAccountPanel::description_);
  t.Widget("content/Frame/chooseThisDeviceButton", &ChooseAccountPanel::chooseThisDeviceButton_);
  t.Click("content/Frame/chooseThisDeviceButton", &ChooseAccountPanel::ChooseThisDevice);
  t.Widget("content/Frame/loadProgressButton", &ChooseAccountPanel::loadProgressButton_);
  t.Click("content/Frame/loadProgressButton", &ChooseAccountPanel::LoadProgress);
  t.Widget("content/Frame/closeButton", &ChooseAccountPanel::closeButton_);
  t.Click("content/Frame/closeButton", &ChooseAccountPanel::Close);
}

void ChooseAccountPanel::Awake() { watch_.Subscribe(); }

void ChooseAccountPanel::SetID(std::string text) { ID_ = std::move(text); }

void ChooseAccountPanel::Open() {
  std::string text = engine::Localization::Translate("tkChoseDeviceDescription");
  // The placeholder takes the fixed words "Google play ID", not the value in ID_.
  engine::Localization::ReplaceAll(text, "[ID]", "Google play ID");
  // Translators mark the highlight with short tags: "<>text</>" becomes
  // "<color=#EEC650FF>text</color>".
  engine::Localization::ReplaceAll(text, "<>", "<color=#EEC650FF>");
  engine::Localization::ReplaceAll(text, "</>", "</color>");
  description_->set_text(std::move(text));
  content_->SetActive(true);
}

// Hides the choice without waiting for the server. The outcome reaches the rest of the game
// through OnAccountRelinkEvent, which LinkPlatformController answers by going on with loading.
void ChooseAccountPanel::ChooseThisDevice() {
  watch_.Send([this](unsigned request) { SendRelink(request); });
  content_->SetActive(false);
}

void ChooseAccountPanel::SendRelink(unsigned request) {
  LoginController* login = engine::Singleton<LoginController>::Get();
  engine::Ref<ChooseAccountPanel> self(this);
  // Shared by the missing-login path and the server's error callback, so both pass the same check
  // and end in OnRelinkFailure.
  const auto failed = [self, request](int code, const engine::Json& reply) {
    ChooseAccountPanel* panel = self.get();
    if (panel && panel->watch_.Answers(request)) panel->OnRelinkFailure(code, reply);
  };
  if (!login) {
    // Shaped like a server error, with a message inside "error", so that OnRelinkFailure can read
    // it the same way.
    failed(0, engine::Json{{"error", {{"message", "no login"}}}});
    return;
  }
  login->RelinkGooglePlayID(
      ID_,
      [self, request](const engine::Json& result) {
        ChooseAccountPanel* panel = self.get();
        if (panel && panel->watch_.Answers(request)) panel->OnRelinkSuccess(result);
      },
      failed);
}

void ChooseAccountPanel::OnRelinkSuccess(const engine::Json& result) {
  // A reply that is no game success moved nothing.
  if (!result.is_object() || result.value("code", engine::Json()) != 0) {
    // A missing code reads as null, which is not equal to 0, so {} and {"code": 5} both arrive
    // here, as does a reply that is no object.
    OnRelinkFailure(0, result);
    return;
  }
  engine::Log::Info("Platform ID relink success");
  // Both places are written only after the server agreed. The device key is what
  // LinkPlatformController::IsLinked looks for, so the next start skips linking.
  engine::DeviceSettings::SetString(LinkPlatformController::googlePlayIDKey, ID_);
  NetworkPrefs::SetString(LinkPlatformController::platformIDKey, ID_);
  core::GlobalEventManager::Get().GetEvent<OnAccountRelinkEvent>().Publish(true);
}

void ChooseAccountPanel::OnRelinkFailure(int code, const engine::Json& reply) {
  // value() may only be called on an object, hence the test at each level; a missing part is
  // logged as null.
  const engine::Json error = reply.is_object() ? reply.value("error", engine::Json()) : engine::Json();
  const engine::Json message = error.is_object() ? error.value("message", engine::Json()) : engine::Json();
  engine::Log::Info("Platform relink error");
  engine::Log::Info("Error: " + std::to_string(code) + " Message: " + error.dump() + " " + message.dump());
  // Failure is published too, since loading waits for this event whatever the result; the stored
  // keys stay as they were.
  core::GlobalEventManager::Get().GetEvent<OnAccountRelinkEvent>().Publish(false);
}

void ChooseAccountPanel::LoadProgress() {
  engine::DeviceSettings::SetString(LinkPlatformController::googlePlayIDKey, ID_);
  // The coroutine waits before it sends the logout, so the platformIDKey write below is made
  // first.
  StartCoroutine(WaitAndLogout());
  NetworkPrefs::SetString(LinkPlatformController::platformIDKey, ID_);
  // The fade is optional: without a SceneChanger the logout and restart go on all the same.
  if (run::SceneChanger* changer = engine::Singleton<run::SceneChanger>::Get()) changer->FadeIn(0.3f);
}

engine::Routine ChooseAccountPanel::WaitAndLogout() {
  co_await engine::WaitForSeconds{0.5f};
  watch_.Send([this](unsigned request) { SendLogout(request); });
}

void ChooseAccountPanel::SendLogout(unsigned request) {
  engine::Ref<ChooseAccountPanel> self(this);
  NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Get();
  if (!prefs) {
    engine::Log::Error("Logout without a store; the account switch restarts at once");
    // No reply will come for this request, so it is reported as answered here before the restart.
    watch_.Answers(request);
    OnLogout(engine::Json());
    return;
  }
  prefs->Logout([self, request](const engine::Json& result) {
    ChooseAccountPanel* panel = self.get();
    if (panel && panel->watch_.Answers(request)) panel->OnLogout(result);
  });
}

// The reply is not looked at: a refused logout restarts the game just like an accepted one. The
// event goes out before the scene load.
void ChooseAccountPanel::OnLogout(const engine::Json& /*result*/) {
  core::GlobalEventManager::Get().GetEvent<OnChooseOldSaveEvent>().Publish();
  engine::SceneManager::Get().LoadScene(0);
}

void ChooseAccountPanel::Close() {
  // Without this key IsLinked is false, so a later start offers linking again.
  engine::DeviceSettings::DeleteKey(LinkPlatformController::googlePlayIDKey);
  content_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnChooseAccountCloseClick>().Publish();
}

}  // namespace backend
