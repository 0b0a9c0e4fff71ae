/*
 * Load resolves the target slot and reads a source for that variable's kind; each update then
 * copies the source's current value.
 */
#include "engine/bt/SetVariable.h"

#include "engine/bt/TaskReader.h"

namespace engine::bt {

void SetVariable::Load(TaskReader& reader) {
  variable_ = reader.VariableName("variable");
  // The next line dereferences variable_, so Fail has to end Load here.
  if (!variable_) reader.Fail("variable", "missing");
  source_ = ValueSource::Read(reader, variable_->variable->kind());
}

TaskStatus SetVariable::OnUpdate() {
  variable_->variable->AssignFrom(source_.get());
  return TaskStatus::Success;
}

}  // namespace engine::bt
