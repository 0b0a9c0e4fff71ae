/*
 * Builds the event panels in client 0's context and steps the world through their openings,
 * presses and replies. Build has to run first, because Open uses the panel and record it makes.
 * Scripted replies go in before the step that sends the request, while ServerNumber asks the local
 * server itself, so a test can compare the panel's view with the server's.
 */
#include "tests/events/EventPanelsClient.h"

#include <gtest/gtest.h>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "services/AdsMediationSdk.h"
#include "services/HttpClient.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/MobileNotifications.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventStartPlayMultiplayerPanel.h"
#include "src/events/GameEventStartPlayPanel.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsTicketInfoPanel.h"
#include "tests/support/BackendScene.h"
#include "tests/support/PanelLayouts.h"

namespace events_testing {

void EventPanelsClient::Build(bool adsOnDevice, bool lastStand) {
  world.In(0, [&] {
    // A null ads marks the first call. Repeating this block would add the subscriptions again and
    // replace the record that tests may already hold.
    if (!ads) {
      // A real server's answer comes in the next frame however busy the machine.
      services::HttpClient::Get().SetAnswerWait(10000);
      engine::Localization::SetCurrentLanguage("English");
      services::AdsMediationSdk::Get().SetShowOutcome(services::AdsMediationSdk::ShowOutcome::Finish);
      engine::GameObject& front = engine::GameObject::Create("Ads");
      front.AddComponent<backend::AppLovinManager>();
      ads = &front.AddComponent<backend::ADSController>();
      core::GlobalEventManager::Get().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
      engine::GameObject::Create("Notifications").AddComponent<core::MobileNotifications>();
      event = std::make_shared<events::GameEventChallengeData>();
      event->eventType = events::GameEventType::heroic_challenge;
      event->eventName = kEventName;
      event->eventNumber = kEventNumber;
      event->maxEnergy = 5;
      subs.Add<events::OnStartPlayEventSuccesEvent>(this, &EventPanelsClient::OnStarted);
      subs.Add<events::OnGameEventsTicketInfoPanelCloseEvent>(this, &EventPanelsClient::OnTicketsClosed);
    }
    ads->set_canShowAds(adsOnDevice);
    // Set on every call, since an earlier Build may have left the other type. The record is
    // changed in place, so every holder of the shared pointer sees it.
    event->eventType = lastStand ? events::GameEventType::last_stand : events::GameEventType::heroic_challenge;
    if (lastStand) {
      // The party panel is kept through a pointer to GameEventStartPlayPanel, so Open and the
      // tests handle both kinds alike.
      start = &testing_support::InstantiatePanel<events::GameEventStartPlayMultiplayerPanel>(
          "GameEventStartPlayMultiplayerPanel");
    } else {
      start = &testing_support::InstantiatePanel<events::GameEventStartPlayPanel>("GameEventStartPlayPanel");
    }
    tickets = &testing_support::InstantiatePanel<events::GameEventsTicketInfoPanel>("GameEventsTicketInfoPanel");
  });
  world.RunFor(1.0);
}

void EventPanelsClient::OnStarted(const std::shared_ptr<events::GameEventChallengeData>& with) {
  ++started;
  startedWith = with;
}

void EventPanelsClient::Open() {
  world.In(0, [&] {
    core::GlobalEventManager::Get().GetEvent<events::OnHeroicPassPlayClickEvent>().Publish(event);
  });
  // A timeout is recorded as a failure but does not stop the test, which goes on with a panel that
  // may still be loading.
  EXPECT_TRUE(world.RunUntil([&] { return world.In(0, [&] { return !start->isLoading(); }); }, 30.0));
  world.RunFor(0.5);
}

// The object must carry a Button component. The wait starts with the press's own duration, so
// seconds is the time left for what follows it.
void EventPanelsClient::Press(engine::GameObject& button, double seconds) {
  world.In(0, [&] { button.GetComponent<engine::Button>()->Press(); });
  world.RunFor(testing_support::kButtonPress + seconds);
}

void EventPanelsClient::Script(const std::string& method, int data) {
  scripted.AnswerResult(method, {{"code", 0}, {"data", data}});
}

// Gives a reply that arrives normally but carries the given code and null data, unlike Script,
// whose code is 0.
void EventPanelsClient::ScriptCode(const std::string& method, int code) {
  scripted.AnswerResult(method, {{"code", code}, {"data", nullptr}});
}

int EventPanelsClient::Calls(const std::string& method) const {
  int count = 0;
  for (const auto& call : scripted.Calls()) count += call.method == method ? 1 : 0;
  return count;
}

int EventPanelsClient::ServerNumber(const std::string& method) {
  // Read inside client 0's context so that the identifier is this client's, and the server answers
  // for its account.
  const std::string device = world.In(0, [] { return engine::Device::Get().uniqueIdentifier(); });
  const engine::Json reply = testing_support::ServerCall(local.server(), device, method,
                                                         engine::Json::array({kEventName, std::to_string(kEventNumber)}));
  // A missing code counts as -1 and so as a failure, which leaves data null. A reply with code 0
  // and data 4 returns 4; a nonzero code, or data that is not an integer, returns -1.
  const engine::Json data = reply.value("code", -1) == 0 ? reply.value("data", engine::Json()) : engine::Json();
  return data.is_number_integer() ? data.get<int>() : -1;
}

}  // namespace events_testing
