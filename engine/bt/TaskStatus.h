#pragma once
#include <cstdint>

namespace engine::bt {

// A task's result; the integer codes are part of the task contract.
enum class TaskStatus : std::uint8_t {
  Inactive = 0,  // not run in the current pass; never returned by a task's update
  Failure = 1,
  Success = 2,
  Running = 3,
};

}  // namespace engine::bt
