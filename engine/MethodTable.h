#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Value.h"

namespace engine {

class Component;

namespace detail {

// How a C++ parameter type reads from a Value: exact kinds only, so overloads stay apart.
template <class A>
struct ArgTraits;

#define ENGINE_ARG_TRAITS(Type, Kind)                                              \
  template <>                                                                      \
  struct ArgTraits<Type> {                                                         \
    static constexpr ValueKind kind = ValueKind::Kind;                             \
    static const Type& Get(const Value& v) { return *v.as<Type>(); }               \
  };
ENGINE_ARG_TRAITS(bool, Bool)
ENGINE_ARG_TRAITS(std::uint8_t, Byte)
ENGINE_ARG_TRAITS(std::int32_t, Int)
ENGINE_ARG_TRAITS(std::int64_t, Long)
ENGINE_ARG_TRAITS(float, Float)
ENGINE_ARG_TRAITS(double, Double)
ENGINE_ARG_TRAITS(std::string, String)
ENGINE_ARG_TRAITS(Vector2, Vector2)
ENGINE_ARG_TRAITS(Vector3, Vector3)
ENGINE_ARG_TRAITS(Quaternion, Quaternion)
ENGINE_ARG_TRAITS(std::vector<std::uint8_t>, ByteArray)
ENGINE_ARG_TRAITS(std::vector<std::int32_t>, IntArray)
ENGINE_ARG_TRAITS(std::vector<float>, FloatArray)
ENGINE_ARG_TRAITS(ValueArray, Array)
ENGINE_ARG_TRAITS(ValueDict, Dict)
#undef ENGINE_ARG_TRAITS

// A Value parameter takes any kind.
template <>
struct ArgTraits<Value> {
  static const Value& Get(const Value& v) { return v; }
};

template <class A>
using Plain = std::remove_cvref_t<A>;

template <class A>
bool ArgMatches(const Value& v) {
  if constexpr (std::is_same_v<Plain<A>, Value>) {
    return true;
  } else {
    return v.kind() == ArgTraits<Plain<A>>::kind;
  }
}

}  // namespace detail

// One method callable by name: its argument kinds and an invoker.
struct NamedMethod {
  std::string name;
  std::function<bool(std::span<const Value>)> matches;
  std::function<void(Component&, std::span<const Value>)> invoke;
  // Whether member points to this method's member function, whose type is memberType.
  std::function<bool(const std::type_info& memberType, const void* member)> is;
};

// The named methods of one component class (messages, animation events, remote calls).
// Overloads share a name and are told apart by their argument kinds.
class MethodTable {
 public:
  template <class C, class... A>
  void Method(std::string name, void (C::*fn)(A...)) {
    static_assert(std::is_base_of_v<Component, C>, "named methods belong to components");
    NamedMethod m;
    m.name = name;
    m.matches = [](std::span<const Value> args) { return Matches<A...>(args); };
    m.invoke = [fn](Component& self, std::span<const Value> args) {
      Call<C, A...>(static_cast<C&>(self), fn, args, std::index_sequence_for<A...>{});
    };
    m.is = [fn](const std::type_info& memberType, const void* member) {
      return memberType == typeid(fn) && *static_cast<decltype(fn) const*>(member) == fn;
    };
    methods_[std::move(name)].push_back(std::move(m));
  }

  // Every method of that name, or nullptr.
  const std::vector<NamedMethod>* Find(std::string_view name) const {
    auto it = methods_.find(std::string(name));
    return it == methods_.end() ? nullptr : &it->second;
  }
  // The name fn was bound under, or nullptr when it was not bound here.
  template <class C, class... A>
  const std::string* NameOf(void (C::*fn)(A...)) const {
    return NameOf(typeid(fn), &fn);
  }
  // Calls every method of that name whose arguments match; returns how many ran.
  int Invoke(Component& self, std::string_view name, std::span<const Value> args) const;

 private:
  const std::string* NameOf(const std::type_info& memberType, const void* member) const;
  template <class... A>
  static bool Matches([[maybe_unused]] std::span<const Value> args) {
    if (args.size() != sizeof...(A)) return false;
    [[maybe_unused]] std::size_t i = 0;
    return (detail::ArgMatches<A>(args[i++]) && ...);
  }
  template <class C, class... A, std::size_t... I>
  static void Call(C& self, void (C::*fn)(A...), [[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
    (self.*fn)(detail::ArgTraits<detail::Plain<A>>::Get(args[I])...);
  }

  std::unordered_map<std::string, std::vector<NamedMethod>> methods_;
};

}  // namespace engine
