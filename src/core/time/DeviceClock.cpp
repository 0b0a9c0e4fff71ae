/*
 * Reads the system clock in whole milliseconds and derives local time from it. The shift is added
 * in UtcNow alone and reaches LocalNow through it.
 */
#include "src/core/time/DeviceClock.h"

#include <chrono>

#include "engine/Device.h"

namespace core {

engine::DateTime DeviceClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
  return engine::DateTime::FromUnixMilliseconds(ms) + shift_;
}

engine::TimeSpan DeviceClock::LocalOffset() const {
  return engine::TimeSpan::FromMinutes(engine::Device::Get().utcOffset());
}

engine::DateTime DeviceClock::LocalNow() const {
  // With an offset of 120 minutes, 10:00 UTC gives 12:00; the ticks are then rewrapped to mark the
  // result as Local.
  const engine::DateTime utc = UtcNow() + LocalOffset();
  return engine::DateTime(utc.Ticks(), engine::DateTimeKind::Local);
}

}  // namespace core
