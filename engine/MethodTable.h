#pragma once
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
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

template <class A>
constexpr ValueKind KindOf() {
  if constexpr (std::is_same_v<Plain<A>, Value>) {
    return ValueKind::Null;  // any kind
  } else {
    return ArgTraits<Plain<A>>::kind;
  }
}

}  // namespace detail

// Who may send a remote call from the network: the object's owner (the master for a room
// object), the master client, either, the actor named by one of the call's own arguments, or
// anyone (then the method treats its arguments as untrusted).
struct Sender {
  enum class Kind : std::uint8_t { Owner, Master, OwnerOrMaster, NamedActor, Anyone };
  Kind kind = Kind::Owner;
  std::uint8_t actorArg = 0;  // NamedActor: the index of the int argument holding the actor number

  static constexpr Sender Owner() { return {Kind::Owner}; }
  static constexpr Sender Master() { return {Kind::Master}; }
  static constexpr Sender OwnerOrMaster() { return {Kind::OwnerOrMaster}; }
  static constexpr Sender Actor(std::uint8_t arg) { return {Kind::NamedActor, arg}; }
  static constexpr Sender Anyone() { return {Kind::Anyone}; }
};

// What running a remote call by name did.
struct RemoteOutcome {
  int ran = 0;
  int refused = 0;  // matching methods the sender may not call, or that are not remote calls
};

// One method callable by name: its argument kinds and an invoker.
struct NamedMethod {
  std::string name;
  std::vector<ValueKind> argKinds;  // Null: any kind
  std::optional<Sender> remote;     // set for remote calls; others are only called from this process
  std::function<bool(std::span<const Value>)> matches;
  std::function<void(Component&, std::span<const Value>)> invoke;
  // Whether member points to this method's member function, whose type is memberType.
  std::function<bool(const std::type_info& memberType, const void* member)> is;
};

// The named methods of one component class (messages, animation events, remote calls).
// Overloads share a name and are told apart by their argument kinds.
class MethodTable {
 public:
  // A method called from this process only: a message or an animation event.
  template <class C, class... A>
  void Method(std::string name, void (C::*fn)(A...)) {
    Add(std::move(name), fn, std::nullopt);
  }
  // A remote call, which the room may deliver from the senders `from` allows.
  template <class C, class... A>
  void Rpc(std::string name, void (C::*fn)(A...), Sender from) {
    if constexpr (sizeof...(A) > 0) {
      constexpr std::array<ValueKind, sizeof...(A)> kinds{detail::KindOf<A>()...};
      if (from.kind == Sender::Kind::NamedActor && (from.actorArg >= kinds.size() || kinds[from.actorArg] != ValueKind::Int)) {
        throw std::logic_error("remote call " + name + " names an actor argument that is not an int");
      }
    } else if (from.kind == Sender::Kind::NamedActor) {
      throw std::logic_error("remote call " + name + " names an actor argument it does not take");
    }
    Add(std::move(name), fn, from);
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
  // Calls every remote call of that name whose arguments match and whose sender allow accepts.
  RemoteOutcome InvokeRemote(Component& self, std::string_view name, std::span<const Value> args,
                             const std::function<bool(const Sender&, std::span<const Value>)>& allow) const;
  // Visits every method, in no set order.
  void ForEach(const std::function<void(const NamedMethod&)>& visit) const;

 private:
  template <class C, class... A>
  void Add(std::string name, void (C::*fn)(A...), std::optional<Sender> remote) {
    static_assert(std::is_base_of_v<Component, C>, "named methods belong to components");
    NamedMethod m;
    m.name = name;
    m.argKinds = {detail::KindOf<A>()...};
    m.remote = remote;
    m.matches = [](std::span<const Value> args) { return Matches<A...>(args); };
    m.invoke = [fn](Component& self, std::span<const Value> args) {
      Call<C, A...>(static_cast<C&>(self), fn, args, std::index_sequence_for<A...>{});
    };
    m.is = [fn](const std::type_info& memberType, const void* member) {
      return memberType == typeid(fn) && *static_cast<decltype(fn) const*>(member) == fn;
    };
    methods_[std::move(name)].push_back(std::move(m));
  }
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
