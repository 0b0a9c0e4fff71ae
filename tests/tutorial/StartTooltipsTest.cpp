/*
 * Plays two networked clients in one room to check when the start hints arm, show, hide and let
 * the pointer through. A test sets resource values, publishes events on a client's own bus or
 * sends a remote call, then reads the hint's alpha and flags back. Work on a client goes through
 * f.In, which names the client by index; the two arrays use the same index. Whatever has to cross
 * the network needs the world run on before it is read. The master's index is asked for, not
 * assumed.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/hud/HeroStatsWindowEvents.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameManager.h"
#include "src/settings/tutorial/StartTooltipsController.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SkillResource.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace start_tooltips_tests {
namespace {

using settings::StartTooltipsController;

// Two clients in one run room, each with its hints and its own hero's ultimate resource.
class StartTooltips : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&, i] {
        hints[i] = &testing_support::InstantiatePanel<StartTooltipsController>("StartTooltips");
        engine::GameObject& hero = engine::GameObject::Create("Hero");
        resource[i] = &hero.AddComponent<skills::SkillResource>();
        resource[i]->SetValues(0, 100, 1, 5, 3);
        engine::GameObject::Create("GameManager").AddComponent<run::GameManager>().SetPlayer(hero);
      });
    }
    f.world.Step();
  }
  // With exactly two clients, client 0 not being master means client 1 is. The tests rely on this
  // and get the other one as 1 - master.
  int Master() { return f.In(0, [] { return realtime::RealtimeClient::Get().isMasterClient(); }) ? 0 : 1; }
  // Publishes on client i's bus alone, so whatever the other client then shows came over the
  // network. The 0.3 s give that message time to arrive, which also makes an alpha of 0 afterwards
  // mean "not shown" and not "not yet".
  void FightEnds(int i) {
    f.In(i, [] {
      dungeon::FightStatusEventArgs args;
      core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
    });
    f.world.RunFor(0.3);
  }
  // Alpha is 1 while the hint shows and 0 while it is hidden. The child is dereferenced unchecked,
  // so the panel layout must keep this name and its CanvasGroup.
  float UltAlpha(int i) {
    return f.In(i, [&] { return hints[i]->transform().Find("UltTooltip")->GetComponent<engine::CanvasGroup>()->alpha(); });
  }
  float Alpha(int i, const char* hint) {
    return f.In(i, [&] { return hints[i]->transform().Find(hint)->GetComponent<engine::CanvasGroup>()->alpha(); });
  }

  testing_support::NetFixture f;
  // Borrowed pointers, filled in by SetUp and never deleted here.
  std::array<StartTooltipsController*, 2> hints{};
  std::array<skills::SkillResource*, 2> resource{};
};

// 30 ultimate resource mid-fight arms the hint on that client alone; the master's announcement at
// the fight's end shows it there, the unarmed client ignores it, and the ultimate's use hides it.
TEST_F(StartTooltips, ThirtyUltimateArmsTheHintAndTheMastersFightEndShowsItOnlyWhereArmed) {
  const int master = Master();
  const int other = 1 - master;
  // 29 and 30 sit on both sides of the threshold, which is inclusive.
  f.In(other, [&] { resource[other]->set_curValue(29); });
  EXPECT_FALSE(f.In(other, [&] { return hints[other]->isUltTooltipActive(); }));
  f.In(other, [&] { resource[other]->set_curValue(30); });
  EXPECT_TRUE(f.In(other, [&] { return hints[other]->isUltTooltipActive(); }));
  // The key is stored at arming, before the hint has ever shown, so an account that arms it and
  // leaves before the fight ends has still used it up.
  EXPECT_EQ(f.In(other, [] { return backend::NetworkPrefs::GetInt(StartTooltipsController::kUltFirstTooltipKey); }), 1)
      << "written when armed";
  EXPECT_FALSE(f.In(master, [&] { return hints[master]->isUltTooltipActive(); }));

  // The other client's fight must end first: after the master's, the hint would already be at 1
  // and a wrong announcement could not be seen.
  FightEnds(other);
  EXPECT_EQ(UltAlpha(other), 0.0f) << "only the master announces";
  FightEnds(master);
  EXPECT_EQ(UltAlpha(other), 1.0f);
  EXPECT_EQ(UltAlpha(master), 0.0f) << "not armed there";

  f.In(other, [&] { resource[other]->SetUltIsActive(true); });
  EXPECT_EQ(UltAlpha(other), 0.0f);
  // The ultimate is off again and 60 is well above 30, so neither of them explains why the hint
  // stays unarmed; the stored key does.
  f.In(other, [&] {
    resource[other]->SetUltIsActive(false);
    resource[other]->set_curValue(60);
  });
  EXPECT_FALSE(f.In(other, [&] { return hints[other]->isUltTooltipActive(); })) << "seen once per account";
  FightEnds(master);
  EXPECT_EQ(UltAlpha(other), 0.0f);
}

// A non-master's call is refused before it reaches the hint.
TEST_F(StartTooltips, AShowUltTooltipCallFromAPlayerWhoIsNotMasterChangesNothing) {
  const int master = Master();
  const int other = 1 - master;
  // Arms the master's hint directly. Unarmed, it would ignore even a valid call, and the alpha of
  // 0 below would prove nothing.
  f.In(master, [&] { hints[master]->ShowStartUltTooltip(); });
  f.In(other, [&] {
    hints[other]->GetComponent<realtime::NetworkView>()->RPC<&StartTooltipsController::ShowUltTooltip>(realtime::RpcTarget::All);
  });
  f.world.RunFor(0.3);
  EXPECT_EQ(UltAlpha(master), 0.0f);
  // The hint is still armed, so the refused call did not use it up either.
  EXPECT_TRUE(f.In(master, [&] { return hints[master]->isUltTooltipActive(); }));
}

TEST_F(StartTooltips, AStoredUltHintIsNeverArmedAgain) {
  f.In(0, [&] {
    // The key has to be stored before the resource rises, because arming happens as the value is
    // set.
    backend::NetworkPrefs::SetInt(StartTooltipsController::kUltFirstTooltipKey, 1);
    resource[0]->set_curValue(50);
  });
  EXPECT_FALSE(f.In(0, [&] { return hints[0]->isUltTooltipActive(); }));
}

// A hidden hint, and a shown hint of the book or the stats, lets a click through to what lies under it.
TEST_F(StartTooltips, OnlyTheShownUltimateHintCatchesThePointer) {
  const int master = Master();
  // Asks about a widget inside the hint, since the CanvasGroup that governs it sits on the hint
  // above.
  const auto catches = [&](const char* widget) {
    return f.In(master, [&] {
      return engine::CanvasGroup::GroupsAllowRaycasts(hints[master]->transform().Find(widget)->gameObject());
    });
  };
  for (const char* hint : {"UltTooltip/Frame", "SpellBookTooltip/Label", "PlayerStatsTooltip/Label"}) {
    EXPECT_FALSE(catches(hint)) << hint << " hidden";
  }
  f.In(master, [] {
    core::LearnSkillEventArgs args("Fireball");
    core::GlobalEventManager::Get().GetEvent<core::LearnSkillEvent>().Publish(&args);
  });
  // Guards the next check, which would pass for the wrong reason if the hint were still hidden.
  ASSERT_EQ(Alpha(master, "SpellBookTooltip"), 1.0f);
  EXPECT_FALSE(catches("SpellBookTooltip/Label")) << "shown";
  f.In(master, [&] { resource[master]->set_curValue(30); });
  FightEnds(master);
  ASSERT_EQ(UltAlpha(master), 1.0f);
  EXPECT_TRUE(catches("UltTooltip/Frame"));
}

// The first learn shows the book's hint; once seen, the fourth and fifth learns since the stats window
// was last opened show it again.
TEST_F(StartTooltips, TheSpellBookHintShowsAtTheFirstLearnThenFromTheFourthLearnSinceTheWindow) {
  const auto learn = [&] {
    f.In(0, [] {
      core::LearnSkillEventArgs args("Fireball");
      core::GlobalEventManager::Get().GetEvent<core::LearnSkillEvent>().Publish(&args);
    });
  };
  const auto window = [&](bool open) {
    f.In(0, [open] { core::GlobalEventManager::Get().GetEvent<core::CharWindowChangeStateEvent>().Publish(open); });
  };
  learn();
  EXPECT_EQ(Alpha(0, "SpellBookTooltip"), 1.0f);
  // Opening the window both hides the hint and starts the count of learns that the loop below
  // measures.
  window(true);
  EXPECT_EQ(Alpha(0, "SpellBookTooltip"), 0.0f);
  window(false);
  float shown[5];
  for (float& alpha : shown) {
    learn();
    alpha = Alpha(0, "SpellBookTooltip");
  }
  // Alpha is not negative, so a sum of 0 means that each of the three was 0.
  EXPECT_EQ(shown[0] + shown[1] + shown[2], 0.0f);
  EXPECT_EQ(shown[3], 1.0f);
  EXPECT_EQ(shown[4], 1.0f);
  // Five learns leave the count at 3, not 5: it stops there, and the later learns still show the
  // hint.
  EXPECT_EQ(f.In(0, [&] { return hints[0]->booksCounter(); }), 3);
}

// The stats reminders follow the book's first hint having been dismissed at the hero window.
TEST_F(StartTooltips, LevelUpRemindersOfTheStatsComeOnlyOnceTheBooksHintWasDismissed) {
  const auto levelUp = [&] {
    f.In(0, [] {
      core::PlayerLevelUpEventArgs args(3);
      core::GlobalEventManager::Get().GetEvent<core::PlayerLevelUpEvent>().Publish(&args);
    });
  };
  // Five level-ups are more than the four that suffice further down, yet they are not even counted
  // while the book's hint has not been dismissed.
  for (int i = 0; i < 5; ++i) levelUp();
  EXPECT_EQ(Alpha(0, "PlayerStatsTooltip"), 0.0f);
  EXPECT_EQ(f.In(0, [&] { return hints[0]->statsCounter(); }), 0);
  // The order matters: the learn shows the book's hint, and opening the window then dismisses it,
  // which is what lets level-ups count.
  f.In(0, [] {
    core::LearnSkillEventArgs args("Fireball");
    core::GlobalEventManager::Get().GetEvent<core::LearnSkillEvent>().Publish(&args);
    core::GlobalEventManager::Get().GetEvent<core::CharWindowChangeStateEvent>().Publish(true);
  });
  for (int i = 0; i < 3; ++i) levelUp();
  EXPECT_EQ(Alpha(0, "PlayerStatsTooltip"), 0.0f);
  levelUp();
  EXPECT_EQ(Alpha(0, "PlayerStatsTooltip"), 1.0f);
  // Hiding also puts the count back to 0, so the next reminder has to be earned anew.
  f.In(0, [&] { hints[0]->HidePlayerStatsTooltip(); });
  EXPECT_EQ(Alpha(0, "PlayerStatsTooltip"), 0.0f);
  EXPECT_EQ(f.In(0, [&] { return hints[0]->statsCounter(); }), 0);
}

}  // namespace
}  // namespace start_tooltips_tests
