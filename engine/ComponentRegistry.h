#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/ComponentClass.h"
#include "engine/GameObject.h"

namespace engine {

// Component classes by name, for components attached by class name. Process-wide and filled at
// start-up by each library's registration function; registering a class again is harmless.
class ComponentRegistry {
 public:
  using Factory = Component& (*)(GameObject&);

  template <class T>
  static void Register(std::string name) {
    Add(std::move(name), ComponentClass::Of<T>(), [](GameObject& go) -> Component& { return go.AddComponent<T>(); });
  }
  // Adds the named class to the object; nullptr (and an error in the log) when no class has that name.
  static Component* Create(std::string_view name, GameObject& go);
  static bool Has(std::string_view name);
  // The registered name of a class, or its C++ name when unregistered.
  static std::string NameOf(const ComponentClass& cls);

 private:
  static void Add(std::string name, const ComponentClass& cls, Factory create);
};

}  // namespace engine
