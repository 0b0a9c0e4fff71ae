/*
 * Checks the choices a player makes around the hub: difficulty, citadel portals and server region.
 * Each is kept in the device settings, so the tests write a setting, create the component inside a
 * client's scope and compare both the object and the stored value. The difficulty index also
 * travels over the network, where the room master's value replaces the one a member had saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "src/core/data/LevelDefinition.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/net/rooms/Difficult.h"
#include "tests/net/HubFixture.h"
#include "tests/support/PanelLayouts.h"

namespace net_tests {

using testing_support::NetFixture;
namespace {

// Apart from the neutral first row every number differs, so a getter that reads the wrong row or
// column is caught.
const std::vector<core::DifficultData> kTable = {{1, 1, 1, 1, 1}, {2, 3, 4, 5, 6}, {7, 8, 9, 10, 11}};

net::Difficult& AddDifficult(NetFixture& f, int i) {
  return *f.In(i, [] {
    net::Difficult& d = engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
    d.set_difficultMap(kTable);
    return &d;
  });
}

int Saved(NetFixture& f, int i) {
  // The default of -1 tells a missing key from a saved 0.
  return f.In(i, [] { return engine::DeviceSettings::GetInt(net::Difficult::difficultKey, -1); });
}

TEST(Difficulty, FirstCreationSavesZeroAndRatesFollowTheRow) {
  NetFixture f;
  EXPECT_FALSE(f.In(0, [] { return net::Difficult::IsDifficultSaved(); }));
  net::Difficult& d = AddDifficult(f, 0);
  EXPECT_EQ(d.GetDifficult(), 0);
  EXPECT_EQ(Saved(f, 0), 0);
  EXPECT_TRUE(f.In(0, [] { return net::Difficult::IsDifficultSaved(); }));
  f.In(0, [&] { d.SetDifficult(1); });
  EXPECT_EQ(std::vector<float>({d.GetMobHpRate(), d.GetMobDamageRate(), d.GetBossHpRate(), d.GetBossDamageRate(),
                                d.GetHealRuneRate()}),
            std::vector<float>({2, 3, 4, 5, 6}));
  f.In(0, [&] { d.SetDifficult(7); });
  EXPECT_EQ(d.GetBossHpRate(), 1.0f) << "outside the table";
}

TEST(Difficulty, TheShippedTablesThirdRowIsTheHardestChoice) {
  NetFixture f;
  // Created without AddDifficult, because kTable would replace the shipped map that this test is
  // about.
  net::Difficult& d = *f.In(0, [] { return &engine::GameObject::Create("Difficult").AddComponent<net::Difficult>(); });
  ASSERT_EQ(d.rowCount(), 3);
  // Read at index 0, before the third row is chosen, to have something to compare that row with.
  const std::vector<float> easiest = {d.GetMobHpRate(), d.GetBossHpRate()};
  f.In(0, [&] { d.SetDifficult(2); });
  const core::DifficultData third = f.In(0, [] { return core::DifficultMap::Get().difficultDatas()[2]; });
  EXPECT_EQ(std::vector<float>({d.GetMobHpRate(), d.GetMobDamageRate(), d.GetBossHpRate(), d.GetBossDamageRate(),
                                d.GetHealRuneRate()}),
            std::vector<float>({third.mobHpCoef, third.mobDamageCoef, third.bossHpCoef, third.bossDamageCoef,
                                third.healRuneDropCoef}));
  EXPECT_GT(d.GetMobHpRate(), easiest[0]);
  EXPECT_GT(d.GetBossHpRate(), easiest[1]);
}

TEST(Difficulty, TheMastersIndexOverwritesTheMembersSavedChoice) {
  HubFixture f;
  // Stored before the component is created, so client 1 starts at 2 and taking over the master's 0
  // is a visible change.
  f.In(1, [] { engine::DeviceSettings::SetInt(net::Difficult::difficultKey, 2); });
  std::vector<net::Difficult*> d;
  for (int i = 0; i < 3; ++i) d.push_back(&AddDifficult(f, i));
  EXPECT_EQ(d[1]->GetDifficult(), 2);
  f.ConnectAll();
  f.EnterOwnHubRoom(0);
  for (int i = 1; i < 3; ++i) {
    f.WaitForOpenListing(i);
    f.In(i, [&] { realtime::RealtimeClient::Get().JoinRoom(f.client(0).roomName()); });
    ASSERT_TRUE(f.RunUntil([&] { return f.client(i).inRoom(); }));
  }
  f.In(0, [&] { d[0]->SetDifficultOthers(); });
  ASSERT_TRUE(f.RunUntil([&] { return d[1]->GetDifficult() == 0; }, 2.0));
  EXPECT_EQ(Saved(f, 1), 0);

  // a member's own call is not taken by the others
  f.In(2, [&] {
    // Client 2 is a member here, not the master. The second of run time below gives its message
    // time to arrive, without which the checks would prove nothing.
    d[2]->SetDifficult(1);
    d[2]->SetDifficultOthers();
  });
  f.world.RunFor(1.0);
  EXPECT_EQ(d[0]->GetDifficult(), 0);
  EXPECT_EQ(d[1]->GetDifficult(), 0);
}

TEST(HubPortals, DifficultyLadderAndDoneList) {
  NetFixture f;
  f.In(0, [] {
    // Arguments outside the ladder are held to its ends, -1 to the value 1 and 9 to the value 14.
    // The call without an argument goes by the current portal and gives 0 before one is taken.
    EXPECT_EQ(net::CitadelPortals::GetDifficult(-1), 1);
    EXPECT_EQ(net::CitadelPortals::GetDifficult(9), 14);
    EXPECT_EQ(net::CitadelPortals::GetDifficult(), 0);
    for (int taken = 1; taken <= 7; ++taken) {
      net::CitadelPortals::SetCurrentPortal(taken);
      if (taken == 3) {
        EXPECT_EQ(net::CitadelPortals::GetDifficult(), 8);
      }
    }
    EXPECT_EQ(net::CitadelPortals::GetDifficult(), 14);
    EXPECT_TRUE(net::CitadelPortals::IsPortalFinish(3));
    net::CitadelPortals::ResetPortals();
    EXPECT_EQ(net::CitadelPortals::GetCurrentPortalNumber(), 0);

    EXPECT_TRUE(net::CitadelPortals::GetPortalsDoneList().empty());
    engine::DeviceSettings::SetString(net::CitadelPortals::PORTALS_DONE_LIST, "a|b");
    core::LevelDefinition level;
    level.levelName = "b";
    // A name that is already in the list is not added again; a new one goes to the end.
    net::CitadelPortals::SaveToPortalsDoneList(level);
    EXPECT_EQ(engine::DeviceSettings::GetString(net::CitadelPortals::PORTALS_DONE_LIST), "a|b");
    level.levelName = "c";
    net::CitadelPortals::SaveToPortalsDoneList(level);
    EXPECT_EQ(engine::DeviceSettings::GetString(net::CitadelPortals::PORTALS_DONE_LIST), "a|b|c");
    EXPECT_TRUE(net::CitadelPortals::IsPortalDone(level));
    engine::DeviceSettings::SetString(net::CitadelPortals::PORTALS_DONE_LIST, "a||b");
    // An empty entry between two separators is kept as a name, whereas an unset list above gave no
    // entries at all.
    EXPECT_EQ(net::CitadelPortals::GetPortalsDoneList(), (std::vector<std::string>{"a", "", "b"}));
  });
}

net::RegionConnectionController& AddRegionDropdown(NetFixture& f) {
  return *f.In(0, [] { return &testing_support::InstantiatePanel<net::RegionConnectionController>("RegionDropdown"); });
}

TEST(RegionChoice, OptionsAndNumbersMapAroundTheMissingNone) {
  struct Case {
    int option;
    int region;
  };
  // Region number 4 has no option. Options up to 3 equal their region, and from 4 on the region is
  // one higher, so option 10 is region 11 and region 11 is option 10.
  for (const Case c : {Case{0, 0}, Case{3, 3}, Case{4, 5}, Case{10, 11}, Case{11, 12}}) {
    EXPECT_EQ(net::RegionConnectionController::OptionToRegion(c.option), c.region) << c.option;
    EXPECT_EQ(net::RegionConnectionController::RegionToOption(c.region), c.option) << c.region;
  }
}

TEST(RegionChoice, OutsideTheHubAPickIsStoredAsItsNumber) {
  NetFixture f;
  // Has to be stored before the panel is created, so that the box comes up on it; region 5 is
  // option 4.
  f.In(0, [] { engine::DeviceSettings::SetInt(net::RegionConnectionController::SERVER_REGION, 5); });
  net::RegionConnectionController& region = AddRegionDropdown(f);
  f.world.Step();
  engine::Dropdown& dropDown = *region.dropDown();
  ASSERT_EQ(dropDown.options().size(), 12u);
  EXPECT_EQ(region.regions().front(), "EU");
  EXPECT_EQ(region.regions().back(), "RUE");
  EXPECT_EQ(dropDown.value(), 4) << "AU";
  EXPECT_EQ(dropDown.captionText()->text(), "AU") << "the box shows the stored region";
  // Picking option 10 must store region 11, the region's number and not its place in the list.
  f.In(0, [&] { dropDown.set_value(10); });
  EXPECT_EQ(f.In(0, [] { return engine::DeviceSettings::GetInt(net::RegionConnectionController::SERVER_REGION); }), 11);
  EXPECT_FALSE(f.client(0).connected()) << "nothing else until the next connect";
}

TEST(RegionChoice, PickingTheStoredRegionDoesNothing) {
  NetFixture f;
  net::RegionConnectionController& region = AddRegionDropdown(f);
  f.world.Step();
  // Nothing was picked, so the box still stands at the region in use. The key stays absent, which
  // shows that the call ended without writing even the same value.
  f.In(0, [&] { region.SwitchRegion(); });
  EXPECT_FALSE(f.In(0, [] { return engine::DeviceSettings::HasKey(net::RegionConnectionController::SERVER_REGION); }));
}

}  // namespace
}  // namespace net_tests
