/*
 * Turns a table of elements into an RGB32 picture. DrawPicture fills the image with kBackground,
 * then hands each element to Draw, which picks a routine by shape. Every routine sets pixels only
 * through Plot, which writes kInk and skips anything outside the image. Since ink is the only
 * colour ever written, the order of elements does not change the result.
 */
#include "raster.h"

#include "letters.h"

#include <algorithm>
#include <cstdlib>

namespace assets::raster {
namespace {

// Points outside the image are dropped without error, so a stroke or letter may run off an edge.
void Plot(QImage& image, int x, int y) {
  if (image.rect().contains(x, y)) image.setPixel(x, y, kInk);
}

// Bresenham: exactly one pixel per step along the major axis, both ends included.
void DrawLine(QImage& image, Point from, Point to) {
  const int dx = std::abs(to.x - from.x);
  // dy is kept negative so that err = dx + dy tracks the error for both axes. For (0,0) to (3,1):
  // dx = 3, dy = -1, err = 2, and the loop plots (0,0), (1,0), (2,1), (3,1).
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int err = dx + dy;
  for (Point p = from;;) {
    Plot(image, p.x, p.y);
    // Tested after plotting, so the end point is drawn. A zero-length line plots its single point.
    if (p.x == to.x && p.y == to.y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.x += sx;
    }
    // Both branches can fire in one step, which gives a diagonal move.
    if (e2 <= dx) {
      err += dx;
      p.y += sy;
    }
  }
}

// Whether the centre of pixel (x, y) lies in the ellipse inscribed in the pixel box
// [left, right] x [top, bottom]. Worked in doubled coordinates so that it stays in integers.
bool InEllipse(int left, int top, int right, int bottom, int x, int y) {
  // Doubled coordinates raised to the fourth power can overflow int, so the sums use long long.
  // For the coaxial disc (box 40..67 by 53..81, so w = 28 and h = 29), pixel (40, 67) gives ex =
  // -27 and ey = 0; since 27² ≤ 28² it is inside.
  const long long w = right - left + 1;
  const long long h = bottom - top + 1;
  // An empty box holds nothing. If a ring's width is too large for the shrunken inner box, no hole
  // is cut and a full disc is drawn.
  if (w <= 0 || h <= 0) return false;
  const long long ex = 2LL * x - left - right;  // 2 * (pixel centre - box centre)
  const long long ey = 2LL * y - top - bottom;
  return ex * ex * h * h + ey * ey * w * w <= w * w * h * h;
}

void DrawEllipse(QImage& image, Point topLeft, Point bottomRight, int outlineWidth) {
  for (int y = topLeft.y; y <= bottomRight.y; ++y) {
    for (int x = topLeft.x; x <= bottomRight.x; ++x) {
      if (!InEllipse(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, x, y)) continue;
      // A pixel is in the ring when it is inside the outer ellipse but not inside the ellipse
      // shrunk by outlineWidth on every side. With width 2, the coaxial ring is ink at columns 14
      // and 15 on row 66 but not at 16.
      const bool hole = outlineWidth > 0 && InEllipse(topLeft.x + outlineWidth, topLeft.y + outlineWidth,
                                                      bottomRight.x - outlineWidth,
                                                      bottomRight.y - outlineWidth, x, y);
      if (!hole) Plot(image, x, y);
    }
  }
}

// Twice the signed area of o, a, b. The sign tells which side of the line o→a the point b lies on.
long long Cross(Point o, Point a, Point b) {
  return static_cast<long long>(a.x - o.x) * (b.y - o.y) - static_cast<long long>(a.y - o.y) * (b.x - o.x);
}

// Every pixel whose centre is inside or on the triangle, plus its three edges, so that thin
// tips come out whole.
void DrawTriangle(QImage& image, Point a, Point b, Point c) {
  const int left = std::min({a.x, b.x, c.x});
  const int right = std::max({a.x, b.x, c.x});
  const int top = std::min({a.y, b.y, c.y});
  const int bottom = std::max({a.y, b.y, c.y});
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Point p{x, y};
      const long long d1 = Cross(a, b, p);
      const long long d2 = Cross(b, c, p);
      const long long d3 = Cross(c, a, p);
      // The pixel is plotted unless it lies strictly outside some edge. This works for either
      // winding order and counts points on an edge as inside.
      const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
      const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
      if (!(hasNegative && hasPositive)) Plot(image, x, y);
    }
  }
  // The outline is drawn as well, because a tip pixel can miss the centre test yet still belongs
  // to the arrowhead.
  DrawLine(image, a, b);
  DrawLine(image, b, c);
  DrawLine(image, c, a);
}

void DrawLetter(QImage& image, Letter letter, Point topLeft) {
  const LetterRows& rows = LetterPixels(letter);
  for (int row = 0; row < kLetterHeight; ++row) {
    // Each row's width comes from its own string, so letters of different widths share this loop.
    for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
      if (rows[row][column] == '#') Plot(image, topLeft.x + column, topLeft.y + row);
    }
  }
}

void Draw(QImage& image, const Element& e) {
  switch (e.shape) {
    case Shape::Line: DrawLine(image, e.a, e.b); break;
    case Shape::Ring: DrawEllipse(image, e.a, e.b, e.width); break;
    case Shape::Disc: DrawEllipse(image, e.a, e.b, 0); break;
    case Shape::Triangle: DrawTriangle(image, e.a, e.b, e.c); break;
    // Two strokes share the tip a, with nothing filled between them.
    case Shape::OpenHead:
      DrawLine(image, e.a, e.b);
      DrawLine(image, e.a, e.c);
      break;
    case Shape::Text: DrawLetter(image, e.letter, e.a); break;
  }
}

}  // namespace

QImage DrawPicture(QSize size, std::span<const Element> elements) {
  // RGB32 has no alpha channel, so every pixel is opaque.
  QImage image(size, QImage::Format_RGB32);
  image.fill(kBackground);
  for (const Element& e : elements) Draw(image, e);
  return image;
}

}  // namespace assets::raster
