#pragma once
#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/ComponentClass.h"
#include "engine/Log.h"
#include "engine/Value.h"

namespace engine {

namespace detail {

template <class F>
struct MemberOf;

template <class C, class... A>
struct MemberOf<void (C::*)(A...)> {
  using Class = C;

  // Each argument becomes the parameter's own type first, so it travels as the kind the method reads.
  template <class... T>
  static std::array<Value, sizeof...(A)> Values(T&&... args) {
    return {Value(static_cast<Plain<A>>(std::forward<T>(args)))...};
  }
};

}  // namespace detail

// A named method given by its member M. Code calls bound methods this way, so that a misspelt name
// or an ill-typed argument fails to compile; strings stay for names that come from data.
template <auto M>
class BoundMethod {
  using Member = detail::MemberOf<decltype(M)>;

 public:
  using Class = typename Member::Class;

  // Whether M could be called directly with args of these types.
  template <class... T>
  static constexpr bool kTakes = std::is_invocable_v<decltype(M), Class&, T...>;

  // The name Class's BindMethods registered M under; nullptr, logged as an error on every ask, when
  // it did not, so that no call goes out under a guessed name.
  static const std::string* Name() {
    static const std::string* const name = ComponentClass::Of<Class>().methods.NameOf(M);
    if (!name) Log::Error("A method called by member is not bound in BindMethods of " + ComponentClass::Of<Class>().name);
    return name;
  }

  template <class... T>
    requires kTakes<T...>
  static std::array<Value, sizeof...(T)> Values(T&&... args) {
    return Member::Values(std::forward<T>(args)...);
  }
};

}  // namespace engine
