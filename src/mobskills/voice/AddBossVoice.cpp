/*
 * Turns a mob's voice data into a voice component on its game object. The shared appear, health
 * and death lines are gathered once, then the kind string picks the component type, which may also
 * get its own skill lines. Kinds are compared exactly, case included, and an unknown or empty one
 * adds nothing.
 */
#include "src/mobskills/voice/AddBossVoice.h"

#include "engine/GameObject.h"
#include "src/mobs/MobVoice.h"
#include "src/mobskills/voice/BossVoice.h"
#include "src/mobskills/voice/BossVoices.h"
#include "src/settings/audio/VelizarVoice.h"

namespace mobskills {

void AddBossVoice(engine::GameObject& go, const mobs::MobVoice& voice) {
  // The thresholds come from the data too, replacing the 0.5 and 0.1 defaults in Lines. Designated
  // initializers must keep the order in which the struct declares its members.
  const BossVoice::Lines lines{.appearVoice = voice.appearVoice,
                               .middleHpVoice = voice.middleHpVoice,
                               .middleHpPercent = voice.middleHpPercent,
                               .lowHpVoice = voice.lowHpVoice,
                               .lowHpPercent = voice.lowHpPercent,
                               .deathVoice = voice.deathVoice};
  if (voice.kind == "Boss") {
    go.AddComponent<BossVoice>().SetLines(lines);
  } else if (voice.kind == "Aoszru") {
    auto& aoszru = go.AddComponent<AoszruVoice>();
    aoszru.SetLines(lines);
    // Skill lines are filled by position, so their order must match the struct's; swapped strings
    // would still compile but play at the wrong skill.
    aoszru.SetSkillLines({voice.fireSpellsVoice, voice.tornadoVoice});
  } else if (voice.kind == "Hastur") {
    auto& hastur = go.AddComponent<HasturVoice>();
    hastur.SetLines(lines);
    hastur.SetSkillLines({voice.tentaclesVoice, voice.voidZonesVoice, voice.blackHoleVoice});
  } else if (voice.kind == "Ananshi") {
    auto& ananshi = go.AddComponent<AnanshiVoice>();
    ananshi.SetLines(lines);
    ananshi.SetSkillLines({voice.spawnEggsVoice, voice.fearVoice});
  } else if (voice.kind == "Mechagolem") {
    auto& golem = go.AddComponent<MechagolemVoice>();
    golem.SetLines(lines);
    golem.SetSkillLines({voice.chargeVoice, voice.misslesVoice});
  } else if (voice.kind == "Velizar") {
    // This type takes shared and skill lines together in one Set call, so the lines gathered above
    // go unused here.
    go.AddComponent<settings::VelizarVoice>().Set({.appearVoice = voice.appearVoice,
                                                   .fireFloorVoice = voice.fireFloorVoice,
                                                   .lazerCastVoice = voice.lazerCastVoice,
                                                   .middleHpVoice = voice.middleHpVoice,
                                                   .middleHpPercent = voice.middleHpPercent,
                                                   .lowHpVoice = voice.lowHpVoice,
                                                   .lowHpPercent = voice.lowHpPercent,
                                                   .deathVoice = voice.deathVoice});
  }
}

}  // namespace mobskills
