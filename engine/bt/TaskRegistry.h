#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/bt/Task.h"

namespace engine::bt {

// Task classes by the name tree files give them. Process-wide metadata: each library registers its
// tasks at start-up; the runtime's own tasks are there from the first use. Registering a name again
// replaces its class.
class TaskRegistry {
 public:
  using Factory = std::unique_ptr<Task> (*)();

  template <class T>
  static void Register(std::string name) {
    Add(std::move(name), &Make<T>);
  }
  // A new task of the named class; nullptr when no class has that name.
  static std::unique_ptr<Task> Create(std::string_view name);
  static bool Has(std::string_view name);

  template <class T>
  static std::unique_ptr<Task> Make() {
    return std::make_unique<T>();
  }

 private:
  static void Add(std::string name, Factory create);
};

}  // namespace engine::bt
