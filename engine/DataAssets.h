#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Json.h"
#include "engine/Math.h"

namespace engine {

// A data file that cannot be used: what() reads "data/heroes.json: heroes[2].health: expected a number".
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string field, std::string reason);
  const std::string& file() const { return file_; }
  const std::string& field() const { return field_; }  // empty when the whole file is at fault
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string field_;
  std::string reason_;
};

namespace detail {
template <class T>
struct IsDataList : std::false_type {};
template <class T>
struct IsDataList<std::vector<T>> : std::true_type {};
template <class T>
struct IsDataOptional : std::false_type {};
template <class T>
struct IsDataOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// Reads typed values out of one JSON value of a data file, failing with a DataError that names the
// file and the field path. T is bool, an integer type, float, double, std::string, Vector2, Vector3
// (from [x, y(, z)] or {"x": .., "y": ..(, "z": ..)}), a std::vector or std::optional of these, a type
// with a field table, or a type with static T FromData(const DataReader&).
// The reader refers to json; it must outlive the reader.
class DataReader {
 public:
  DataReader(const Json& json, std::string file, std::string path = {});

  template <class T>
  T Required(std::string_view field) const {
    return Child(field).As<T>();
  }
  // fallback when the field is absent or null; a present value of the wrong type still fails.
  template <class T>
  T Optional(std::string_view field, T fallback) const {
    return Has(field) ? Child(field).As<T>() : std::move(fallback);
  }
  template <class T>
  std::vector<T> List(std::string_view field) const {
    return Child(field).AsList<T>();
  }
  // Present and not null.
  bool Has(std::string_view field) const;
  // The field's value; fails when it is missing.
  DataReader Child(std::string_view field) const;

  // For arrays; size() fails on anything else.
  std::size_t size() const;
  DataReader At(std::size_t index) const;

  [[noreturn]] void Fail(std::string_view field, std::string_view reason) const;
  [[noreturn]] void Fail(std::string_view reason) const;

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, bool>) {
      return AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t), "unsigned 64-bit values are not read");
      return static_cast<T>(AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
      return AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
      return AsDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return AsString();
    } else if constexpr (std::is_same_v<T, Vector2>) {
      return AsVector2();
    } else if constexpr (std::is_same_v<T, Vector3>) {
      return AsVector3();
    } else if constexpr (detail::IsDataList<T>::value) {
      return AsList<typename T::value_type>();
    } else if constexpr (detail::IsDataOptional<T>::value) {
      return As<typename T::value_type>();
    } else if constexpr (HasFieldTable<T>) {
      return ReadFieldTable<T>(*this);
    } else {
      return T::FromData(*this);
    }
  }
  template <class T>
  std::vector<T> AsList() const {
    std::vector<T> values;
    const std::size_t n = size();
    values.reserve(n);
    for (std::size_t i = 0; i < n; ++i) values.push_back(At(i).As<T>());
    return values;
  }

  const Json& json() const { return *json_; }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }

 private:
  bool AsBool() const;
  std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  Vector2 AsVector2() const;
  Vector3 AsVector3() const;
  Vector3 AsVector(int dimensions) const;
  std::string FieldPath(std::string_view field) const;
  const Json& RequireObject() const;

  const Json* json_;
  std::string file_;
  std::string path_;
};

// The authored data files under Root(): read-only tables shared by every context.
class DataAssets {
 public:
  // The environment variable GAME_DATA_DIR when set, else the source tree's data/ folder.
  static std::filesystem::path Root();
  // Fails with a DataError for a missing file, malformed JSON or a path leading out of Root().
  static Json LoadJson(std::string_view relativePath);
  // DataReader::As<T> over the file's root, built once per file and type and kept for the process.
  // A file that fails is not kept: the next call tries again, and the DataError propagates.
  template <class T>
  static const T& Load(std::string_view relativePath) {
    return *static_cast<const T*>(LoadCached(relativePath, typeid(T), [](const DataReader& reader) {
      return std::shared_ptr<const void>(std::make_shared<const T>(reader.As<T>()));
    }));
  }

 private:
  using Builder = std::shared_ptr<const void> (*)(const DataReader&);
  static const void* LoadCached(std::string_view relativePath, const std::type_info& type, Builder build);
};

}  // namespace engine
