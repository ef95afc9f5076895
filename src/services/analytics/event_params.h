#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace svc {

/// A value of an enumeration, kept with its type so that it reads back as that enumeration
/// or as its number.
struct EnumValue {
  std::type_index type;
  int value;
};

/// One parameter: nothing, a whole number (32 bits, or 64 for any other width), a number
/// (single or double), a value of an enumeration, a text or any other object. These stay
/// apart, as the providers read them by type.
using ParamValue = std::variant<std::monostate, int, std::int64_t, float, double, EnumValue, std::string, std::any>;

/// Thrown when a parameter is read as a type it does not hold.
class InvalidParamCast : public std::runtime_error {
 public:
  explicit InvalidParamCast(std::string_view key)
      : std::runtime_error("parameter '" + std::string(key) + "' does not hold the type asked for") {}
};

/// The whole-number types other than `int`, which the record keeps in 64 bits (truth values
/// and characters are not numbers here).
template <typename T>
constexpr bool IsWholeNumber = std::is_integral_v<T> && !std::is_same_v<T, int> && !std::is_same_v<T, bool> &&
                               !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                               !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

/// The parameters of an event, in order of adding. Adding a key already present throws, as
/// the stamps of the event bus rely on.
class EventParamMap {
 public:
  template <typename T>
  void Add(std::string_view key, T value) {
    if (Contains(key)) throw std::invalid_argument("an event parameter '" + std::string(key) + "' is already present");
    entries_.emplace_back(std::string(key), ToValue(std::move(value)));
  }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const ParamValue* Find(std::string_view key) const {
    for (const auto& [name, value] : entries_) {
      if (name == key) return &value;
    }
    return nullptr;
  }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  template <typename T>
  static ParamValue ToValue(T value) {
    if constexpr (std::is_same_v<T, ParamValue> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double> || std::is_same_v<T, std::any>) {
      return value;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      return value ? ParamValue(std::move(*value)) : ParamValue(std::monostate{});
    } else if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::monostate> ||
                         std::is_same_v<T, std::nullopt_t>) {
      return std::monostate{};
    } else if constexpr (IsWholeNumber<T>) {
      // An unsigned value past 63 bits keeps its magnitude as a double.
      if (std::in_range<std::int64_t>(value)) return static_cast<std::int64_t>(value);
      return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
      return EnumValue{typeid(T), static_cast<int>(value)};
    } else if constexpr (std::is_convertible_v<T, std::string>) {
      return std::string(std::move(value));
    } else {
      return std::any(std::move(value));
    }
  }

 private:
  std::vector<std::pair<std::string, ParamValue>> entries_;
};

/// A parameter that may be given as any value: text, a number of any width, an enumeration,
/// nothing or another object, each kept as `EventParamMap::Add` keeps it.
struct AnyParam {
  AnyParam() = default;
  template <typename T>
  AnyParam(T given)  // NOLINT(google-explicit-constructor): any value stands for it
      : value(EventParamMap::ToValue(std::move(given))) {}
  ParamValue value;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename U>
struct IsOptional<std::optional<U>> : std::true_type {};

/// Reads one parameter as T: an absent key gives T's default; a number and a value of an
/// enumeration read as each other; any other mismatch, or nothing read as a value, throws
/// `InvalidParamCast`. `std::optional<U>` reads nothing as empty; `std::any` takes any value.
template <typename T>
T ReadParam(const EventParamMap& params, std::string_view key) {
  const ParamValue* stored = params.Find(key);
  if (!stored) return T{};
  if constexpr (std::is_same_v<T, std::any>) {
    return std::visit(
        [](const auto& held) -> std::any {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, std::monostate>)
            return {};
          else
            return held;  // an std::any is handed on as it is
        },
        *stored);
  } else if constexpr (IsOptional<T>::value) {
    if (std::holds_alternative<std::monostate>(*stored)) return std::nullopt;
    return ReadParam<typename T::value_type>(params, key);
  } else if constexpr (std::is_enum_v<T>) {
    if (auto* value = std::get_if<EnumValue>(stored); value && value->type == typeid(T))
      return static_cast<T>(value->value);
    if (auto* value = std::get_if<int>(stored)) return static_cast<T>(*value);
    throw InvalidParamCast(key);
  } else if constexpr (std::is_same_v<T, int>) {
    if (auto* value = std::get_if<int>(stored)) return *value;
    if (auto* value = std::get_if<EnumValue>(stored)) return value->value;
    throw InvalidParamCast(key);
  } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                       std::is_same_v<T, std::string>) {
    if (auto* value = std::get_if<T>(stored)) return *value;
    if constexpr (std::is_same_v<T, std::string>) {
      if (std::holds_alternative<std::monostate>(*stored)) return {};
    }
    throw InvalidParamCast(key);
  } else {
    if (auto* value = std::get_if<std::any>(stored)) {
      if (auto* typed = std::any_cast<T>(value)) return *typed;
    }
    throw InvalidParamCast(key);
  }
}

}  // namespace svc
