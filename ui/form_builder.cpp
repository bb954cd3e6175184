/*
 * Turns each row of kControls into a Qt control, in table order, and then gives every frame one
 * shared classic style. A row's parent is looked up by name among the form's direct children, so a
 * frame's row must come before its controls' rows, and a frame cannot sit inside another frame.
 * WindowedControlsInTabOrder walks the same table again and finds the controls by the object names
 * that BuildControls gave them, so it must run after building.
 */
#include "form_builder.h"

#include "assets/pictures.h"
#include "calc/dielectrics.h"
#include "controls/tbitbtn.h"
#include "controls/timage.h"
#include "frame_style.h"
#include "tlabel.h"
#include "tlistbox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace form_layout;

// None and Dielectrics carry no picture and get an empty image. The return after the switch also
// covers a value outside the enum.
QImage PictureOf(Content content)
{
    switch (content) {
    case Content::CoaxialPicture: return assets::CoaxialPicture();
    case Content::SymmetricPicture: return assets::SymmetricPicture();
    case Content::SingleWirePicture: return assets::SingleWirePicture();
    case Content::OkGlyph: return assets::OkGlyph();
    case Content::AbortGlyph: return assets::AbortGlyph();
    case Content::None:
    case Content::Dielectrics: break;
    }
    return {};
}

QStringList DielectricNameList()
{
    QStringList names;
    for (const std::string_view name : calc::DielectricNames())
        names << FromUtf8(name);
    return names;
}

// The caption means something different for each class: it becomes a line edit's starting text,
// and a list box ignores it. A list box is filled only when its content is Dielectrics, with
// kListItemHeight pixels per item.
QWidget* CreateOfClass(const ControlRow& row, QWidget* parent)
{
    const QString caption = FromUtf8(row.caption);
    switch (row.kind) {
    case ControlClass::Label: {
        auto* const label = new TLabel(parent);
        label->setCaption(caption);
        return label;
    }
    case ControlClass::Image: {
        auto* const image = new TImage(parent);
        image->setPicture(PictureOf(row.content));
        return image;
    }
    case ControlClass::Edit: {
        auto* const edit = new QLineEdit(caption, parent);
        edit->setFrame(true);
        return edit;
    }
    case ControlClass::ListBox: {
        auto* const list = new TListBox(parent);
        if (row.content == Content::Dielectrics)
            list->setItems(DielectricNameList(), kListItemHeight);
        return list;
    }
    case ControlClass::GroupBox: {
        auto* const frame = new QGroupBox(caption, parent);
        // A frame can hold the focus when the arrow keys bring it there, but neither Tab nor a
        // click gives it the focus (the keyboard rules decide; Qt's tab chain is not used).
        frame->setFocusPolicy(Qt::TabFocus);
        return frame;
    }
    case ControlClass::RadioButton: {
        auto* const radio = new QRadioButton(caption, parent);
        radio->setChecked((row.flags & kChecked) != 0);
        return radio;
    }
    case ControlClass::BitBtn: {
        auto* const button = new TBitBtn(parent);
        button->setText(caption);
        button->setGlyph(PictureOf(row.content));
        // With auto-default off, a button does not become the default just because it has the
        // focus. Only the kDefault flag sets the default here.
        button->setAutoDefault(false);
        button->setDefault((row.flags & kDefault) != 0);
        return button;
    }
    }
    // Reached only when row.kind holds a value outside the enum.
    throw std::logic_error("unknown control class");
}

void ApplyColour(QWidget& control, TextColour colour)
{
    if (colour == TextColour::WindowText)
        return;
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, colour == TextColour::Red ? QColor(255, 0, 0) : QColor(0, 0, 255));
    control.setPalette(palette);
}

// Only the frames use the classic frame style; their children keep the program's style. Made
// after the controls, the style is also destroyed after them.
void UseClassicFrames(QWidget& form, const std::vector<QWidget*>& controls)
{
    // The form owns the style and deletes it with itself. setStyle does not take ownership, so the
    // frames do not delete it.
    auto* const style = new ClassicFrameStyle;
    style->setParent(&form);
    for (QWidget* const control : controls)
        if (auto* const frame = qobject_cast<QGroupBox*>(control))
            frame->setStyle(style);
}

}  // namespace

QFont MakeFont(const FontChoice& choice)
{
    QFont font(choice.condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(choice.pixelSize);
    font.setBold(choice.bold);
    return font;
}

QString FromUtf8(std::string_view utf8)
{
    // The length is passed explicitly, so a view that is not null-terminated converts only its own
    // bytes.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Example: RadioButton1 names GroupBox1 as its parent. GroupBox1's row is earlier in the table, so
// the frame already exists as a direct child of the form when RadioButton1 is built.
std::vector<QWidget*> BuildControls(QWidget& form)
{
    std::vector<QWidget*> built;
    built.reserve(kControls.size());
    for (const ControlRow& row : kControls) {
        QWidget* const parent =
            row.parent == kFormName ? &form : form.findChild<QWidget*>(FromUtf8(row.parent), Qt::FindDirectChildrenOnly);
        if (!parent)
            throw std::logic_error("a control's frame must be created before the control");

        // Font and colour first: a label measures its caption in its own font.
        QWidget* const control = CreateOfClass(row, parent);
        // The name is set at once, because later rows look up their parent by it.
        control->setObjectName(FromUtf8(row.name));
        // Rows with kParentFont (pixel size 0) inherit their parent's font. For example,
        // RadioButton2 takes GroupBox1's bold 13-pixel font.
        if (row.font.pixelSize > 0)
            control->setFont(MakeFont(row.font));
        ApplyColour(*control, row.colour);
        control->move(row.left, row.top);
        if (auto* const label = qobject_cast<TLabel*>(control)) {
            // A label's size comes from its caption; only a top-aligned one keeps the height given.
            label->resize(row.width, row.height);
            label->setAlignTop((row.flags & kAlignTop) != 0);
            // The label's own caption is applied again now that its font, size and top alignment
            // are all in place.
            label->setCaption(label->text());
        } else {
            control->resize(row.width, row.height);
        }
        // Only rows with kDisabled start disabled; in this table those are Label9 and Edit4.
        control->setEnabled((row.flags & kDisabled) == 0);
        // Children of a hidden window are shown with it unless hidden explicitly.
        if (row.flags & kHidden)
            control->hide();
        built.push_back(control);
    }
    // This runs last, once every frame exists.
    UseClassicFrames(form, built);
    return built;
}

namespace {

// Recursive: each control is followed at once by the controls whose parent it is. The form's level
// gives Edit1 to Edit3, ListBox1, GroupBox1 and then RadioButton1 to RadioButton3, GroupBox2
// (which has only labels), BitBtn1, BitBtn2 and Edit4, which makes 12 controls.
void AppendInTabOrder(const QWidget& form, std::string_view parent, std::vector<QWidget*>& order)
{
    std::vector<const ControlRow*> rows;
    for (const ControlRow& row : kControls)
        if (row.parent == parent && row.tabOrder >= 0)
            rows.push_back(&row);
    // The sort is not stable, so tab orders must be unique within one parent.
    std::ranges::sort(rows, {}, &ControlRow::tabOrder);
    for (const ControlRow* const row : rows) {
        // This lookup searches all descendants, not only direct children, so the radio buttons
        // inside frames are found. A name that is not found is left out, but its own children are
        // still walked.
        if (auto* const control = form.findChild<QWidget*>(FromUtf8(row->name)))
            order.push_back(control);
        AppendInTabOrder(form, row->name, order);
    }
}

}  // namespace

std::vector<QWidget*> WindowedControlsInTabOrder(const QWidget& form)
{
    std::vector<QWidget*> order;
    AppendInTabOrder(form, kFormName, order);
    return order;
}
