/*
 * Reads a task's type by name and rejects a killBoss task without a boss.
 */
#include "src/core/data/Task.h"

#include "src/core/data/EnumNames.h"

namespace core {

Task::TaskType Task::ReadTaskType(const engine::DataReader& value) {
  // Names stand in enum order: killBoss at index 2 is value 2.
  static constexpr std::array<std::string_view, 4> kTaskTypeNames{"empty", "heroLevel", "killBoss", "findJinn"};
  return ReadEnumByName<TaskType>(value, kTaskTypeNames);
}

void Task::AfterRead(const engine::DataReader& reader) const {
  // bossNumber defaults to 0, so leaving it out fails too.
  if (taskType == TaskType::killBoss && bossNumber < 1) reader.Fail("bossNumber", "a killBoss task names a boss");
}

}  // namespace core
