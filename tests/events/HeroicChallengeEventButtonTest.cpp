/*
 * Tests the heroic event's entry in the events list against scripted server answers. A refresh
 * shows the loading panel, asks for the common tickets and then for the bought ones, and makes the
 * entry selectable once both have arrived. Clicks are observed as events on the bus, which the
 * fixture subscribes to. The other look, for an announced event, asks the server nothing and
 * counts down to the start. Clicks, replies and countdowns need world time to pass before their
 * effects can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/HeroicChallengeEventButton.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/events/GameEventsEvents.h"
#include "src/run/GameModeEvents.h"
#include "src/run/GameModeType.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ScriptedServerLogin.h"

namespace {

using engine::Json;

// Collects the events published by the two buttons, in order. Keeping the pointers lets a test
// check that the very record given to the entry was sent.
struct Published {
  std::vector<std::shared_ptr<events::GameEventChallengeData>> chosen;
  std::vector<std::shared_ptr<events::GameEventChallengeData>> info;
  void Choose(std::shared_ptr<events::GameEventChallengeData> e) { chosen.push_back(std::move(e)); }
  void Info(std::shared_ptr<events::GameEventChallengeData> e) { info.push_back(std::move(e)); }
};

// The heroic entry of the events list on a logged-in client, its event running for two more days.
class HeroicButton : public testing_support::ScriptedServerLogin {
 protected:
  // The scope is held for the whole test, so test bodies can use the bus and the entry directly.
  HeroicButton() : scope(world.client(0)) {
    engine::GameObject::Create("HeroicChallengeGameEvent").AddComponent<eventmodes::HeroicChallengeGameEvent>();
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<events::OnGameEventSelectButtonClickEvent>().Subscribe(&published, &Published::Choose);
    bus.GetEvent<events::OnHeroicChallengeInfoButtonClickEvent>().Subscribe(&published, &Published::Info);
    event->eventName = "tkHeroicChallenge";
    event->eventNumber = 12;
    event->points = 340;
    event->startDate = core::TimeManager::GetUtcNow().AddDays(-1);
    // The extra 90 s keep the time left above two full days while a test runs, so the text still
    // contains a 2.
    event->endDate = core::TimeManager::GetUtcNow().AddDays(2).AddSeconds(90);
    button = &testing_support::InstantiatePanel<eventmodes::HeroicChallengeEventButton>("HeroicChallengeEventButton");
    button->SetEventData(event);
    // Default answers, 3 common and 2 bought tickets; a test that needs others scripts the method
    // again.
    scripted.AnswerResult("getEventEnergy", {{"code", 0}, {"data", 3}});
    scripted.AnswerResult("getEventBoughtEnergy", {{"code", 0}, {"data", 2}});
  }
  // Paths are relative to the entry's own transform and must exist in its layout.
  engine::GameObject& At(const std::string& path) { return button->transform().Find(path)->gameObject(); }
  std::string Text(const std::string& path) { return At(path).GetComponent<engine::Text>()->text(); }
  bool Shown(const std::string& path) { return At(path).activeSelf(); }
  engine::Button& Button(const std::string& path) { return *At(path).GetComponent<engine::Button>(); }
  void Press(const std::string& path) {
    Button(path).Press();
    // Waits slightly longer than a press takes, so that the click has had its effect when the
    // caller checks.
    world.RunFor(testing_support::kButtonPress + 0.05);
  }
  // Counts from the start of the test, so the expected numbers add up over several refreshes.
  int CallsOf(const std::string& method) {
    int count = 0;
    for (const auto& call : scripted.Calls()) count += call.method == method ? 1 : 0;
    return count;
  }
  // Both signs are needed: the loading panel is gone and the choice is enabled. A locked entry
  // counts as loaded too.
  bool Loaded() { return !Shown("loadingPanel") && Button("chooseEventButton").interactable(); }

  engine::ContextScope scope;
  std::shared_ptr<eventmodes::HeroicChallengeGameEventData> event =
      std::make_shared<eventmodes::HeroicChallengeGameEventData>();
  eventmodes::HeroicChallengeEventButton* button = nullptr;
  Published published;
};

TEST_F(HeroicButton, ShowsTheServersTicketsAndTheTimeLeftAndIsChosenOnceUnlocked) {
  button->UpdateSlots();
  // No time has passed since the refresh began, so these checks see the state before any answer.
  EXPECT_TRUE(Shown("loadingPanel"));
  EXPECT_FALSE(Button("chooseEventButton").interactable());
  ASSERT_TRUE(world.RunUntil([&] { return Loaded(); }, 30.0));
  EXPECT_EQ(event->energy, 3);
  EXPECT_EQ(event->boughtEnergy, 2);
  EXPECT_EQ(Text("ticketsPanel/tickets/value"), "3");
  EXPECT_EQ(Text("ticketsPanel/goldTickets/value"), "2");
  EXPECT_EQ(Text("pointsPanel/value"), "340");
  const std::string endsIn = Text("endsInPanel/text");
  EXPECT_NE(endsIn.find("Ends in"), std::string::npos) << endsIn;
  EXPECT_NE(endsIn.find('2'), std::string::npos) << endsIn;  // two days and some

  // Locked: the condition shows and the choice does nothing.
  EXPECT_TRUE(Shown("lockPanel"));
  EXPECT_FALSE(Text("lockPanel/condition").empty());
  // The button is interactable here, as Loaded() required it, so it is the click itself that is
  // ignored while the lock shows.
  Press("chooseEventButton");
  EXPECT_TRUE(published.chosen.empty());
  // The information stays available on a locked entry.
  Press("infoButton");
  ASSERT_EQ(published.info.size(), 1u);
  EXPECT_EQ(published.info[0], event);

  // The time mode's unlock reaches the entry through the list.
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::time);
  // There is no list in this test, so it makes the call that passes the unlock on to the entry.
  button->UpdateUnlockState();
  EXPECT_FALSE(Shown("lockPanel"));
  Press("chooseEventButton");
  ASSERT_EQ(published.chosen.size(), 1u);
  EXPECT_EQ(published.chosen[0], event);
}

// A failed count keeps the entry loading and asks again 2 s later, from the common tickets on.
TEST_F(HeroicButton, AFailedCountIsAskedAgainAfterTwoSeconds) {
  // A code other than 0 makes the second question fail while the first still succeeds.
  scripted.AnswerResult("getEventBoughtEnergy", {{"code", 4}});
  button->UpdateSlots();
  ASSERT_TRUE(world.RunUntil([&] { return CallsOf("getEventBoughtEnergy") == 1; }, 30.0));
  // 1.5 s is short of the 2 s wait, so no second round may have begun.
  world.RunFor(1.5);
  EXPECT_EQ(CallsOf("getEventEnergy"), 1);
  EXPECT_TRUE(Shown("loadingPanel"));
  EXPECT_FALSE(Button("chooseEventButton").interactable());
  scripted.AnswerResult("getEventBoughtEnergy", {{"code", 0}, {"data", 5}});
  ASSERT_TRUE(world.RunUntil([&] { return Loaded(); }, 30.0));
  // The new round starts from the beginning, so the common tickets are asked for twice although
  // their first answer was good.
  EXPECT_EQ(CallsOf("getEventEnergy"), 2);
  EXPECT_EQ(CallsOf("getEventBoughtEnergy"), 2);
  EXPECT_EQ(Text("ticketsPanel/goldTickets/value"), "5");
  // Of two refreshes in a row only the later one goes on past its first answer.
  button->UpdateSlots();
  // Both refreshes ask for the common tickets, 2 + 2 = 4, but the first stops at its answer, so
  // the bought ones are asked for once more, 2 + 1 = 3.
  button->UpdateSlots();
  ASSERT_TRUE(world.RunUntil([&] { return Loaded(); }, 30.0));
  // Longer than the 2 s retry, so a repeat left over from the first refresh would show in the
  // counts.
  world.RunFor(3.0);
  EXPECT_EQ(CallsOf("getEventEnergy"), 4);
  EXPECT_EQ(CallsOf("getEventBoughtEnergy"), 3);
}

TEST_F(HeroicButton, AnAnnouncedEventAsksNothingAndShowsOnlyTheTimeToItsStart) {
  // Remembered before the look changes, since the title should move in height alone.
  const float titleX = At("eventNameAndMapName").GetComponent<engine::RectTransform>()->anchoredPosition().x;
  button->ShowComingSoonUI();
  // As with the end date, the 90 s keep the remaining time above three days for the check on the
  // 3.
  button->StartStartsInTimer(core::TimeManager::GetUtcNow().AddDays(3).AddSeconds(90));
  world.RunFor(3.0);
  EXPECT_EQ(CallsOf("getEventEnergy") + CallsOf("getEventBoughtEnergy"), 0);
  EXPECT_FALSE(Button("chooseEventButton").interactable());
  for (const char* hidden : {"pointsPanel", "ticketsPanel", "endsInPanel", "loadingPanel"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_TRUE(Shown("infoButton"));
  EXPECT_TRUE(Shown("startsInText"));
  const std::string startsIn = Text("startsInText");
  EXPECT_TRUE(startsIn.starts_with("Starts in")) << startsIn;
  EXPECT_NE(startsIn.find('3'), std::string::npos) << startsIn;
  const engine::Vector2 title = At("eventNameAndMapName").GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_EQ(title.y, 35.0f);
  EXPECT_EQ(title.x, titleX);
  // The lock belongs to the running look only.
  button->UpdateUnlockState();
  EXPECT_FALSE(Shown("lockPanel"));
  // Pressed although the button is disabled, to show that no choice gets out.
  Press("chooseEventButton");
  EXPECT_TRUE(published.chosen.empty());
}

// The list may build its entries while it is hidden: the countdown starts once the entry shows.
TEST_F(HeroicButton, ACountdownStartedWhileHiddenRunsWhenTheEntryShows) {
  engine::GameObject& hidden = engine::GameObject::Create("HiddenList");
  hidden.SetActive(false);
  // Takes the place of the entry built by the fixture, so At() and Text() now look at the one
  // under the hidden parent.
  button = &testing_support::InstantiatePanel<eventmodes::HeroicChallengeEventButton>("HeroicChallengeEventButton",
                                                                                      &hidden.transform());
  button->SetEventData(event);
  button->ShowComingSoonUI();
  button->StartStartsInTimer(core::TimeManager::GetUtcNow().AddDays(3).AddSeconds(90));
  world.RunFor(0.5);
  // Half a second has passed without any text, so the countdown is waiting and not running unseen.
  EXPECT_EQ(Text("startsInText"), "");
  hidden.SetActive(true);
  world.RunFor(0.5);
  EXPECT_TRUE(Shown("startsInText"));
  EXPECT_TRUE(Text("startsInText").starts_with("Starts in")) << Text("startsInText");
}

TEST_F(HeroicButton, WithNoTimeLeftTheEndsInTextIsEmpty) {
  // An end 5 s in the past must not show as a negative time. The entry still finishes loading, so
  // the empty text is not just a refresh under way.
  event->endDate = core::TimeManager::GetUtcNow().AddSeconds(-5);
  button->UpdateSlots();
  ASSERT_TRUE(world.RunUntil([&] { return Loaded(); }, 30.0));
  EXPECT_EQ(Text("endsInPanel/text"), "");
}

}  // namespace
