#pragma once

namespace progression {

// How much the quest tracker shows, kept in the device-local "QuestsSetting".
enum class QuestsSetting { showAll = 0, noArrow = 1, hideAll = 2 };

}  // namespace progression
