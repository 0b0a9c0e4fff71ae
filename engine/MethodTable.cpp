/*
 * Runs bound methods chosen by name and argument kinds, directly through Invoke or for a sender
 * through InvokeRemote. Both test each overload's matches before invoke, which reads its arguments
 * without checking count or kind.
 */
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

RemoteOutcome MethodTable::InvokeRemote(Component& self, std::string_view name, std::span<const Value> args,
                                        const std::function<bool(const Sender&, std::span<const Value>)>& allow) const {
  RemoteOutcome outcome;
  const auto* overloads = Find(name);
  if (!overloads) return outcome;
  for (const auto& m : *overloads) {
    if (!m.matches(args)) continue;
    // A match bound without a sender rule counts as refused, and allow is not asked.
    if (m.remote && allow(*m.remote, args)) {
      m.invoke(self, args);
      ++outcome.ran;
    } else {
      ++outcome.refused;
    }
  }
  return outcome;
}

void MethodTable::ForEach(const std::function<void(const NamedMethod&)>& visit) const {
  for (const auto& [name, overloads] : methods_) {
    for (const auto& m : overloads) visit(m);
  }
}

const std::string* MethodTable::NameOf(const std::type_info& memberType, const void* member) const {
  for (const auto& [name, overloads] : methods_) {
    for (const auto& m : overloads) {
      // The type is compared before member is read, so a pointer of another type is not misread.
      if (m.is(memberType, member)) return &name;
    }
  }
  return nullptr;
}

}  // namespace engine
