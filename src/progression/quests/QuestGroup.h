#pragma once
#include "src/core/data/QuestType.h"

namespace progression {

enum class QuestGroup { unknown = 0, adventure = 1, hard = 2, timeMode = 3, expedition = 4, hero = 5, trials = 6 };

// The fixed table of which group a quest type belongs to; a daily quest blocks its whole group.
QuestGroup GetQuestGroup(QuestType type);

}  // namespace progression
