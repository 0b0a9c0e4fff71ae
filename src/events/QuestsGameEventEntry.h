#pragma once
#include <memory>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/events/QuestsGameEventData.h"

namespace events {

// The quests event of one events configuration entry, with the progress of its saved value
// ("QuestEvent_<number>", parsed; null or anything but an object when there is none) and its
// quests' days reached and locks as of now. None (logged) when the entry lacks a required key or a
// quest names no kind.
std::shared_ptr<QuestsGameEventData> ReadQuestsGameEventEntry(const engine::Json& entry, const engine::Json& saved,
                                                              engine::DateTime now);

// The art of an event folder: "Chests/GameEventChest/<folder>/<name>".
std::string QuestsEventSprite(const std::string& folder, const char* name);

}  // namespace events
