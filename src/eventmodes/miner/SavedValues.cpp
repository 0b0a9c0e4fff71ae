/*
 * Converts stored Unix seconds to date-times and back through TimeManager.
 */
#include "src/eventmodes/miner/SavedValues.h"

#include <stdexcept>

#include "src/core/time/TimeManager.h"

namespace eventmodes::miner {

engine::DateTime ReadUnixTime(const engine::DataReader& record, std::string_view key) {
  const engine::DataReader value = record.Child(key);
  const auto seconds = value.As<std::int64_t>();
  // An exception from the conversion becomes a read failure on this key. Fail must not return, as
  // no value follows it.
  try {
    return core::TimeManager::GetDateTimeFromUnixSeconds(seconds);
  } catch (const std::exception&) {
    value.Fail("no date-time has these Unix seconds");
  }
}

std::int64_t UnixTime(engine::DateTime time) { return core::TimeManager::GetUnixTimeSeconds(time); }

}  // namespace eventmodes::miner
