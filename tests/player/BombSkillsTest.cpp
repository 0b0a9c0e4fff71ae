/*
 * Casts the bomb and the lightning strike in a room of two clients and checks that both end up
 * with the same result. Learn puts a spell into a hero's slot on both clients and returns the
 * owner's skill, which a test casts at a point directly. Helpers then read one client at a time:
 * mob health, the bomb's model, effects, sounds and damage events. What the casting client changes
 * is visible there at once, while the other client needs the room to run first. The last test
 * sends calls from the wrong client and expects their receiver to refuse them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "realtime/NetworkView.h"
#include "src/core/data/SkillDescription.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/SecondRes.h"
#include "src/skills/area/AreaSkillRules.h"
#include "src/skills/area/BombSkill.h"
#include "src/skills/area/LightningStrikeSkill.h"
#include "src/skills/attackobjects/Bomb.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/settings/UiSounds.h"
#include "tests/player/SkillFixture.h"

namespace player_tests {
namespace {

using skills::SkillController;

// The point skills' slots fire without effect, so these cast at a point directly, as the hero's
// owner would once it has chosen one. The hero faces +z from the origin; mobs are the master's.
class BombSkills : public SkillFixture {
 protected:
  // The book's spell of that name in its slot of the hero of heroView, on both clients, sent by
  // the hero's owner; that client's skill.
  template <class S>
  S* Learn(const std::string& spell, std::int32_t heroView, int owner) {
    // The entry supplies both the slot and the id the call below needs. The search does not stop
    // at a match, so the last entry of that name wins.
    const skills::UISpellInfo* info = nullptr;
    In(owner, [&] {
      for (const skills::UISpellInfo& entry : Skills(owner, heroView).SpellDataBase()) {
        if (entry.skillDescription && entry.skillDescription->name == spell) info = &entry;
      }
    });
    EXPECT_NE(info, nullptr) << spell;
    // EXPECT_NE records the failure but does not leave the function, so this return keeps the null
    // entry from being read. Callers check the result with an ASSERT.
    if (!info) return nullptr;
    const auto index = static_cast<std::int32_t>(info->skillDescription->spellSlot);
    In(owner, [&] {
      // Sent to all, the owner included, so both clients fill the slot through the same call.
      room.client(owner).FindView(heroView)->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, info->ID);
    });
    // The cast of an empty slot yields null, as does that of a slot still holding another skill,
    // so both count as not ready yet.
    EXPECT_TRUE(room.RunUntil([&] {
      for (int client = 0; client < 2; ++client) {
        const skills::Skill* held = In(client, [&] { return Skills(client, heroView).slot(index); });
        if (!dynamic_cast<const S*>(held)) return false;
      }
      return true;
    }));
    return In(owner, [&] { return dynamic_cast<S*>(Skills(owner, heroView).slot(index)); });
  }
  SkillController& Skills(int client, std::int32_t heroView) {
    return *room.client(client).FindView(heroView)->GetComponent<SkillController>();
  }
  std::int32_t BareMob(engine::Vector3 at) { return SpawnMob(at, true); }
  // The bomb client 0 has laid, by view id; 0 when there is none.
  std::int32_t LaidBomb() {
    // Takes the first bomb found, which is enough as long as a test has one bomb at a time.
    return In(0, [&] {
      const std::vector<skills::Bomb*> bombs = engine::FindObjectsOfType<skills::Bomb>();
      return bombs.empty() ? 0 : bombs.front()->GetComponent<realtime::NetworkView>()->viewID();
    });
  }
  // The blast hides the model while the bomb object lives on, so this tells a ticking bomb from a
  // spent one. The bomb must still exist on that client, as the view is used unchecked.
  bool ModelShown(int client, std::int32_t bomb) {
    return In(client, [&] { return OnView<skills::Bomb>(client, bomb)->transform().Find("Model")->gameObject().activeSelf(); });
  }
  int ActiveFx(int client, const std::string& name) {
    int count = 0;
    In(client, [&] {
      engine::Current().world().ForEachObject([&](engine::GameObject& go) {
        // Inactive objects are left out, so an effect that exists but is switched off does not
        // count.
        if (go.activeInHierarchy() && go.name() == name) ++count;
      });
    });
    return count;
  }
  // Each client's sounds, heard through a backend that records them.
  void ListenToSounds() {
    for (int client = 0; client < 2; ++client) {
      In(client, [&] {
        settings::UiSounds::AddToCatalogue();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The raw pointer is taken before the move hands ownership to the audio manager. It stays
        // usable only while that backend remains installed.
        heard_[client] = backend.get();
        engine::AudioManager::Get().SetBackend(std::move(backend));
      });
    }
  }
  long Started(int client, const std::string& sound) {
    // Counts the starts since ListenToSounds, which has to run first; a sound that has ended still
    // counts.
    const std::vector<std::string> started = In(client, [&] { return heard_[client]->started(); });
    return std::count(started.begin(), started.end(), sound);
  }
  // Damage calls that client's copy of the mob takes.
  void CountHits(int client, std::int32_t mob, int& hits) {
    In(client, [&] {
      // The counter is captured by reference and has to outlive any further running of the room.
      OnView<player::MobHealth>(client, mob)->onGetDamaged.Subscribe([&hits](int, engine::GameObject*, const std::any*) { ++hits; });
    });
  }

  engine::NullAudioBackend* heard_[2] = {nullptr, nullptr};
};

TEST_F(BombSkills, ABombThatFindsNothingStillBlastsOnBothClientsAndIsGoneThreeSecondsLater) {
  ListenToSounds();
  auto* skill = Learn<skills::BombSkill>("TickingBomb", heroId, 0);
  ASSERT_NE(skill, nullptr);
  // Read before the cast, to show that the bomb costs 30.
  const float mana = In(0, [&] { return On<player::SecondRes>(0).curValue(); });
  In(0, [&] { skill->CastToPoint(engine::Vector3(0, 0, 6)); });
  const std::int32_t bomb = LaidBomb();
  ASSERT_NE(bomb, 0);
  EXPECT_FLOAT_EQ(In(0, [&] { return On<player::SecondRes>(0).curValue(); }), mana - 30);
  // The owner has the bomb as soon as the cast returns; the other client gets it after the room
  // has run.
  ASSERT_TRUE(room.RunUntil([&] { return OnView<skills::Bomb>(1, bomb) != nullptr; }));
  Wait(1.0);  // still ticking: the bomb lives 2.5 s
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    EXPECT_TRUE(ModelShown(client, bomb));
    EXPECT_EQ(Started(client, "bombTicking"), 1);
    EXPECT_EQ(Started(client, "bombDetonate"), 0);
  }
  EXPECT_TRUE(In(0, [&] { return OnView<skills::Bomb>(0, bomb)->isRun(); }));
  EXPECT_FALSE(In(1, [&] { return OnView<skills::Bomb>(1, bomb)->isRun(); })) << "only the owner times the bomb";
  // About 3 seconds after the cast and so half a second after the blast: the model is gone and the
  // effect plays, but the bomb itself still exists.
  Wait(2.0);
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    EXPECT_FALSE(ModelShown(client, bomb));
    EXPECT_EQ(ActiveFx(client, "TickingBombFx"), 1);
    EXPECT_EQ(Started(client, "bombDetonate"), 1);
    EXPECT_NE(OnView<skills::Bomb>(client, bomb), nullptr);
  }
  Wait(2.0);  // 2.5 s after the blast: still there
  EXPECT_NE(OnView<skills::Bomb>(1, bomb), nullptr);
  // That makes about 3.5 seconds since the blast, past the 3 after which the bomb is removed.
  Wait(1.0);
  EXPECT_EQ(OnView<skills::Bomb>(0, bomb), nullptr);
  EXPECT_EQ(OnView<skills::Bomb>(1, bomb), nullptr);
}

TEST_F(BombSkills, ABombOverAMobHurtsItOnceAndLeavesItEqualOnBothClients) {
  auto* skill = Learn<skills::BombSkill>("TickingBomb", heroId, 0);
  ASSERT_NE(skill, nullptr);
  const std::int32_t under = BareMob({0, 0, 6});
  // The distance from the bomb at z 6 is 5.5.
  const std::int32_t far = BareMob({0, 0, 11.5f});  // beyond the radius of 5
  int hits[2] = {0, 0};
  // Subscribed before the cast, so that the blast's own hit is counted.
  for (int client = 0; client < 2; ++client) CountHits(client, under, hits[client]);
  In(0, [&] { skill->CastToPoint(engine::Vector3(0, 0, 6)); });
  const std::int32_t bomb = LaidBomb();
  // The hidden model marks the blast, and the health is read right then, before the burn can add
  // to the loss.
  ASSERT_TRUE(room.RunUntil([&] { return !ModelShown(0, bomb); }, 4.0));
  const int damage = In(0, [&] { return skills::AreaSkillRules::Damage(50, 1.5f, Hero(0)); });
  EXPECT_EQ(500 - MobHp(0, under), damage);
  ASSERT_TRUE(room.RunUntil([&] { return !ModelShown(1, bomb); }));
  EXPECT_EQ(hits[0], 1);
  EXPECT_EQ(hits[1], 1);
  Wait(4.0);  // the burn it leaves has run out
  // After the burn the exact health is not predicted; the two copies just have to agree, which
  // shows that the burn ran alike on both.
  EXPECT_EQ(MobHp(1, under), MobHp(0, under));
  EXPECT_EQ(MobHp(0, far), 500);
  EXPECT_EQ(MobHp(1, far), 500);
  EXPECT_EQ(OnView<skills::Bomb>(0, bomb), nullptr);
  EXPECT_EQ(OnView<skills::Bomb>(1, bomb), nullptr);
}

// A hero of client 1 strikes: it picks the mobs, the master deals the damage.
TEST_F(BombSkills, TheStrikeHurtsWhatIsStrictlyInsideOnceOnTheMastersAuthority) {
  std::int32_t hero1 = 0;
  In(1, [&] {
    // Instantiated by client 1, which makes it the owner of this hero, while the mobs stay with
    // client 0 as the master. That separates the one who picks the targets from the one who deals
    // the damage.
    hero1 = room.client(1)
                .Instantiate("Hero", engine::Vector3(0, 0, -5), engine::Quaternion(1, 0, 0, 0),
                             engine::ValueArray{engine::Value(std::string("model")), engine::Value(100.0f), engine::Value(10.0f),
                                                engine::Value(std::string("tkAngel"))})
                ->GetComponent<realtime::NetworkView>()
                ->viewID();
  });
  // Learn uses the hero's skill controller on both clients, so both must have it, with its main
  // slot filled, before the test goes on.
  ASSERT_TRUE(room.RunUntil([&] {
    for (int client = 0; client < 2; ++client) {
      const realtime::NetworkView* view = room.client(client).FindView(hero1);
      const auto* skills = view ? view->GetComponent<SkillController>() : nullptr;
      if (!skills || !skills->slot(SkillController::mainSlotId)) return false;
    }
    return true;
  }));
  auto* skill = Learn<skills::LightningStrikeSkill>("LightningStrike", hero1, 1);
  ASSERT_NE(skill, nullptr);
  const engine::Vector3 point(0, 0, 10);
  // At a distance of 3 from the point, well within the radius.
  const std::int32_t inside = BareMob({3, 0, 10});
  // From z 10 to z 17 is exactly 7, and the comparison is strict, so this mob must stay at 500.
  const std::int32_t edge = BareMob({0, 0, 17});  // exactly the radius 7
  int hits[2] = {0, 0};
  for (int client = 0; client < 2; ++client) CountHits(client, inside, hits[client]);
  auto& resource = *room.client(1).FindView(hero1)->GetComponent<skills::SkillResource>();
  // Filled up first, so that the cost of 40 can be paid and then be read off from the maximum.
  In(1, [&] { resource.set_curValue(resource.maxValue()); });
  In(1, [&] { skill->CastToPoint(point); });
  EXPECT_FLOAT_EQ(In(1, [&] { return resource.curValue(); }), resource.maxValue() - 40);
  const int damage = In(1, [&] { return skills::AreaSkillRules::Damage(80, 2.0f, room.client(1).FindView(hero1)->gameObject()); });
  ASSERT_TRUE(room.RunUntil([&] { return MobHp(0, inside) < 500; }));
  EXPECT_EQ(500 - MobHp(0, inside), damage);
  EXPECT_TRUE(room.RunUntil([&] { return MobHp(1, inside) == MobHp(0, inside); }));
  // A second hit would need time to arrive; the unchanged loss after this wait shows that the
  // strike hit once.
  Wait(1.0);
  EXPECT_EQ(500 - MobHp(0, inside), damage);
  // The master's one hit, dealt on both through the mob.
  EXPECT_EQ(hits[0], 1);
  EXPECT_EQ(hits[1], 1);
  EXPECT_EQ(MobHp(0, edge), 500);
  EXPECT_EQ(MobHp(1, edge), 500);

  // The owner's strike sent to everyone is still dealt by the master alone.
  In(1, [&] {
    // Skips the cast and names the target and a damage of 10 itself. Both clients receive the
    // call, so a client other than the master dealing damage would push the counts above 2 and the
    // loss above 10.
    room.client(1).FindView(hero1)->RPC<&skills::LightningStrikeSkill::MainStrikeRPC>(
        realtime::RpcTarget::All, hero1, std::vector<std::int32_t>{inside}, std::int32_t{10});
  });
  EXPECT_TRUE(room.RunUntil([&] { return hits[0] == 2 && hits[1] == 2; }));
  Wait(0.5);
  EXPECT_EQ(hits[0], 2);
  EXPECT_EQ(hits[1], 2) << "the owner's own copy of the call deals nothing";
  EXPECT_EQ(500 - MobHp(0, inside), damage + 10);
  EXPECT_EQ(MobHp(1, inside), MobHp(0, inside));
}

TEST_F(BombSkills, CallsFromAnotherThanTheOwnerAreRefusedByTheirReceiver) {
  auto* bombSkill = Learn<skills::BombSkill>("TickingBomb", heroId, 0);
  auto* strike = Learn<skills::LightningStrikeSkill>("LightningStrike", heroId, 0);
  // Both skills are learned first, so that the calls below reach a hero that really holds them.
  ASSERT_TRUE(bombSkill && strike);
  const std::int32_t mob = BareMob({0, 0, 6});
  In(0, [&] { bombSkill->CastToPoint(engine::Vector3(0, 0, 6)); });
  const std::int32_t bomb = LaidBomb();
  ASSERT_TRUE(room.RunUntil([&] { return OnView<skills::Bomb>(1, bomb) != nullptr; }));
  const std::int32_t sender = room.client(1).localActorNumber();
  // Refusals are counted per sender on client 0, and the count from before the calls is kept as
  // the base to compare with.
  const auto refused = [&] { return In(0, [&] { return room.client(0).refusedCalls().from(sender); }); };
  const std::int64_t before = refused();
  // Client 1 owns neither the hero nor the bomb. In a room of two, Others means client 0, which is
  // also the master, so all three calls arrive at the same receiver and raise its count by 3.
  In(1, [&] {
    room.client(1).FindView(bomb)->RPC<&skills::Bomb::ApplyEffect>(realtime::RpcTarget::Others, std::vector<std::int32_t>{mob},
                                                                  heroId);
    realtime::NetworkView* hero = room.client(1).FindView(heroId);
    hero->RPC<&skills::BombSkill::StartBomb>(realtime::RpcTarget::Others, bomb, std::int32_t{1000});
    hero->RPC<&skills::LightningStrikeSkill::MainStrikeRPC>(realtime::RpcTarget::MasterClient, heroId,
                                                            std::vector<std::int32_t>{mob}, std::int32_t{1000});
  });
  EXPECT_TRUE(room.RunUntil([&] { return refused() == before + 3; }));
  Wait(0.5);  // well before the bomb's own blast
  // The bomb is still ticking, so the foreign call did not set it off early, and the mob right at
  // its point has lost nothing to the two calls carrying a damage of 1000.
  EXPECT_TRUE(ModelShown(0, bomb));
  EXPECT_EQ(MobHp(0, mob), 500);
}

}  // namespace
}  // namespace player_tests
