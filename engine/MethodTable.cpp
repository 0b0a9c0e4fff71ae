#include "engine/MethodTable.h"

namespace engine {

int MethodTable::Invoke(Component& self, std::string_view name, std::span<const Value> args) const {
  const auto* overloads = Find(name);
  if (!overloads) return 0;
  int called = 0;
  for (const auto& m : *overloads) {
    if (m.matches(args)) {
      m.invoke(self, args);
      ++called;
    }
  }
  return called;
}

}  // namespace engine
