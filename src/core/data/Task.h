#pragma once
#include <cstdint>
#include <string>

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

  static Task FromData(const engine::DataReader& reader);
};

}  // namespace core
