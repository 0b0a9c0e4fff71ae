/*
 * Ties three views of a variable's type together: the enum value stored at run time, the C++ type
 * that holds the value, and the name written in tree files. KindOf maps type to kind at compile
 * time, and the two functions map between kind and name. Variables compares kinds before it casts
 * to SharedVariableOf<T>, so each kind must stand for exactly one C++ type.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::bt {

// The kinds of a tree's shared variables.
enum class VariableKind : std::uint8_t {
  // The values index the name table in VariableKind.cpp, so a kind added or moved here needs the
  // same change there, and a new kind also needs a KindOf below.
  Bool, Int, Float, String, Object, Vector3, Quaternion, ObjectList, Vector3List, FloatList,
};

using ObjectList = std::vector<Ref<GameObject>>;
using Vector3List = std::vector<engine::Vector3>;
using FloatList = std::vector<float>;

// The kind that holds a C++ value type.
template <class T>
struct KindOf;
// The primary template has no definition, so a type without a specialisation, such as double,
// fails to compile instead of getting a wrong kind.
template <> struct KindOf<bool> { static constexpr VariableKind value = VariableKind::Bool; };
template <> struct KindOf<std::int32_t> { static constexpr VariableKind value = VariableKind::Int; };
template <> struct KindOf<float> { static constexpr VariableKind value = VariableKind::Float; };
template <> struct KindOf<std::string> { static constexpr VariableKind value = VariableKind::String; };
template <> struct KindOf<Ref<GameObject>> { static constexpr VariableKind value = VariableKind::Object; };
template <> struct KindOf<engine::Vector3> { static constexpr VariableKind value = VariableKind::Vector3; };
template <> struct KindOf<engine::Quaternion> { static constexpr VariableKind value = VariableKind::Quaternion; };
// The list names are aliases, not new types: a plain std::vector<float> is a FloatList and gets
// that kind.
template <> struct KindOf<ObjectList> { static constexpr VariableKind value = VariableKind::ObjectList; };
template <> struct KindOf<Vector3List> { static constexpr VariableKind value = VariableKind::Vector3List; };
template <> struct KindOf<FloatList> { static constexpr VariableKind value = VariableKind::FloatList; };

// The name a tree file uses for the kind ("Float", "ObjectList", ...).
const char* VariableKindName(VariableKind kind);
// Gives nullopt for an unknown name, which TreeAsset reports as an error on the declaration.
std::optional<VariableKind> ParseVariableKind(std::string_view name);

}  // namespace engine::bt
