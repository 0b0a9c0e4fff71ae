#pragma once
#include <cstdint>

namespace engine {

// Liveness shared between an object and the Refs to it; main thread only, so the count is plain.
struct LifeToken {
  std::uint32_t refs = 1;
  bool alive = true;

  static LifeToken* Acquire(LifeToken* token) {
    if (token) ++token->refs;
    return token;
  }
  // Out of line: inlined, g++ 12 takes the last release for a use after free of the others.
  static void Release(LifeToken* token);
};

// Base of everything that lives in a world and can be destroyed: game objects and components.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::int64_t GetInstanceID() const { return instanceId_; }
  // False once destroyed (or while being destroyed at the end of the frame).
  bool alive() const { return token_->alive; }
  LifeToken* lifeToken() const { return token_; }

 protected:
  Object();
  virtual ~Object();
  void MarkDead() { token_->alive = false; }

 private:
  LifeToken* token_;
  std::int64_t instanceId_;
};

}  // namespace engine
