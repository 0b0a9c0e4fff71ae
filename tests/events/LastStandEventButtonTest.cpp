/*
 * Takes the two entry buttons, last stand and its win streak, from locked to unlocked to chosen on
 * one client with scripted server answers. The fixture creates the event's controller and
 * announces the store as ready before a button exists; the test then builds each layout with its
 * own event data, waits for the tickets to load and presses the choice button. Unlocks and choices
 * travel over the global event bus, and the chosen events collect in a list that the test reads.
 * Both layouts run against the same controller, so the state that one leaves behind has to be
 * reset before the other starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/LastStandEventButton.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/events/GameEventsEvents.h"
#include "src/run/GameModeEvents.h"
#include "src/run/GameModeType.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ScriptedServerLogin.h"

namespace {

// The entries of a last stand and of its win streak on a logged-in client whose survival mode is
// still locked; the server holds 4 common and 1 golden ticket.
class LastStandButton : public testing_support::ScriptedServerLogin {
 protected:
  // The scope is opened in the initializer list because the body already creates an object and
  // uses the event bus, and both belong to the client whose context is current.
  LastStandButton() : scope(world.client(0)) {
    engine::GameObject::Create("LastStandGameEvent").AddComponent<eventmodes::LastStandGameEvent>();
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    subs.Add<events::OnGameEventSelectButtonClickEvent>(this, &LastStandButton::Chosen);
    // These two answers are the source of the "4" and "1" that the ticket panels are checked for
    // after loading.
    scripted.AnswerResult("getEventEnergy", {{"code", 0}, {"data", 4}});
    scripted.AnswerResult("getEventBoughtEnergy", {{"code", 0}, {"data", 1}});
  }
  void Chosen(const std::shared_ptr<events::GameEventChallengeData>& e) { chosen.push_back(e); }
  eventmodes::LastStandEventButton& Make(const std::string& layout, events::GameEventType type) {
    auto event = std::make_shared<eventmodes::LastStandGameEventData>();
    event->eventType = type;
    event->eventName = type == events::GameEventType::last_stand ? "tkLastStand" : "tkLastStandWinStreak";
    event->eventNumber = 14;
    event->points = 120;
    event->endDate = core::TimeManager::GetUtcNow().AddDays(2);
    auto& button = testing_support::InstantiatePanel<eventmodes::LastStandEventButton>(layout);
    button.SetEventData(event);
    return button;
  }
  static engine::GameObject& At(eventmodes::LastStandEventButton& b, const std::string& path) { return b.transform().Find(path)->gameObject(); }
  static std::string Text(eventmodes::LastStandEventButton& b, const std::string& path) {
    return At(b, path).GetComponent<engine::Text>()->text();
  }
  void Press(eventmodes::LastStandEventButton& b, const std::string& path) {
    At(b, path).GetComponent<engine::Button>()->Press();
    // Runs slightly past kButtonPress, so the click has taken effect by the time the caller checks
    // its result.
    world.RunFor(testing_support::kButtonPress + 0.05);
  }
  // Both signs are needed: the loading panel is gone and the choice button accepts presses, which
  // the later presses rely on.
  bool Loaded(eventmodes::LastStandEventButton& b) {
    return !At(b, "loadingPanel").activeSelf() && At(b, "chooseEventButton").GetComponent<engine::Button>()->interactable();
  }

  // Declared before subs, so the subscriptions are destroyed first, while the client's context is
  // still current.
  engine::ContextScope scope;
  std::vector<std::shared_ptr<events::GameEventChallengeData>> chosen;
  core::Subscriptions subs;
};

TEST_F(LastStandButton, EachLayoutIsLockedUntilTheSurvivalModeOpensAndThenChosen) {
  const struct {
    const char* layout;
    events::GameEventType type;
    const char* title;
  } cases[] = {{"LastStandEventButton", events::GameEventType::last_stand, "Last stand"},
               {"LastStandWinStreakEventButton", events::GameEventType::last_stand_win_streak, "Last stand: win streak"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    chosen.clear();
    eventmodes::LastStandEventButton& button = Make(c.layout, c.type);
    EXPECT_EQ(Text(button, "eventNameAndMapName/eventName"), c.title);
    EXPECT_FALSE(Text(button, "eventNameAndMapName/mapName").empty());
    button.UpdateSlots();
    ASSERT_TRUE(world.RunUntil([&] { return Loaded(button); }, 30.0));
    EXPECT_EQ(Text(button, "ticketsPanel/tickets/value"), "4");
    EXPECT_EQ(Text(button, "ticketsPanel/goldTickets/value"), "1");
    EXPECT_EQ(Text(button, "pointsPanel/value"), "120");

    // Locked: the survival mode's condition shows and the choice does nothing, also after the
    // time mode's unlock, which opens only the heroic challenge.
    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::time);
    button.UpdateUnlockState();
    EXPECT_TRUE(At(button, "lockPanel").activeSelf());
    EXPECT_NE(Text(button, "lockPanel/condition").find("to unlock"), std::string::npos) << Text(button, "lockPanel/condition");
    // The button is interactable after loading even with the lock shown, so the press does go
    // through and the empty list proves that the lock stops it.
    Press(button, "chooseEventButton");
    EXPECT_TRUE(chosen.empty());

    core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::survival);
    button.UpdateUnlockState();
    EXPECT_FALSE(At(button, "lockPanel").activeSelf());
    Press(button, "chooseEventButton");
    ASSERT_EQ(chosen.size(), 1u);
    // Compares shared pointers: the listener must get the very object the button holds, not an
    // equal copy.
    EXPECT_EQ(chosen[0], button.eventData());
    // The next layout starts locked again.
    backend::NetworkPrefs::SetInt(eventmodes::LastStandGameEvent::kUnlockedKey, 0);
    // Writing the key is followed by the same store-ready event as in the constructor, so that the
    // controller takes up the stored value before the next button asks for its lock state.
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  }
}

}  // namespace
