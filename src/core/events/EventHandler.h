#pragma once
#include <concepts>
#include <cstring>
#include <new>
#include <type_traits>

namespace core {

// A bus handler: a target object and one of its member operations (or a callable kept by an
// owner). Fits in 32 bytes and never allocates. Two handlers bound to the same target and the
// same member operation are equal, so a freshly bound handler unsubscribes the subscribed one.
// A handler made from a callable equals its own copies only (keep it to unsubscribe).
template <class P>
class EventHandler {
 public:
  // target->member(payload); member may also take no argument (the payload is ignored).
  template <class T, class M>
    requires std::is_member_function_pointer_v<M>
  static EventHandler Bind(T* target, M member) {
    return BindMember(target, member);
  }

  // A free function of the payload (or of nothing); equal to handlers of the same function.
  template <class A>
  static EventHandler Bind(void (*fn)(A)) {
    EventHandler h(nullptr, &CallFunction<void (*)(A)>, true);
    StoreBytes(h, fn);
    return h;
  }
  static EventHandler Bind(void (*fn)()) {
    EventHandler h(nullptr, &CallFunction<void (*)()>, true);
    StoreBytes(h, fn);
    return h;
  }

  // A small trivially copyable callable (a lambda capturing a pointer or two), kept by owner.
  template <class F>
    requires(!std::is_member_function_pointer_v<F> && !std::is_pointer_v<F> &&
             (std::is_invocable_v<const F&, const P&> || std::is_invocable_v<const F&>))
  static EventHandler Bind(const void* owner, F fn) {
    static_assert(sizeof(F) <= kStorage && alignof(F) <= alignof(void*) && std::is_trivially_copyable_v<F>,
                  "a callable handler must be trivially copyable and at most 16 bytes");
    EventHandler h(owner, &CallCallable<F>, false);
    ::new (static_cast<void*>(h.storage_)) F(fn);
    return h;
  }

  void operator()(const P& payload) const { invoke_(*this, payload); }

  friend bool operator==(const EventHandler& a, const EventHandler& b) {
    return a.target_ == b.target_ && a.invoke_ == b.invoke_ &&
           (!a.byStorage_ || std::memcmp(a.storage_, b.storage_, kStorage) == 0);
  }

 private:
  static constexpr std::size_t kStorage = 16;
  using Invoke = void (*)(const EventHandler&, const P&);

  EventHandler(const void* target, Invoke invoke, bool byStorage)
      : target_(target), invoke_(invoke), byStorage_(byStorage) {
    std::memset(storage_, 0, kStorage);
  }

  template <class T, class C, class R, class... A>
  static EventHandler BindMember(T* target, R (C::*member)(A...)) {
    static_assert(sizeof...(A) <= 1, "a handler takes the payload or nothing");
    using M = R (C::*)(A...);
    C* object = target;  // the base that declares the operation; virtual calls reach the override
    EventHandler h(object, &CallMember<C, M>, true);
    StoreBytes(h, member);
    return h;
  }

  template <class V>
  static void StoreBytes(EventHandler& h, V value) {
    static_assert(sizeof(V) <= kStorage, "member operation too large for a handler");
    std::memcpy(h.storage_, &value, sizeof(V));
  }
  template <class V>
  static V LoadBytes(const EventHandler& h) {
    V value;
    std::memcpy(&value, h.storage_, sizeof(V));
    return value;
  }

  template <class C, class M>
  static void CallMember(const EventHandler& h, const P& payload) {
    C* object = static_cast<C*>(const_cast<void*>(h.target_));
    const M member = LoadBytes<M>(h);
    if constexpr (std::is_invocable_v<M, C*, const P&>) {
      (object->*member)(payload);
    } else {
      (object->*member)();
    }
  }
  template <class Fn>
  static void CallFunction(const EventHandler& h, const P& payload) {
    const Fn fn = LoadBytes<Fn>(h);
    if constexpr (std::is_invocable_v<Fn, const P&>) {
      fn(payload);
    } else {
      fn();
    }
  }
  template <class F>
  static void CallCallable(const EventHandler& h, const P& payload) {
    const F& fn = *std::launder(reinterpret_cast<const F*>(h.storage_));
    if constexpr (std::is_invocable_v<const F&, const P&>) {
      fn(payload);
    } else {
      fn();
    }
  }

  const void* target_;
  Invoke invoke_;
  alignas(void*) unsigned char storage_[kStorage];
  bool byStorage_;
};

}  // namespace core
