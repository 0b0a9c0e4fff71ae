/*
 * Maps class names to factory functions in one process-wide table guarded by a mutex. The table is
 * filled with the built-in tasks when first touched, and later registrations overwrite entries by
 * name.
 */
#include "engine/bt/TaskRegistry.h"

#include <mutex>
#include <unordered_map>

#include "engine/bt/BuiltinTasks.h"

namespace engine::bt {

namespace {

struct Table {
  Table() {
    for (auto& [name, create] : BuiltinTasks()) byName.emplace(std::move(name), create);
  }
  std::mutex mutex;
  std::unordered_map<std::string, TaskRegistry::Factory> byName;
};

Table& table() {
  // Built on first use, so a library may register tasks during static initialisation, whatever the
  // order.
  static Table t;
  return t;
}

}  // namespace

void TaskRegistry::Add(std::string name, Factory create) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  t.byName[std::move(name)] = create;
}

std::unique_ptr<Task> TaskRegistry::Create(std::string_view name) {
  // The factory is copied out under the lock and called after it is released, so a task's
  // constructor may use the registry without deadlocking.
  Factory create = nullptr;
  {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.byName.find(std::string(name));
    if (it != t.byName.end()) create = it->second;
  }
  return create ? create() : nullptr;
}

bool TaskRegistry::Has(std::string_view name) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.byName.count(std::string(name)) > 0;
}

}  // namespace engine::bt
