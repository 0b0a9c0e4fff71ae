#include "src/core/data/Task.h"

#include "src/core/data/EnumNames.h"

namespace core {

Task Task::FromData(const engine::DataReader& reader) {
  static constexpr std::array<std::string_view, 4> kTaskTypeNames{"empty", "heroLevel", "killBoss", "findJinn"};
  Task t;
  t.taskType = reader.Has("taskType") ? ReadEnumByName<TaskType>(reader, "taskType", kTaskTypeNames) : TaskType::empty;
  t.value = reader.Optional("value", 0);
  t.bossNumber = reader.Optional("bossNumber", 0);
  t.condition = reader.Optional<std::string>("condition", "");
  if (t.taskType == TaskType::killBoss && t.bossNumber < 1) reader.Fail("bossNumber", "a killBoss task names a boss");
  return t;
}

}  // namespace core
