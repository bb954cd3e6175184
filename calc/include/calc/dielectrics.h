#pragma once
// The insulating materials the window offers, with the relative permittivity each writes into the
// permittivity field. The permittivity is kept as text: "5,0" keeps its comma and its trailing zero.

#include <array>
#include <optional>
#include <string_view>

namespace calc {

inline constexpr int kDielectricCount = 14;

// The fourteen material names in list order.
const std::array<std::string_view, kDielectricCount>& DielectricNames();

// The permittivity text of the material at a list index; none outside 0..13 (the list reports -1
// when nothing is selected).
std::optional<std::string_view> DielectricPermittivityText(int index);

}  // namespace calc
