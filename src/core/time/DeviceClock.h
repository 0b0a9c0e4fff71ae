#pragma once
#include "engine/DateTime.h"

namespace core {

// The device's wall clock. The user may move it at any time; tests play that with set_shift.
class DeviceClock {
 public:
  engine::DateTime UtcNow() const;
  engine::DateTime LocalNow() const;
  engine::TimeSpan LocalOffset() const;  // the device time zone's offset from UTC
  void set_shift(engine::TimeSpan shift) { shift_ = shift; }

 private:
  engine::TimeSpan shift_;
};

}  // namespace core
