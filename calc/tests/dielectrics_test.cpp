#include "calc/dielectrics.h"

#include <gtest/gtest.h>

#include "calc/failures.h"
#include "calc/number_text.h"

namespace {

struct Material {
    const char* name;
    const char* permittivity;
};

const Material kCatalogue[] = {
    {"Воздух", "1"},         {"Фторопласт 4", "2"},   {"Полиэтилен", "2,2"}, {"Полистерол", "2,4"},
    {"Стирофлекс", "2,5"},   {"Фторопласт 3", "2,6"}, {"Полиизобутилен", "2,4"}, {"Миполам", "3,4"},
    {"Плексиглас", "3,5"},   {"Аменит", "3,5"},       {"Стеатит", "5,0"},    {"Порцеллан", "5,0"},
    {"Калит", "6,5"},        {"Ультрафарфор", "8,5"},
};

TEST(Dielectrics, NamesAndTextsInListOrder) {
    const auto& names = calc::DielectricNames();
    for (int i = 0; i < calc::kDielectricCount; ++i) {
        EXPECT_EQ(names[i], kCatalogue[i].name) << i;
        EXPECT_EQ(calc::DielectricPermittivityText(i), kCatalogue[i].permittivity) << i;
    }
}

TEST(Dielectrics, NothingOutsideTheList) {
    for (int index : {-1, 14, -100, 1000}) EXPECT_FALSE(calc::DielectricPermittivityText(index)) << index;
}

// The texts are written into the permittivity field and read back like typed text: with a comma
// they read as numbers, with a full stop only the whole numbers do.
TEST(Dielectrics, TextsReadAsNumbersOnlyUnderTheComma) {
    for (int i = 0; i < calc::kDielectricCount; ++i) {
        const std::string_view text = *calc::DielectricPermittivityText(i);
        EXPECT_NO_THROW(calc::ParseNumberText(text, ',')) << text;
        if (text.find(',') == std::string_view::npos)
            EXPECT_NO_THROW(calc::ParseNumberText(text, '.')) << text;
        else
            EXPECT_THROW(calc::ParseNumberText(text, '.'), calc::EConvertError) << text;
    }
}

}  // namespace
