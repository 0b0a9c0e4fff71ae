/*
 * Logs each exception as an error and keeps its message.
 */
#include "services/CrashReporter.h"

#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"

namespace services {

CrashReporter& CrashReporter::Get() { return engine::ClientStatic<CrashReporter>(); }

void CrashReporter::RecordException(std::string message) {
  // Logged first, because the push below moves the message away.
  engine::Log::Error("Crash reporter: exception recorded: " + message);
  recorded_.push_back(std::move(message));
}

}  // namespace services
