/*
 * Checks that two players in a party see each other's hero icon beside the play button, and that
 * bad hero messages leave it alone. PartyHeroIcons gives Ann and Bob different heroes, a
 * PlayersGroupController and a panel of party places. FirstPlaceHero reads what a client shows,
 * and IconOf gives the sprite to expect.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Image.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "src/social/ui/GroupSlot.h"
#include "src/social/ui/GroupSlots.h"
#include "src/social/ui/PlayersHeroIconController.h"
#include "src/ui/MainMenuControler.h"
#include "tests/social/PartyFixture.h"
#include "tests/support/BackendScene.h"
#include "tests/support/PanelLayouts.h"

namespace party_tests {
namespace {

// Ann plays the mage and Bob the ninja; each has the party places beside the play button.
class PartyHeroIcons : public PartyTest {
 protected:
  // The friendships come first. Cid gets neither a hero nor a panel, as he serves only as the
  // outsider.
  void SetUp() override {
    PartyTest::SetUp();
    for (int i = 0; i < 2; ++i) {
      social.In(i, [&] {
        backend::NetworkPrefs::SetString("CurrentHeroName", kHeroes[i]);
        engine::GameObject::Create("GameSearcher").AddComponent<net::PlayersGroupController>();
        places[i] = &testing_support::InstantiatePanel<social::GroupSlots>("PartyPlaces");
      });
    }
  }

  // The hero icon on client i's first party place: its sprite, empty while hidden.
  std::string FirstPlaceHero(int i) {
    return social.In(i, [&] {
      // The first place shows the other player, so Ann's panel is compared with Bob's icon and
      // Bob's with Ann's.
      const social::PlayersHeroIconController* icon = places[i]->slot(0)->heroIcon();
      return icon->gameObject().activeSelf() ? icon->icon()->sprite() : std::string();
    });
  }
  std::string IconOf(int i) {
    return social.In(i, [&] { return ui::MainMenuControler::GetHeroIcon(kHeroes[i]); });
  }

  static constexpr const char* kHeroes[2] = {"tkMage", "tkNinja"};
  // Set in SetUp, inside the client that each panel belongs to.
  social::GroupSlots* places[2] = {};
};

TEST_F(PartyHeroIcons, TwoPlayersInAPartyShowEachOthersHeroIcon) {
  // An empty icon would look the same as a hidden one, and two equal icons would hide a player
  // seeing their own hero.
  ASSERT_FALSE(IconOf(0).empty());
  ASSERT_NE(IconOf(0), IconOf(1));
  EXPECT_EQ(FirstPlaceHero(0), "") << "no member, no hero";
  FormParty();
  testing_support::LogRecord annLog(social.client(0));
  // The streamed details are worked out only on failure. They tell whether the slot has the wrong
  // player or the hero's name was not heard.
  ASSERT_TRUE(social.world.RunUntilServed([&] { return FirstPlaceHero(0) == IconOf(1); }, 30.0)) << social.In(0, [&] {
    const auto* icon = places[0]->slot(0)->heroIcon();
    return "player '" + icon->player() + "' heard '" + engine::Singleton<net::PlayersGroupController>::Get()->HeroNameOf(ids[1]) + "'";
  });
  ASSERT_TRUE(social.world.RunUntilServed([&] { return FirstPlaceHero(1) == IconOf(0); }, 30.0)) << FirstPlaceHero(1);
}

TEST_F(PartyHeroIcons, AnUnknownHeroOrASenderOutsideThePartyLeavesTheIconAsItWas) {
  FormParty();
  // Bob's icon has to be showing first, or there would be nothing to keep.
  ASSERT_TRUE(social.world.RunUntilServed([&] { return FirstPlaceHero(0) == IconOf(1); }, 30.0));
  testing_support::LogRecord annLog(social.client(0));
  // Bob may send but names an unknown hero, while Cid names a known hero but may not send.
  social.In(1, [&] { CentrifugeManager::SendCommand(ids[0], CentrifugeManager::COMMAND_SEND_HERO_NAME, "tkNobody"); });
  social.In(2, [&] { CentrifugeManager::SendCommand(ids[0], CentrifugeManager::COMMAND_SEND_HERO_NAME, "tkMage"); });
  // Both log lines must be there before the icon is checked, or the check could pass before the
  // commands arrive.
  ASSERT_TRUE(social.world.RunUntilServed([&] {
    return annLog.Count("Party member " + ids[1] + " plays a hero the catalogue lacks; its icon stays as it was") == 1 &&
           annLog.Count("Messaging: refused \"send_hero_name\" from " + ids[2] + ", who is not a party member") == 1;
  }, 30.0));
  EXPECT_EQ(FirstPlaceHero(0), IconOf(1));
}

}  // namespace
}  // namespace party_tests
