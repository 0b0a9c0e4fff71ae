#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// The condition of a progress reward.
struct Task {
  enum class TaskType : std::int32_t { empty = 0, heroLevel = 1, killBoss = 2, findJinn = 3 };

  TaskType taskType = TaskType::empty;
  int value = 0;       // hero level of a heroLevel task
  int bossNumber = 0;  // killBoss: world × 4 + the boss's number within the world (1 to 4)
  std::string condition;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("taskType", &Task::taskType, ReadTaskType),
        engine::Opt("value", &Task::value),
        engine::Opt("bossNumber", &Task::bossNumber),
        engine::Opt("condition", &Task::condition),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;

 private:
  static TaskType ReadTaskType(const engine::DataReader& value);
};

}  // namespace core
