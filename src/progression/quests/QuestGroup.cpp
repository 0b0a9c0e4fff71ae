/*
 * Maps each quest type to its group with a plain switch that keeps no state. Callers use the group
 * to choose a description format, a portrait or a destination, so moving a type to another group
 * changes all of these for it.
 */
#include "src/progression/quests/QuestGroup.h"

namespace progression {

QuestGroup GetQuestGroup(QuestType type) {
  switch (type) {
    case QuestType::KillBosses:
    case QuestType::KillMobs:
    case QuestType::KillElites:
      return QuestGroup::adventure;
    case QuestType::KillBossesHard:
    case QuestType::KillMobsHard:
    case QuestType::KillElitesHard:
      return QuestGroup::hard;
    case QuestType::KillMobsTimeMode:
    case QuestType::KillElitesTimeMode:
      return QuestGroup::timeMode;
    case QuestType::KillMobsExpedition:
    case QuestType::KillElitesExpedition:
    case QuestType::KillBossesExpedition:
      return QuestGroup::expedition;
    case QuestType::InflictDamageWithHero:
    case QuestType::LearnPerksWithHero:
      return QuestGroup::hero;
    case QuestType::KillElitesTrials:
    case QuestType::KillBossesTrials:
    case QuestType::KillMobsTrials:
      return QuestGroup::trials;
    // A type not listed above, QuestType::empty included, lands here, and its slot then shows no
    // map button.
    default:
      return QuestGroup::unknown;
  }
}

}  // namespace progression
