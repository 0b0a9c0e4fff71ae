/*
 * Keeps one process-wide table, guarded by a mutex, that leads from names to component factories
 * and from classes back to names.
 */
#include "engine/ComponentRegistry.h"

#include <mutex>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {

namespace {

struct Entry {
  const ComponentClass* cls;
  ComponentRegistry::Factory create;
};

struct Table {
  std::mutex mutex;
  std::unordered_map<std::string, Entry> byName;
  std::unordered_map<const ComponentClass*, std::string> names;
};

Table& table() {
  // Built on first use, so registration works even during static initialisation.
  static Table t;
  return t;
}

}  // namespace

void ComponentRegistry::Add(std::string name, const ComponentClass& cls, Factory create) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  // Copies the name, as the next line moves it. A class keeps its first name here, while a reused
  // name below goes to the latest class.
  t.names.emplace(&cls, name);
  t.byName[std::move(name)] = Entry{&cls, create};
}

Component* ComponentRegistry::Create(std::string_view name, GameObject& go) {
  Factory create = nullptr;
  {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.byName.find(std::string(name));
    if (it != t.byName.end()) create = it->second.create;
  }
  if (!create) {
    Log::Error("No component class is registered under the name '" + std::string(name) + "'");
    return nullptr;
  }
  // Runs after the lock is released, so a component being added may use the registry without
  // deadlocking on the mutex.
  return &create(go);
}

bool ComponentRegistry::Has(std::string_view name) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  return t.byName.count(std::string(name)) > 0;
}

std::string ComponentRegistry::NameOf(const ComponentClass& cls) {
  Table& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.names.find(&cls);
  return it == t.names.end() ? cls.name : it->second;
}

}  // namespace engine
