#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineState;

// A resumable routine: a coroutine that waits for seconds, frames or conditions. Write routines as
// member functions taking their arguments by value, start them with Component::StartCoroutine,
// and wait inside with co_await WaitForSeconds{s}, NextFrame{}, WaitUntil{pred}, another Routine...
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };
  struct promise_type {
    RoutineState* state = nullptr;           // the started routine this frame runs in
    std::coroutine_handle<> continuation;    // the routine awaiting this one
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it inside the awaiting one; the awaiter goes on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// A started routine. Awaiting it waits until it ends (at once when it already has).
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(const Coroutine&, const Coroutine&) = default;

  bool await_ready() const;
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time; resumes on the first later frame at or past it.
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

// Waits this many seconds of unscaled real time.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

// Resumes in the next frame, after Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

// Resumes after this many frames (at least one).
struct WaitFrames {
  int frames;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after LateUpdate.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

// Resumes after the next fixed step.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition holds, else checks it every frame after Update.
struct WaitUntil {
  // A constructor, not an aggregate: g++ 12 copies an aggregate co_await operand bitwise.
  explicit WaitUntil(std::function<bool()> condition) : predicate(std::move(condition)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

// Goes on at once when the condition fails, else checks it every frame after Update.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> condition) : predicate(std::move(condition)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate(); }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
