// The three dimensioned cross-sections. Coordinates are picture pixels from the top-left
// corner; ranges include both ends. Each length is dimensioned as in technical drawing:
// extension lines carry it out of the drawing, a dimension line with an arrowhead at each end
// spans it, and the letter beside it names the input field that asks for it.

#include "assets/pictures.h"

#include "raster.h"

namespace assets {
namespace {

using namespace raster;

// Ring (outer conductor) around a disc (inner conductor): D across the ring at the top,
// d across the disc at the bottom.
constexpr Element kCoaxial[] = {
    Ring({14, 27}, {92, 104}, 2),                  // outer conductor
    Disc({40, 53}, {67, 81}),                      // inner conductor
    Line({14, 6}, {14, 66}),                       // extension lines of D, down to the ring's widest point
    Line({92, 5}, {92, 66}),
    Line({14, 13}, {92, 13}),                      // dimension line of D
    Triangle({15, 13}, {26, 10}, {26, 17}),        // arrowheads of D, pointing outwards
    Triangle({92, 13}, {83, 10}, {83, 16}),
    Text(Letter::LightCapitalD, {51, 1}),
    Line({40, 67}, {40, 121}),                     // extension lines of d, from the disc's edges
    Line({67, 67}, {67, 121}),
    Line({14, 117}, {79, 117}),                    // dimension line of d
    Triangle({40, 117}, {32, 113}, {32, 120}),     // arrowheads of d, pointing inwards
    Triangle({68, 117}, {76, 114}, {76, 120}),
    Text(Letter::LightSmallD, {17, 105}),
};

// Two equal wires on a common centre line: D between the centres below them, d marked on each
// wire by two arrowheads on its diagonal, each with a 45-degree leader.
constexpr Element kSymmetric[] = {
    Disc({13, 20}, {40, 48}),                      // left wire
    Disc({68, 20}, {95, 48}),                      // right wire, 55 pixels further right
    Line({3, 35}, {108, 35}),                      // horizontal centre line
    Line({27, 9}, {27, 84}),                       // vertical centre lines = extension lines of D
    Line({82, 9}, {82, 86}),
    Line({27, 76}, {82, 76}),                      // dimension line of D
    Triangle({28, 76}, {36, 73}, {36, 79}),        // arrowheads of D, pointing outwards
    Triangle({81, 76}, {74, 73}, {74, 79}),
    Text(Letter::LightCapitalD, {49, 65}),
    Triangle({37, 23}, {43, 23}, {37, 17}),        // d on the left wire: upper arrowhead and leader
    Line({41, 21}, {49, 13}),
    Triangle({17, 46}, {11, 46}, {17, 52}),        //   lower arrowhead and leader
    Line({15, 47}, {10, 52}),
    Text(Letter::LightSmallD, {37, 6}),
    Triangle({92, 23}, {98, 23}, {92, 17}),        // d on the right wire
    Line({96, 21}, {106, 11}),
    Triangle({72, 46}, {66, 46}, {72, 52}),
    Line({70, 47}, {65, 52}),
    Text(Letter::LightSmallD, {95, 5}),
};

// A wire above hatched ground: D across the wire at the top, H from the ground surface up to
// the underside of the wire.
constexpr Element kSingleWire[] = {
    Disc({40, 48}, {67, 75}),                      // wire
    Line({40, 8}, {40, 62}),                       // extension lines of D, touching the wire's sides
    Line({67, 8}, {67, 62}),
    Line({28, 12}, {93, 12}),                      // dimension line of D
    Triangle({39, 12}, {31, 9}, {31, 15}),         // arrowheads of D, pointing inwards
    Triangle({68, 12}, {75, 9}, {75, 16}),
    Text(Letter::BoldCapitalD, {78, 23}),
    Line({51, 76}, {88, 76}),                      // extension line of H, under the wire
    Line({19, 101}, {86, 101}),                    // ground surface, 2 pixels thick
    Line({19, 102}, {86, 102}),
    Line({23, 103}, {19, 109}),                    // hatching of the ground
    Line({33, 103}, {25, 113}),
    Line({43, 103}, {35, 114}),
    Line({53, 103}, {46, 114}),
    Line({61, 103}, {55, 114}),
    Line({71, 103}, {65, 115}),
    Line({80, 103}, {73, 115}),
    Line({85, 103}, {79, 115}),
    Line({79, 77}, {79, 100}),                     // dimension line of H
    OpenHead({79, 77}, {74, 82}, {84, 82}),        // open arrowheads of H, pointing outwards
    OpenHead({79, 100}, {74, 95}, {84, 95}),
    Text(Letter::BoldCapitalH, {87, 83}),
};

}  // namespace

QImage CoaxialPicture() { return DrawPicture({108, 130}, kCoaxial); }
QImage SymmetricPicture() { return DrawPicture({112, 89}, kSymmetric); }
QImage SingleWirePicture() { return DrawPicture({108, 130}, kSingleWire); }

}  // namespace assets
