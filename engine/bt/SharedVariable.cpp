/*
 * Turns a kind known only at run time into the matching SharedVariableOf type, so callers can
 * create variables without naming a T.
 */
#include "engine/bt/SharedVariable.h"

#include "engine/bt/SharedVariableOf.h"

namespace engine::bt {

// The type in each case must be the one whose KindOf gives that kind, because Equals and
// AssignFrom cast on the strength of kind() alone.
std::unique_ptr<SharedVariable> SharedVariable::Make(VariableKind kind) {
  switch (kind) {
    case VariableKind::Bool: return std::make_unique<SharedVariableOf<bool>>();
    case VariableKind::Int: return std::make_unique<SharedVariableOf<std::int32_t>>();
    case VariableKind::Float: return std::make_unique<SharedVariableOf<float>>();
    case VariableKind::String: return std::make_unique<SharedVariableOf<std::string>>();
    case VariableKind::Object: return std::make_unique<SharedVariableOf<Ref<GameObject>>>();
    case VariableKind::Vector3: return std::make_unique<SharedVariableOf<engine::Vector3>>();
    case VariableKind::Quaternion: return std::make_unique<SharedVariableOf<engine::Quaternion>>();
    case VariableKind::ObjectList: return std::make_unique<SharedVariableOf<ObjectList>>();
    case VariableKind::Vector3List: return std::make_unique<SharedVariableOf<Vector3List>>();
    case VariableKind::FloatList: return std::make_unique<SharedVariableOf<FloatList>>();
  }
  // Reached only when kind holds a value outside the cases above; the caller then gets null.
  return nullptr;
}

}  // namespace engine::bt
