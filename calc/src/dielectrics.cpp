/*
 * Keeps the fourteen materials as one table of name and permittivity text. A separate array
 * holding only the names is derived from it at compile time, so DielectricNames can return a
 * reference to stored data. A list index therefore picks matching entries in both.
 * DielectricPermittivityText reads the same table by that index.
 */
#include "calc/dielectrics.h"

namespace calc {
namespace {

struct Dielectric {
    std::string_view name;
    std::string_view permittivity;
};

constexpr Dielectric kDielectrics[kDielectricCount] = {
    {"Воздух", "1"},          {"Фторопласт 4", "2"}, {"Полиэтилен", "2,2"},     {"Полистерол", "2,4"},
    {"Стирофлекс", "2,5"},    {"Фторопласт 3", "2,6"}, {"Полиизобутилен", "2,4"}, {"Миполам", "3,4"},
    {"Плексиглас", "3,5"},    {"Аменит", "3,5"},     {"Стеатит", "5,0"},        {"Порцеллан", "5,0"},
    {"Калит", "6,5"},         {"Ультрафарфор", "8,5"},
};

// Copies the names in table order, so index i of the names matches index i of the permittivities.
constexpr std::array<std::string_view, kDielectricCount> MakeNames() {
    std::array<std::string_view, kDielectricCount> names{};
    for (int i = 0; i < kDielectricCount; ++i) names[i] = kDielectrics[i].name;
    return names;
}

constexpr std::array<std::string_view, kDielectricCount> kNames = MakeNames();

}  // namespace

const std::array<std::string_view, kDielectricCount>& DielectricNames() { return kNames; }

std::optional<std::string_view> DielectricPermittivityText(int index) {
    // A negative index, such as the list's -1 for no selection, or one of 14 or more gives no
    // text.
    if (index < 0 || index >= kDielectricCount) return std::nullopt;
    return kDielectrics[index].permittivity;
}

}  // namespace calc
