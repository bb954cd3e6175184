#pragma once
// The four letters that name the dimensions, as pixel maps ('#' is ink), all 10 pixels tall.

#include "raster.h"

#include <array>
#include <string_view>

namespace assets::raster {

inline constexpr int kLetterHeight = 10;

using LetterRows = std::array<std::string_view, kLetterHeight>;

const LetterRows& LetterPixels(Letter letter);

}  // namespace assets::raster
