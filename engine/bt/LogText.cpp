/*
 * Reads the text at each update, so a bound field logs the variable's current value, then finishes
 * in that same update.
 */
#include "engine/bt/LogText.h"

#include "engine/Log.h"
#include "engine/bt/TaskReader.h"

namespace engine::bt {

void LogText::Load(TaskReader& reader) {
  reader.Field("text", text_);
  reader.Field("logError", logError_);
}

TaskStatus LogText::OnUpdate() {
  if (logError_) {
    Log::Error(text_.Value());
  } else {
    Log::Info(text_.Value());
  }
  return TaskStatus::Success;
}

}  // namespace engine::bt
