/*
 * Fills either an owned constant or a pointer to one of the tree's slots. With a slot, get()
 * returns whatever variable sits there at the time of the call, so later changes are seen, and the
 * tree's variables must outlive the source.
 */
#include "engine/bt/ValueSource.h"

#include "engine/bt/TaskReader.h"

namespace engine::bt {

ValueSource ValueSource::Read(TaskReader& reader, VariableKind kind) {
  ValueSource source;
  source.constant_ = reader.ValueOfKind("value", kind);
  source.slot_ = reader.VariableName("from");
  if (source.constant_ && source.slot_) reader.Fail("from", "give either \"value\" or \"from\", not both");
  if (!source.constant_ && !source.slot_) reader.Fail("value", "missing (or give \"from\")");
  // Checked once here because the slot's kind is fixed: SetVariable refuses a variable of another
  // kind.
  if (source.slot_ && source.slot_->variable->kind() != kind) {
    reader.Fail("from", "variable '" + source.slot_->name + "' is " + VariableKindName(source.slot_->variable->kind()) +
                            ", not " + VariableKindName(kind));
  }
  return source;
}

}  // namespace engine::bt
