/*
 * Maps a value's kind to a fixed display name; the names are string literals, so callers can keep
 * the pointer and must not free it.
 */
#include "engine/Value.h"

namespace engine {

const char* ValueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Null: return "null";
    case ValueKind::Bool: return "bool";
    case ValueKind::Byte: return "byte";
    case ValueKind::Int: return "int";
    case ValueKind::Long: return "long";
    case ValueKind::Float: return "float";
    case ValueKind::Double: return "double";
    case ValueKind::String: return "string";
    case ValueKind::Vector2: return "Vector2";
    case ValueKind::Vector3: return "Vector3";
    case ValueKind::Quaternion: return "Quaternion";
    case ValueKind::ByteArray: return "byte[]";
    case ValueKind::IntArray: return "int[]";
    case ValueKind::FloatArray: return "float[]";
    case ValueKind::Array: return "object[]";
    case ValueKind::Dict: return "dictionary";
  }
  // Reached by a number outside the enum. Having no default case lets compilers warn when a new
  // kind lacks a name.
  return "unknown";
}

}  // namespace engine
