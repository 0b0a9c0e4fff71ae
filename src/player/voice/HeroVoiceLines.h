#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"

namespace player {

// A phrase said when the hero casts the skill of that description name.
struct SkillSound {
  std::string skillDescription;
  std::string soundName;
  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("skillDescription", &SkillSound::skillDescription),
                              engine::Req("soundName", &SkillSound::soundName)};
  }
};

// A phrase said when the hero takes the transformation model of that name.
struct ModelsSound {
  std::string model;
  std::string soundName;
  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("model", &ModelsSound::model), engine::Req("soundName", &ModelsSound::soundName)};
  }
};

// Two heroes of the party answer each other: the first says its phrase, the second replies.
struct VoiceDialog {
  std::string firstHero;  // hero names (HeroConfig::heroName)
  std::string firstPhrase;
  std::string secondHero;
  std::string secondPhrase;
  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("firstHero", &VoiceDialog::firstHero), engine::Req("firstPhrase", &VoiceDialog::firstPhrase),
                              engine::Req("secondHero", &VoiceDialog::secondHero),
                              engine::Opt("secondPhrase", &VoiceDialog::secondPhrase)};
  }
};

// What one hero says and when; every name is a sound of the audio catalogue, an empty one is silent.
struct HeroVoiceLines {
  std::string heroName;
  std::string selectHeroSoundName;
  float ultPhraseCd = 10;  // seconds between two ultimate phrases
  std::string ultHeroSoundName;
  std::string lowHpHeroSoundName;
  float hpPercent = 0.2f;  // health fraction at or below which the low-health phrase is due
  std::string bossEndSoundName;
  std::string roomEndSoundName;
  float roomEndVoiceChance = 0.1f;
  std::vector<std::string> startLevelSoundsNames;  // for the first, second and third level of a run
  std::vector<SkillSound> skillsSounds;
  std::vector<ModelsSound> modelsSounds;
  std::string resurectSoundName;
  std::string teleportSoundName;
  std::string successStealingSoundName;
  std::string failureStealingSoundName;
  float delayBetweenDialogPhrases = 1;
  std::vector<VoiceDialog> dialogs;  // this hero speaks first in each
  float dialogChance = 1;

  static constexpr auto Fields() {
    using L = HeroVoiceLines;
    return engine::FieldTable{
        engine::Req("heroName", &L::heroName),
        engine::Opt("selectHeroSoundName", &L::selectHeroSoundName),
        engine::Opt("ultPhraseCd", &L::ultPhraseCd),
        engine::Opt("ultHeroSoundName", &L::ultHeroSoundName),
        engine::Opt("lowHpHeroSoundName", &L::lowHpHeroSoundName),
        engine::Opt("hpPercent", &L::hpPercent),
        engine::Opt("bossEndSoundName", &L::bossEndSoundName),
        engine::Opt("roomEndSoundName", &L::roomEndSoundName),
        engine::Opt("roomEndVoiceChance", &L::roomEndVoiceChance),
        engine::Opt("startLevelSoundsNames", &L::startLevelSoundsNames),
        engine::Opt("skillsSounds", &L::skillsSounds),
        engine::Opt("modelsSounds", &L::modelsSounds),
        engine::Opt("resurectSoundName", &L::resurectSoundName),
        engine::Opt("teleportSoundName", &L::teleportSoundName),
        engine::Opt("successStealingSoundName", &L::successStealingSoundName),
        engine::Opt("failureStealingSoundName", &L::failureStealingSoundName),
        engine::Opt("delayBetweenDialogPhrases", &L::delayBetweenDialogPhrases),
        engine::Opt("dialogs", &L::dialogs),
        engine::Opt("dialogChance", &L::dialogChance),
    };
  }
};

// Every hero's voice (data/heroes/HeroVoices.json).
struct HeroVoices {
  std::vector<HeroVoiceLines> voices;
  static constexpr auto Fields() { return engine::FieldTable{engine::Req("voices", &HeroVoices::voices)}; }

  // The voice of that hero; none, logged, when the file cannot be read or has no such hero.
  static const HeroVoiceLines* Find(std::string_view heroName);
};

}  // namespace player
