#pragma once
// Operations callable by name: the per-class table that serves delayed calls ("invoke this
// operation in t seconds"), scene buttons and animation events alike. A table is a static array of
// entries made with op<&Class::Method>("Name"); a method takes no argument or one bool, int,
// float or string argument.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace eng {

class Component;

using OpArg = std::variant<std::monostate, bool, int32_t, float, std::string>;

struct OpEntry {
  const char* name;
  void (*call)(Component& self, const OpArg& arg);
};

using OpTable = std::span<const OpEntry>;

namespace detail {
template <typename T>
struct method_traits;
template <typename C>
struct method_traits<void (C::*)()> {
  using cls = C;
  using arg = void;
};
template <typename C, typename A>
struct method_traits<void (C::*)(A)> {
  using cls = C;
  using arg = std::remove_cvref_t<A>;
};

template <typename A>
A arg_as(const OpArg& arg) {
  if constexpr (std::is_same_v<A, bool>) {
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    if (auto* i = std::get_if<int32_t>(&arg)) return *i != 0;
    return false;
  } else if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    return {};
  } else if constexpr (std::is_floating_point_v<A>) {
    if (auto* f = std::get_if<float>(&arg)) return static_cast<A>(*f);
    if (auto* i = std::get_if<int32_t>(&arg)) return static_cast<A>(*i);
    return A{};
  } else {
    if (auto* i = std::get_if<int32_t>(&arg)) return static_cast<A>(*i);
    if (auto* b = std::get_if<bool>(&arg)) return static_cast<A>(*b);
    if (auto* f = std::get_if<float>(&arg)) return static_cast<A>(*f);
    return A{};
  }
}
}  // namespace detail

/// An entry calling `Method` on the component it is looked up on.
template <auto Method>
constexpr OpEntry op(const char* name) {
  using traits = detail::method_traits<decltype(Method)>;
  using C = typename traits::cls;
  using A = typename traits::arg;
  return OpEntry{name, [](Component& self, const OpArg& arg) {
                   auto& c = static_cast<C&>(self);
                   if constexpr (std::is_void_v<A>) {
                     (void)arg;
                     (c.*Method)();
                   } else {
                     (c.*Method)(detail::arg_as<A>(arg));
                   }
                 }};
}

/// The entry named `name` in `table`, or null.
inline const OpEntry* find_op(OpTable table, std::string_view name) {
  for (const auto& e : table)
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace eng
