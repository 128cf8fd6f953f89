#pragma once

#include <array>
#include <source_location>
#include <span>
#include <string_view>
#include <utility>

// Content names types and enumerators by the names that they have in the code. The compiler spells both out in the
// name of a function template, which saves every class and enumeration from keeping a list of its own.

namespace velmora::inline engine {

/// One named value of an enumeration.
struct Enumerator {
    std::string_view name;
    int value = 0;
};

namespace detail {

/// The unqualified name of the only template argument in a function's name; empty for an unnamed enumeration value.
std::string_view TemplateArgumentName(std::string_view functionName);

template <auto Value>
constexpr const char* FunctionNameFor() {
    return std::source_location::current().function_name();
}

constexpr int CONSECUTIVE_VALUES = 64;
constexpr int FLAG_VALUES = 25;

constexpr int CandidateValue(int index) {
    return index < CONSECUTIVE_VALUES ? index : CONSECUTIVE_VALUES << (index - CONSECUTIVE_VALUES);
}

}  // namespace detail

template <class T>
std::string_view TypeName() {
    return detail::TemplateArgumentName(std::source_location::current().function_name());
}

/// The enumerators of a scoped enumeration that lie from 0 to 63 or are single flags, in rising order.
template <class Enum>
std::span<const Enumerator> Enumerators() {
    constexpr int CANDIDATES = detail::CONSECUTIVE_VALUES + detail::FLAG_VALUES;
    static const auto found = []<int... I>(std::integer_sequence<int, I...>) {
        const std::array names{detail::FunctionNameFor<static_cast<Enum>(detail::CandidateValue(I))>()...};
        std::pair<std::array<Enumerator, CANDIDATES>, std::size_t> named{};
        for (int index = 0; index < CANDIDATES; ++index) {
            const int value = detail::CandidateValue(index);
            const std::string_view name = detail::TemplateArgumentName(names[index]);
            const bool fits = static_cast<int>(static_cast<Enum>(value)) == value;
            if (fits && !name.empty()) named.first[named.second++] = {name, value};
        }
        return named;
    }(std::make_integer_sequence<int, CANDIDATES>());
    return {found.first.data(), found.second};
}

/// The enumerator's name, or the empty text for a value that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const Enumerator& enumerator : Enumerators<Enum>()) {
        if (enumerator.value == static_cast<int>(value)) return enumerator.name;
    }
    return {};
}

}  // namespace velmora::inline engine
