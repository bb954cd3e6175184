#include "accessibility.h"

#include "credits.h"
#include "form_builder.h"
#include "tlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Qt gives a plain widget the role of a window's inside; the window itself and the pictures
// should be heard as what they are.
struct ClassRole {
    const char* className;
    QAccessible::Role role;
};
constexpr ClassRole kRoles[] = {
    {"TForm1", QAccessible::Window},
    {"TImage", QAccessible::Graphic},
};

QAccessibleInterface* RoleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    for (const ClassRole& row : kRoles)
        if (className == QLatin1String(row.className))
            return new QAccessibleWidget(static_cast<QWidget*>(object), row.role);
    return nullptr;
}

// An empty name leaves the control's own caption as its name.
struct Spoken {
    std::string_view control;
    std::string_view name;
    std::string_view description;
};
// clang-format off
constexpr Spoken kSpoken[] = {
    {"Label4",    "",                             "Формула волнового сопротивления"},
    {"Image1",    "Сечение коаксиального кабеля", "D — диаметр внешнего проводника, d — диаметр внутреннего проводника"},
    {"Image2",    "Сечение симметричной линии",   "D — расстояние между центрами проводов, d — диаметр каждого провода"},
    {"Image3",    "Провод над землей",            "D — диаметр провода, H — высота от поверхности земли до нижнего края провода"},
    {"ListBox1",  "Материал изоляции",            "Выбор материала вписывает его диэлектрическую проницаемость в поле E"},
    {"GroupBox1", "",                             "Вид линии передачи"},
    {"GroupBox2", "Волновое сопротивление",       ""},
    {"Label7",    "",                             "Волновое сопротивление линии, результат расчета"},
    {"BitBtn1",   "",                             "Рассчитать волновое сопротивление"},
    {"BitBtn2",   "",                             "Закрыть программу"},
};
// clang-format on

// Each field is called by the label beside it; the labels are not buddies that Qt would follow.
struct FieldLabel {
    std::string_view field;
    std::string_view label;
};
constexpr std::array<FieldLabel, 4> kFields{{
    {"Edit1", "Label1"},
    {"Edit2", "Label2"},
    {"Edit3", "Label3"},
    {"Edit4", "Label9"},
}};

// What each field asks for depends on the kind of line: the letters mean other lengths on each
// cross-section. Fields in the order of kFields.
struct KindFields {
    std::string_view radioButton;
    std::array<std::string_view, kFields.size()> descriptions;
};
// clang-format off
constexpr KindFields kFieldsByKind[] = {
    {"RadioButton1", {"Диаметр внешнего проводника, в миллиметрах",
                      "Диаметр внутреннего проводника, в миллиметрах",
                      "Относительная диэлектрическая проницаемость изоляции",
                      "Не нужна для коаксиального кабеля"}},
    {"RadioButton2", {"Расстояние между центрами проводов, в миллиметрах",
                      "Диаметр каждого провода, в миллиметрах",
                      "Относительная диэлектрическая проницаемость изоляции",
                      "Не нужна для симметричной линии"}},
    {"RadioButton3", {"Диаметр провода, в миллиметрах",
                      "Не нужен для однопроводной линии",
                      "Не нужна для однопроводной линии",
                      "Высота от поверхности земли до нижнего края провода, в метрах"}},
};
// clang-format on

template <class Control = QWidget>
Control& Find(const QWidget& form, std::string_view name)
{
    auto* const control = form.findChild<Control*>(FromUtf8(name));
    if (!control)
        throw std::logic_error("the window has no control " + std::string(name));
    return *control;
}

void DescribeFields(const QWidget& form, const KindFields& kind)
{
    for (std::size_t i = 0; i < kFields.size(); ++i)
        Find(form, kFields[i].field).setAccessibleDescription(FromUtf8(kind.descriptions[i]));
}

}  // namespace

void InstallAccessibleRoles()
{
    static const bool installed = (QAccessible::installFactory(RoleFactory), true);
    (void)installed;
}

void DescribeControls(QWidget& form)
{
    for (const Spoken& row : kSpoken) {
        QWidget& control = Find(form, row.control);
        if (!row.name.empty())
            control.setAccessibleName(FromUtf8(row.name));
        control.setAccessibleDescription(FromUtf8(row.description));
    }
    // The call sign's hint, which only the mouse can bring up, told to the screen reader instead.
    Find(form, "Label8").setAccessibleDescription(CreditsText());

    for (const FieldLabel& field : kFields)
        Find(form, field.field).setAccessibleName(Find<TLabel>(form, field.label).text());

    for (const KindFields& kind : kFieldsByKind) {
        auto& radio = Find<QRadioButton>(form, kind.radioButton);
        if (radio.isChecked())
            DescribeFields(form, kind);
        QObject::connect(&radio, &QRadioButton::toggled, &form, [&form, &kind](bool checked) {
            if (checked)
                DescribeFields(form, kind);
        });
    }
}

void SetCaptionAnnounced(TLabel& label, const QString& caption)
{
    // Qt reports a new name by itself when the text of a label without a name of its own
    // changes; every other case is reported here, so each result is told exactly once.
    const bool toldByQt = label.accessibleName().isEmpty() && label.text() != caption;
    label.setCaption(caption);
    if (!toldByQt) {
        QAccessibleEvent event(&label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
