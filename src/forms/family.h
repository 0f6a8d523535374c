// Field families: fields the game names by a pattern (lblGoalsOne12, lblFirstWins), held as one array member.
#pragma once

#include "forms/assert.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/geometry.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace forms {

// A family's names: the stem, then the element's number counted from `first`, then a fixed suffix.
// numbered("lblGoalsOne", 1, "2") names lblGoalsOne12 .. lblGoalsOne42.
struct NumberedNames {
    std::string stem;
    int first = 1;
    std::string suffix{};
    std::string operator()(std::size_t index) const {
        return stem + std::to_string(first + static_cast<int>(index)) + suffix;
    }
};

inline NumberedNames numbered(std::string stem, int first = 1, std::string suffix = {}) {
    return {std::move(stem), first, std::move(suffix)};
}

// A family's names from a word list: the stem, the element's word, then a fixed suffix. The list's
// length is checked against the family's size, so a word too few or too many fails to compile.
template <std::size_t N>
struct WordNames {
    static constexpr std::size_t count = N;
    std::string stem;
    const std::array<std::string_view, N>* words;
    std::string suffix{};
    std::string operator()(std::size_t index) const {
        return stem + std::string((*words)[index]) + suffix;
    }
};

// worded("lbl", kSlotWords, "Wins") names lblFirstWins .. lblSixteenthWins.
template <std::size_t N>
WordNames<N> worded(std::string stem, const std::array<std::string_view, N>& words, std::string suffix = {}) {
    return {std::move(stem), &words, std::move(suffix)};
}

namespace family_detail {

// A family's per-element value: a function of the index, a table of one entry per element, or one
// value every element shares.
template <class Value, class Source>
Value valueAt(const Source& source, std::size_t index) {
    if constexpr (std::is_invocable_v<const Source&, std::size_t>) {
        return source(index);
    } else if constexpr (requires { source[index]; } && !std::is_convertible_v<const Source&, Value>) {
        return source[index];
    } else {
        return source;
    }
}

template <class Source, std::size_t N>
constexpr void checkTableSize() {
    if constexpr (requires { std::tuple_size<Source>::value; }) {
        static_assert(std::tuple_size<Source>::value == N, "a family's table needs one entry per element");
    }
}

template <class Names, std::size_t N>
constexpr void checkNameCount() {
    if constexpr (requires { Names::count; }) {
        static_assert(Names::count == N, "a family's word list needs one word per element");
    }
}

}  // namespace family_detail

// N elements of one type, built and registered in index order. The elements are controls, rows of
// controls, or families themselves (a family of families is a table: tallies(field, slot)).
template <class T, std::size_t N>
class Family {
public:
    using value_type = T;

    // A family of controls of one kind on `form`: element i is registered as names(i), with its design
    // and its geometry each given as a function of i, a table of N entries, or one shared value.
    template <class Names, class Designs, class Places>
        requires std::derived_from<T, Control> && std::is_invocable_r_v<std::string, const Names&, std::size_t>
    Family(Form& form, const Names& names, const Designs& designs, const Places& places)
        : Family(
              [&](std::size_t i) {
                  return T{form, names(i), family_detail::valueAt<typename T::Design>(designs, i),
                           family_detail::valueAt<Rect>(places, i)};
              },
              std::make_index_sequence<N>{}) {
        family_detail::checkNameCount<Names, N>();
        family_detail::checkTableSize<Designs, N>();
        family_detail::checkTableSize<Places, N>();
    }

    // Any family: element i is make(i), a prvalue built in place (controls are neither copied nor moved).
    template <class Make>
        requires std::is_invocable_r_v<T, const Make&, std::size_t>
    explicit Family(const Make& make) : Family(make, std::make_index_sequence<N>{}) {}

    static constexpr std::size_t size() { return N; }

    // Element i, counted from 0; an index outside the family is a programmer error.
    T& operator[](std::size_t index) {
        VELTRICK_ASSERT(index < N);
        return m_items[index];
    }
    const T& operator[](std::size_t index) const {
        VELTRICK_ASSERT(index < N);
        return m_items[index];
    }
    // Element (i, j) of a family of families.
    auto& operator()(std::size_t outer, std::size_t inner)
        requires requires(T& t) { t[inner]; }
    {
        return (*this)[outer][inner];
    }
    const auto& operator()(std::size_t outer, std::size_t inner) const
        requires requires(const T& t) { t[inner]; }
    {
        return (*this)[outer][inner];
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    // A braced list runs its elements in order, so the family registers its names in index order.
    template <class Make, std::size_t... I>
    Family(const Make& make, std::index_sequence<I...>) : m_items{{make(I)...}} {}

    std::array<T, N> m_items;
};

}  // namespace forms
