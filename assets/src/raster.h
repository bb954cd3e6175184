#pragma once
// A tiny pixel-exact rasteriser for the dimensioned line drawings: each picture is a table of
// elements (lines, circles, triangles, letters) and Draw() walks the table. No antialiasing:
// every pixel is either the background grey or black ink.

#include <QImage>
#include <QSize>

#include <span>

namespace assets::raster {

struct Point {
  int x = 0;
  int y = 0;
};

enum class Letter { LightCapitalD, LightSmallD, BoldCapitalD, BoldCapitalH };

enum class Shape {
  Line,      // from a to b, both ends included
  Ring,      // circle outline inscribed in the box a (top-left) .. b (bottom-right), width inside the box
  Disc,      // filled circle inscribed in the box a .. b
  Triangle,  // filled triangle a, b, c
  OpenHead,  // arrowhead of two strokes from the point a to b and to c
  Text,      // a letter whose box has its top-left corner at a
};

struct Element {
  Shape shape = Shape::Line;
  Point a, b, c;
  int width = 1;
  Letter letter = Letter::LightCapitalD;
};

constexpr Element Line(Point from, Point to) { return {Shape::Line, from, to, {}}; }
constexpr Element Ring(Point topLeft, Point bottomRight, int width) {
  return {Shape::Ring, topLeft, bottomRight, {}, width};
}
constexpr Element Disc(Point topLeft, Point bottomRight) { return {Shape::Disc, topLeft, bottomRight, {}}; }
constexpr Element Triangle(Point a, Point b, Point c) { return {Shape::Triangle, a, b, c}; }
constexpr Element OpenHead(Point tip, Point end1, Point end2) { return {Shape::OpenHead, tip, end1, end2}; }
constexpr Element Text(Letter letter, Point topLeft) { return {Shape::Text, topLeft, {}, {}, 1, letter}; }

inline constexpr QRgb kBackground = 0xffbfbfbf;  // (191, 191, 191)
inline constexpr QRgb kInk = 0xff000000;

// A picture of the given size in background grey with the elements drawn over it in order.
QImage DrawPicture(QSize size, std::span<const Element> elements);

}  // namespace assets::raster
