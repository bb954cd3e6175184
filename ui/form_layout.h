#pragma once
// The stored description of the main window: its own properties and its 24 controls in the order
// they are created (which is also their drawing order). Places and sizes are pixels at 96 dpi;
// Left and Top count from the inside of the parent. Captions are UTF-8.

#include <array>
#include <string_view>

namespace form_layout {

enum class ControlClass { Label, Image, Edit, ListBox, GroupBox, RadioButton, BitBtn };

// Fonts are given in pixels so that they come out the same on every screen; the 8, 10 and 12 pt
// of the design are 11, 13 and 16 pixels. Condensed keeps a wide caption inside the box the
// design gave it.
struct FontChoice {
    int pixelSize = 0;  // 0: no font of its own, the parent's is used
    bool bold = false;
    bool condensed = false;
};

inline constexpr FontChoice kParentFont{};
inline constexpr FontChoice kWindowFont{11, false, false};
inline constexpr FontChoice kWindowFontCondensed{11, false, true};
inline constexpr FontChoice kBold8{11, true, false};
inline constexpr FontChoice kBold10{13, true, false};
inline constexpr FontChoice kBold12{16, true, false};
inline constexpr FontChoice kBold12Condensed{16, true, true};

enum class TextColour { WindowText, Red, Blue };

// What a control shows besides its caption.
enum class Content { None, CoaxialPicture, SymmetricPicture, SingleWirePicture, Dielectrics, OkGlyph, AbortGlyph };

// Initial states that differ from a control's defaults.
enum Flags : unsigned {
    kNone = 0,
    kDisabled = 1u << 0,
    kHidden = 1u << 1,
    kChecked = 1u << 2,
    kDefault = 1u << 3,   // the button Enter presses when no other button has the focus
    kAlignTop = 1u << 4,  // spans the parent's width at its top, caption centred
};

struct ControlRow {
    std::string_view name;
    ControlClass kind;
    std::string_view parent;
    int left, top, width, height;
    std::string_view caption;
    FontChoice font;
    TextColour colour;
    Content content;
    unsigned flags;
    int tabOrder;  // among the windowed controls of the same parent; -1 for labels and pictures
};

inline constexpr std::string_view kFormName = "Form1";
inline constexpr std::string_view kFormCaption = "Фидерон 2";
inline constexpr int kClientWidth = 408;
inline constexpr int kClientHeight = 333;
inline constexpr FontChoice kFormFont = kWindowFont;
inline constexpr int kListItemHeight = 13;

using enum ControlClass;
using enum TextColour;
using enum Content;

// clang-format off
inline constexpr std::array<ControlRow, 24> kControls{{
    // name           class        parent       left top  w    h    caption                      font                  colour      content            flags                 tab
    {"Label1",       Label,       "Form1",     200, 152,  47,  20, "D mm",                      kBold12Condensed,     WindowText, None,              kNone,                -1},
    {"Label2",       Label,       "Form1",     200, 184,  44,  20, "d mm",                      kBold12Condensed,     WindowText, None,              kNone,                -1},
    {"Label3",       Label,       "Form1",     200, 216,  50,  16, "E дэ.п.",                   kBold10,              WindowText, None,              kNone,                -1},
    {"Label4",       Label,       "Form1",       0,   0, 408,  20, "Z=(60/sqrt(e))*ln(d1/d2)",  kBold12,              Red,        None,              kAlignTop,            -1},
    {"Image1",       Image,       "Form1",      16,  32, 113, 129, "",                          kParentFont,          WindowText, CoaxialPicture,    kNone,                -1},
    {"Image2",       Image,       "Form1",      24,  40, 105, 105, "",                          kParentFont,          WindowText, SymmetricPicture,  kNone,                -1},
    {"Label8",       Label,       "Form1",     368, 320,  35,  13, "qz0ovk",                    kWindowFontCondensed, WindowText, None,              kNone,                -1},
    {"Label9",       Label,       "Form1",     200, 248,  33,  20, "H m",                       kBold12Condensed,     WindowText, None,              kDisabled,            -1},
    {"Image3",       Image,       "Form1",       8,  32, 129, 129, "",                          kParentFont,          WindowText, SingleWirePicture, kHidden,              -1},
    {"Edit1",        Edit,        "Form1",     256, 152,  41,  21, "1",                         kParentFont,          WindowText, None,              kNone,                 0},
    {"Edit2",        Edit,        "Form1",     256, 184,  41,  21, "1",                         kParentFont,          WindowText, None,              kNone,                 1},
    {"Edit3",        Edit,        "Form1",     256, 216,  41,  21, "1",                         kParentFont,          WindowText, None,              kNone,                 2},
    {"ListBox1",     ListBox,     "Form1",     304,  40,  97, 193, "",                          kWindowFontCondensed, WindowText, Dielectrics,       kNone,                 3},
    {"GroupBox1",    GroupBox,    "Form1",       8, 176, 169, 105, "Тип Кабеля",                kBold10,              WindowText, None,              kNone,                 4},
    {"RadioButton1", RadioButton, "GroupBox1",  16,  24, 145,  17, "Коаксиальный",              kBold10,              WindowText, None,              kChecked,              0},
    {"RadioButton2", RadioButton, "GroupBox1",  16,  48, 145,  17, "Симметричный",              kParentFont,          WindowText, None,              kNone,                 1},
    {"RadioButton3", RadioButton, "GroupBox1",  16,  72, 145,  17, "Однопроводный",             kParentFont,          WindowText, None,              kNone,                 2},
    {"GroupBox2",    GroupBox,    "Form1",     144,  32, 153, 113, "",                          kParentFont,          WindowText, None,              kNone,                 5},
    {"Label5",       Label,       "GroupBox2",  40,  16,  74,  16, "Волновое",                  kBold10,              WindowText, None,              kNone,                -1},
    {"Label6",       Label,       "GroupBox2",  16,  40, 116,  16, "сопротивление",             kBold10,              WindowText, None,              kNone,                -1},
    {"Label7",       Label,       "GroupBox2",   8,  80,   5,  13, "",                          kBold8,               Blue,       None,              kNone,                -1},
    {"BitBtn1",      BitBtn,      "Form1",      64, 288, 121,  33, "Расчет",                    kBold8,               WindowText, OkGlyph,           kDefault,              6},
    {"BitBtn2",      BitBtn,      "Form1",     208, 288, 137,  33, "Выход",                     kBold8,               WindowText, AbortGlyph,        kNone,                 7},
    {"Edit4",        Edit,        "Form1",     256, 248,  41,  21, "1",                         kParentFont,          WindowText, None,              kDisabled,             8},
}};
// clang-format on

}  // namespace form_layout
