#pragma once
#include <cstdint>

namespace skills {

// The client's projectile id counter, shared by every caster on the client. A caster sends the
// counter plus one as its first id and leaves the counter past every id it spawns, so no two live
// projectiles of one owner share an id.
class ProjectileIdCounter {
 public:
  static ProjectileIdCounter& Get();

  std::int32_t value() const { return value_; }
  void set_value(std::int32_t value) { value_ = value; }
  // The first id of a shot of count ids; the counter ends one past the reserved block.
  std::int32_t Reserve(std::int32_t count);

 private:
  std::int32_t value_ = 0;
};

}  // namespace skills
