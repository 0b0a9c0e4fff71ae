#pragma once

namespace engine {
class DataReader;
}

namespace progression {

// The kinds of season quest progress; values are the season quests' own numbers.
enum class SeasonQuestType {
  InflictDamage = 0,
  GetPerks = 1,
  KillMobs = 2,
  KillBosses = 3,
  FinishMap = 4,
  FinishHardmodeMap = 5,
  KillSpiders = 6,
  KillWasps = 7,
  KillGolems = 8,
  KillMushrooms = 9,
  KillGhosts = 10,
  KillCobolds = 11,
  KillSpiderBoss = 12,
  KillWaspBoss = 13,
  KillMushroomBoss = 14,
  KillGhostBoss = 15,
  KillCoboldBoss = 16,
  KillOneHandGolemBoss = 17,
  KillCrabBoss = 18,
  KillGolemBoss = 19,
  KillCrabs = 20,
  KillBugBoss = 21,
  KillNecroGhostBoss = 22,
  KillBarrelBoss = 23,
  KillEntBoss = 24,
  KillIceGolemBoss = 25,
  KillBarrels = 26,
  KillNecroGhosts = 27,
  KillBugs = 28,
  KillEnts = 29,
  HeroPowerUp = 30,
  KillEvilBookBoss = 31,
  KillEvilBooks = 32,
  KillElfMages = 33,
  KillElfMageBoss = 34,
  KillSlimes = 35,
  KillBirds = 36,
  KillScarecrows = 37,
  KillSandWizards = 38,
  KillWerewolfs = 39,
  KillGhostKings = 40,
};

// Authored by member name; an unknown name fails the file.
SeasonQuestType ReadSeasonQuestType(const engine::DataReader& value);

}  // namespace progression
