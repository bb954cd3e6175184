#include "letters.h"

namespace assets::raster {
namespace {

// Upright sans-serif letters. The light style has 1-pixel strokes; the bold style doubles the
// vertical strokes and keeps the horizontal ones 1 pixel thick.
constexpr LetterRows kLightCapitalD = {
    "#####..",
    "#....#.",
    "#.....#",
    "#.....#",
    "#.....#",
    "#.....#",
    "#.....#",
    "#.....#",
    "#....#.",
    "#####..",
};

constexpr LetterRows kLightSmallD = {
    "....#",
    "....#",
    "....#",
    ".##.#",
    "#..##",
    "#...#",
    "#...#",
    "#...#",
    "#...#",
    ".####",
};

constexpr LetterRows kBoldCapitalD = {
    "#######..",
    "##....##.",
    "##.....##",
    "##.....##",
    "##.....##",
    "##.....##",
    "##.....##",
    "##.....##",
    "##....##.",
    "#######..",
};

constexpr LetterRows kBoldCapitalH = {
    "##.....##",
    "##.....##",
    "##.....##",
    "##.....##",
    "#########",
    "##.....##",
    "##.....##",
    "##.....##",
    "##.....##",
    "##.....##",
};

}  // namespace

const LetterRows& LetterPixels(Letter letter) {
  switch (letter) {
    case Letter::LightCapitalD: return kLightCapitalD;
    case Letter::LightSmallD: return kLightSmallD;
    case Letter::BoldCapitalD: return kBoldCapitalD;
    case Letter::BoldCapitalH: return kBoldCapitalH;
  }
  return kLightCapitalD;
}

}  // namespace assets::raster
