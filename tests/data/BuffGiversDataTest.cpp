/*
 * Checks that each buff kind, apart from the base kind and those on the awaiting list, has at
 * least one asset that something in the game gives. GivenBuffNames gathers names from game
 * effects, from buffs that hold other buffs, from hero start perks, from the witch trait and the
 * pumpkin trick, and from files searched as text. The test then looks each name up in BuffAssets
 * and maps it to its kind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/DataAssets.h"
#include "src/core/data/ApplyBuffEffect.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/HeroTraits.h"
#include "src/core/data/SpreadBuffEffect.h"
#include "src/effects/buffs/ApplyOnHitGameEffectsBuff.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/GroupBuff.h"
#include "src/effects/buffs/RigorBuff.h"
#include "src/perks/AddBuffPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/PumpkinTrick.h"

namespace {

// Buffs the game gives by name from files read by their own code, with the file that names them.
struct GiverFileRow {
  const char* buff;
  const char* file;
};
constexpr GiverFileRow kGiverFiles[] = {
    {"TimeShiftRecharge", "skills/SkillDescriptions.json"},
    {"ShotRideSecondUse", "skills/SkillDescriptions.json"},
    {"FearPlayer", "mobs/trees/SpiderBoss.json"},
};

// Kinds that wait for their giver; a kind leaves this list as soon as something gives it.
const std::set<std::string_view> kKindsAwaitingAGiver = {"FuryBuffImproved"};

// Searches for the name with its quotes, so Fear would not match "FearPlayer". A file that cannot
// be opened reads as empty text and answers false.
bool FileNamesBuff(const char* file, const std::string& buff) {
  std::ifstream in(engine::DataAssets::Root() / file);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return text.find("\"" + buff + "\"") != std::string::npos;
}

std::set<std::string> GivenBuffNames() {
  const effects::BuffAssets& buffs = effects::BuffAssets::Get();
  std::set<std::string> given;
  for (const std::shared_ptr<const effects::GameEffect>& effect : effects::GameEffects::Get().all()) {
    if (const auto* apply = dynamic_cast<const effects::ApplyBuffEffect*>(effect.get())) {
      given.insert(apply->buff);
      given.insert(apply->critHitBuff);
    }
    if (const auto* spread = dynamic_cast<const effects::SpreadBuffEffect*>(effect.get())) given.insert(spread->buff);
  }
  // Buffs that give buffs.
  for (const effects::BuffBase* buff : buffs.OfKind<effects::GroupBuff>()) {
    // The cast relies on OfKind answering only buffs of the kind asked for; the two loops below do
    // the same.
    for (const effects::BuffBase* member : static_cast<const effects::GroupBuff*>(buff)->group) given.insert(member->name);
  }
  for (const effects::BuffBase* buff : buffs.OfKind<effects::RigorBuff>()) {
    // freezeBuff may be null, and such a buff adds nothing.
    if (const effects::BuffBase* freeze = static_cast<const effects::RigorBuff*>(buff)->freezeBuff) given.insert(freeze->name);
  }
  for (const effects::BuffBase* buff : buffs.OfKind<effects::ApplyOnHitGameEffectsBuff>()) {
    if (const effects::BuffBase* lasting = static_cast<const effects::ApplyOnHitGameEffectsBuff*>(buff)->permanentBuff) {
      given.insert(lasting->name);
    }
  }
  for (const std::shared_ptr<const perks::HeroStartPerk>& perk : perks::HeroStartPerksMap::Get().perks) {
    if (const auto* add = dynamic_cast<const perks::AddBuffPerk*>(perk.get()); add && add->buff) given.insert(add->buff->name);
  }
  given.insert(core::HeroTraits::Get().witch.buff);
  given.insert(perks::PumpkinTrick::kTrickBuff);
  for (const GiverFileRow& row : kGiverFiles) {
    // A row adds its buff only if its file really holds the name, so a stale row cannot make a
    // kind look given.
    if (FileNamesBuff(row.file, row.buff)) given.insert(row.buff);
  }
  given.erase("");
  return given;
}

TEST(BuffGiversData, EveryBuffKindHasAnAssetSomethingInTheGameGives) {
  const effects::BuffAssets& buffs = effects::BuffAssets::Get();
  const std::set<std::string> given = GivenBuffNames();
  for (const GiverFileRow& row : kGiverFiles) {
    EXPECT_TRUE(given.contains(row.buff)) << row.file << " no longer names " << row.buff;
  }
  // Failures here do not stop the test, which is why the kind loop below checks for null again.
  for (const std::string& name : given) EXPECT_NE(buffs.Find(name), nullptr) << "a giver names the missing buff " << name;

  for (const std::string_view kind : effects::BuffAssets::KindNames()) {
    if (kind == "BuffBase") continue;
    std::string giver;
    for (const std::string& name : given) {
      const effects::BuffBase* buff = buffs.Find(name);
      // The last matching name wins; it serves only for the message, since the checks ask just
      // whether there is one.
      if (buff && buffs.KindOf(*buff) == kind) giver = name;
    }
    // Here the check turns round: once a giver exists for FuryBuffImproved, the test fails until
    // the kind is taken off the list.
    if (kKindsAwaitingAGiver.contains(kind)) {
      EXPECT_TRUE(giver.empty()) << kind << " is given by " << giver << ": take it off the awaiting list";
    } else {
      EXPECT_FALSE(giver.empty()) << "nothing in the game gives a buff of kind " << kind;
    }
  }
}

}  // namespace
