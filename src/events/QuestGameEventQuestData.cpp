/*
 * Holds one quest's progress, moves it towards its target, steps it through its levels and
 * converts it to and from the saved JSON. Target and points aren't stored but looked up in the
 * configuration for the current level, so raising level changes both at once. The configuration is
 * only pointed to and must outlive the record. A record without one reports a target and points of
 * 0 and an empty description.
 */
#include "src/events/QuestGameEventQuestData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/loc/Localization.h"
#include "engine/Log.h"

namespace events {
namespace {

// A saved number as a 32-bit value; anything else is 0.
int SavedInt(const engine::Json& saved, const char* key) {
  // A missing key, a fraction, a string or a boolean gives 0. The range is checked at 64 bits
  // before narrowing, so 3000000000 reads as 0 instead of turning into some other int.
  const auto it = saved.find(key);
  if (it == saved.end() || !it->is_number_integer()) return 0;
  const auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

}  // namespace

// Only the address of config is kept, so a temporary must not be passed here.
QuestGameEventQuestData::QuestGameEventQuestData(const QuestGameEventQuestConfig& config, std::string coinIcon,
                                                 std::string eventIcon)
    : eventIcon(std::move(eventIcon)), coinIcon(std::move(coinIcon)), config(&config) {}

QuestGameEventQuestData::QuestGameEventQuestData(const engine::Json& saved, const QuestConfigLookup& lookup) {
  if (!saved.is_object() || !saved.contains(kIdKey)) return;
  const engine::Json& id = saved[kIdKey];
  const std::optional<GameEventQuestType> type =
      id.is_string() ? FindGameEventQuestType(id.get<std::string>()) : std::nullopt;
  if (!type) {
    engine::Log::Warning("A saved quest names no quest kind: " + id.dump());
    return;
  }
  // Calling an empty std::function throws, hence the test. Even when config ends up null, the
  // saved progress below is still read.
  config = lookup ? lookup(*type) : nullptr;
  value = SavedInt(saved, kValueKey);
  level = SavedInt(saved, kLevelKey);
  // Only the number 1 means complete; a JSON true reads as 0 through SavedInt.
  isComplete = SavedInt(saved, kCompleteKey) == 1;
}

namespace {

// The current level of a leveled quest; a stored level past the configured ones reads as the last.
const ProgressiveQuestLevel& CurrentLevel(const QuestGameEventQuestConfig& config, int level) {
  // Callers must make sure levels isn't empty, since size() - 1 would wrap around. With three
  // levels a stored 7 reads as index 2 and a stored -1 as index 0; the sign is tested before the
  // cast, which would make -1 huge.
  const std::size_t last = config.levels.size() - 1;
  return config.levels[level < 0 ? 0 : std::min(static_cast<std::size_t>(level), last)];
}

}  // namespace

int QuestGameEventQuestData::ConfigValue() const {
  if (!config) return 0;
  return config->levels.empty() ? config->value : CurrentLevel(*config, level).value;
}

int QuestGameEventQuestData::ConfigPoints() const {
  if (!config) return 0;
  return config->levels.empty() ? config->points : CurrentLevel(*config, level).points;
}

// Anything above the target is dropped: 8 plus 5 with a target of 10 gives 10. Without a config
// the target is 0, so a positive value falls back to 0.
void QuestGameEventQuestData::AddExperience(int amount) {
  value += amount;
  const int target = ConfigValue();
  if (value >= target) value = target;
}

// With three levels, claims take level from 0 to 1 to 2; the third reaches 3, sets isComplete and
// puts level back to 2 so that it stays a valid index. The value is left alone, so progress
// carries over: with targets 10 and 25, a claim at 10 leaves 15 to go.
void QuestGameEventQuestData::SetComplete() {
  if (!config || config->levels.empty()) {
    isComplete = true;
    return;
  }
  level += 1;
  const int levels = static_cast<int>(config->levels.size());
  if (level >= levels) {
    isComplete = true;
    level = levels - 1;
  }
}

engine::Json QuestGameEventQuestData::GetJsonForSave() const {
  engine::Json json = engine::Json::object();
  json[kIdKey] = std::string(GameEventQuestTypeName(config ? config->questType : GameEventQuestType::none));
  // A completed quest is stored as its id and the flag alone, so it reads back with value and
  // level 0.
  if (isComplete) {
    json[kCompleteKey] = 1;
    return json;
  }
  json[kValueKey] = value;
  if (config && !config->levels.empty()) json[kLevelKey] = level;
  return json;
}

std::string QuestGameEventQuestData::GetQuestDescription() const {
  return config ? engine::Localization::Translate(config->questName) : std::string();
}

}  // namespace events
