#pragma once

namespace core {

// The developer day offset as the clock reads it; devtools installs one, else the offset is 0.
class DayOffsetReader {
 public:
  virtual ~DayOffsetReader() = default;
  virtual int GetDays() const = 0;
  // The offset moves UtcNow too only while this holds (a developer panel exists).
  virtual bool ShiftsUtc() const = 0;
};

}  // namespace core
