// The window as built: every control with its class, parent, place, size, caption, font, colour
// and initial state, in the order of creation.

#include "window_test.h"

#include "assets/pictures.h"
#include "controls/tbitbtn.h"
#include "controls/timage.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "unit1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <memory>

namespace {

// Font families and text colours used by the rows of controls_data.
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kCondensed = QStringLiteral("DejaVu Sans Condensed");
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Returns the text that each kind of control shows: a label's text, an edit's text, a button's
// text or a frame's title; anything else, such as an image or the list, gives an empty string,
// which matches their empty captions in the table.
QString CaptionOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    return {};
}

// Collects the names of widget children only, in the order children() keeps them, which is the
// order in which they were parented; children that are not widgets are skipped.
QStringList ChildNames(const QObject* parent)
{
    QStringList names;
    for (const QObject* child : parent->children())
        if (child->isWidgetType())
            names << child->objectName();
    return names;
}

// Scans every pixel for an exact match and stops at the first one found; false only after the
// whole image has been checked.
bool ContainsColour(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    // The window is built but not shown, so the tests see it as constructed; materialList shows it
    // where rendering matters.
    void init() { form_ = std::make_unique<TForm1>(); }
    void cleanup() { form_.reset(); }

    void window();
    void controls_data();
    void controls();
    void creationOrder();
    void backgrounds();
    void materialList();
    void pictures();
    void buttons();

private:
    std::unique_ptr<TForm1> form_;
};

void TestLayout::window()
{
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Фидерон 2"));
    // Equal size, minimum and maximum make the window fixed-size.
    QCOMPARE(form_->size(), QSize(408, 333));
    QCOMPARE(form_->minimumSize(), QSize(408, 333));
    QCOMPARE(form_->maximumSize(), QSize(408, 333));
    QVERIFY(form_->isHidden());

    // A title bar, a system menu, minimise and close, but no maximise, which suits a fixed-size
    // window.
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(form_->font().family(), kSans);
    QCOMPARE(form_->font().pixelSize(), 11);
    QVERIFY(!form_->font().bold());
    QVERIFY(!form_->windowIcon().isNull());
}

// One row per control, tagged with its object name; controls looks each control up by that tag, so
// every tag must match a name exactly.
void TestLayout::controls_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("hidden");

    // Labels fit their captions: their width and height here are the room the design gives them.
    QTest::newRow("Label1") << "TLabel" << "Form1" << QRect(200, 152, 47, 20) << "D mm" << kCondensed << 16 << true << kBlack << true << false;
    QTest::newRow("Label2") << "TLabel" << "Form1" << QRect(200, 184, 44, 20) << "d mm" << kCondensed << 16 << true << kBlack << true << false;
    QTest::newRow("Label3") << "TLabel" << "Form1" << QRect(200, 216, 50, 16) << "E дэ.п." << kSans << 13 << true << kBlack << true << false;
    QTest::newRow("Label4") << "TLabel" << "Form1" << QRect(0, 0, 408, 20) << "Z=(60/sqrt(e))*ln(d1/d2)" << kSans << 16 << true << kRed << true << false;
    QTest::newRow("Image1") << "TImage" << "Form1" << QRect(16, 32, 113, 129) << "" << kSans << 11 << false << kBlack << true << false;
    QTest::newRow("Image2") << "TImage" << "Form1" << QRect(24, 40, 105, 105) << "" << kSans << 11 << false << kBlack << true << true;
    QTest::newRow("Label8") << "TLabel" << "Form1" << QRect(368, 320, 35, 13) << "qz0ovk" << kCondensed << 11 << false << kBlack << true << false;
    QTest::newRow("Label9") << "TLabel" << "Form1" << QRect(200, 248, 33, 20) << "H m" << kCondensed << 16 << true << kBlack << false << false;
    QTest::newRow("Image3") << "TImage" << "Form1" << QRect(8, 32, 129, 129) << "" << kSans << 11 << false << kBlack << true << true;
    QTest::newRow("Edit1") << "QLineEdit" << "Form1" << QRect(256, 152, 41, 21) << "1" << kSans << 11 << false << kBlack << true << false;
    QTest::newRow("Edit2") << "QLineEdit" << "Form1" << QRect(256, 184, 41, 21) << "1" << kSans << 11 << false << kBlack << true << false;
    QTest::newRow("Edit3") << "QLineEdit" << "Form1" << QRect(256, 216, 41, 21) << "1" << kSans << 11 << false << kBlack << true << false;
    QTest::newRow("ListBox1") << "TListBox" << "Form1" << QRect(304, 40, 97, 193) << "" << kCondensed << 11 << false << kBlack << true << false;
    QTest::newRow("GroupBox1") << "QGroupBox" << "Form1" << QRect(8, 176, 169, 105) << "Тип Кабеля" << kSans << 13 << true << kBlack << true << false;
    QTest::newRow("RadioButton1") << "QRadioButton" << "GroupBox1" << QRect(16, 24, 145, 17) << "Коаксиальный" << kSans << 13 << true << kBlack << true << false;
    QTest::newRow("RadioButton2") << "QRadioButton" << "GroupBox1" << QRect(16, 48, 145, 17) << "Симметричный" << kSans << 13 << true << kBlack << true << false;
    QTest::newRow("RadioButton3") << "QRadioButton" << "GroupBox1" << QRect(16, 72, 145, 17) << "Однопроводный" << kSans << 13 << true << kBlack << true << false;
    QTest::newRow("GroupBox2") << "QGroupBox" << "Form1" << QRect(144, 32, 153, 113) << "" << kSans << 11 << false << kBlack << true << false;
    QTest::newRow("Label5") << "TLabel" << "GroupBox2" << QRect(40, 16, 74, 16) << "Волновое" << kSans << 13 << true << kBlack << true << false;
    QTest::newRow("Label6") << "TLabel" << "GroupBox2" << QRect(16, 40, 116, 16) << "сопротивление" << kSans << 13 << true << kBlack << true << false;
    QTest::newRow("Label7") << "TLabel" << "GroupBox2" << QRect(8, 80, 5, 13) << "" << kSans << 11 << true << kBlue << true << false;
    QTest::newRow("BitBtn1") << "TBitBtn" << "Form1" << QRect(64, 288, 121, 33) << "Расчет" << kSans << 11 << true << kBlack << true << false;
    QTest::newRow("BitBtn2") << "TBitBtn" << "Form1" << QRect(208, 288, 137, 33) << "Выход" << kSans << 11 << true << kBlack << true << false;
    QTest::newRow("Edit4") << "QLineEdit" << "Form1" << QRect(256, 248, 41, 21) << "1" << kSans << 11 << false << kBlack << false << false;
}

void TestLayout::controls()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);
    QFETCH(bool, enabled);
    QFETCH(bool, hidden);

    // The data tag is the object name, read as Latin-1; every tag here is a plain ASCII name.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const auto* const control = form_->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    // The radio buttons sit in GroupBox1 and Label5 to Label7 in GroupBox2; every other control is
    // a direct child of the window.
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    QCOMPARE(CaptionOf(control), caption);

    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    // Only the active colour group of the palette is checked for the text colour.
    QCOMPARE(control->palette().color(QPalette::Active, QPalette::WindowText), textColour);
    QCOMPARE(control->isEnabled(), enabled);
    // isHidden reads the control's own flag, so it holds even though the window is never shown
    // here; Image2 and Image3 start hidden.
    QCOMPARE(control->isHidden(), hidden);

    const auto* const label = qobject_cast<const TLabel*>(control);
    // Controls that are not labels, and labels aligned to the top, must match their rectangle
    // exactly; the other labels are only checked for fitting their captions.
    if (!label || label->alignTop()) {
        QCOMPARE(control->geometry(), place);
        return;
    }
    // A label keeps its left and top and fits its caption, measured as one space when empty.
    QCOMPARE(control->pos(), place.topLeft());
    const QFontMetrics metrics(control->font());
    // An empty caption, such as Label7's, is measured as one space so that the label still needs
    // some width; Label7's room is 5 by 13.
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    QVERIFY2(control->width() >= metrics.horizontalAdvance(measured), "the caption is cut off");
    // The height must be exactly one line of the label's own font.
    QCOMPARE(control->height(), metrics.height());
    // The width may go one pixel beyond the design room; the height may not exceed it at all.
    QVERIFY2(control->width() <= place.width() + 1, qPrintable(QString::number(control->width())));
    QVERIFY2(control->height() <= place.height(), qPrintable(QString::number(control->height())));
}

void TestLayout::creationOrder()
{
    QCOMPARE(ChildNames(form_.get()),
             QStringList({"Label1", "Label2", "Label3", "Label4", "Image1", "Image2", "Label8", "Label9", "Image3",
                          "Edit1", "Edit2", "Edit3", "ListBox1", "GroupBox1", "GroupBox2", "BitBtn1", "BitBtn2",
                          "Edit4"}));
    QCOMPARE(ChildNames(form_->GroupBox1), QStringList({"RadioButton1", "RadioButton2", "RadioButton3"}));
    QCOMPARE(ChildNames(form_->GroupBox2), QStringList({"Label5", "Label6", "Label7"}));
}

void TestLayout::backgrounds()
{
    // Every label must paint its own background in the window's face colour.
    const QColor face = form_->palette().color(QPalette::Window);
    for (const TLabel* label : form_->findChildren<TLabel*>()) {
        QVERIFY2(label->autoFillBackground(), qPrintable(label->objectName()));
        QCOMPARE(label->palette().color(QPalette::Window), face);
    }
    QCOMPARE(form_->Label4->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(!form_->Label7->wordWrap());

    // The casts give the braced list a single element type, QWidget*, so the range-for can deduce
    // it.
    for (const QWidget* field : {static_cast<QWidget*>(form_->Edit1), static_cast<QWidget*>(form_->ListBox1)})
        QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
}

void TestLayout::materialList()
{
    // Fourteen materials in display order; no row starts selected.
    const QStringList names{"Воздух",     "Фторопласт 4", "Полиэтилен", "Полистерол", "Стирофлекс",
                            "Фторопласт 3", "Полиизобутилен", "Миполам", "Плексиглас", "Аменит",
                            "Стеатит",    "Порцеллан",    "Калит",      "Ультрафарфор"};
    TListBox* const list = form_->ListBox1;
    QCOMPARE(list->count(), names.size());
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->text(), names.at(row));
    QCOMPARE(list->ItemIndex(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);

    // Every name shows whole, one 13-pixel row each, and nothing needs a scroll bar.
    form_->show();
    // Showing the window and waiting until it is exposed lays out the rows before they are
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QCOMPARE(rect.height(), 13);
        // Each row's rectangle, trimmed by one pixel on the right, must lie inside the viewport,
        // and the name must be strictly narrower than its row.
        QVERIFY2(list->viewport()->rect().contains(rect.adjusted(0, 0, -1, 0)), qPrintable(names.at(row)));
        QVERIFY2(metrics.horizontalAdvance(names.at(row)) < rect.width(), qPrintable(names.at(row)));
    }
    // Neither scroll bar shows, because every row fits.
    QVERIFY(!list->verticalScrollBar()->isVisible());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
}

void TestLayout::pictures()
{
    // Each image must hold exactly the picture that the asset function returns for its kind.
    QCOMPARE(form_->Image1->picture(), assets::CoaxialPicture());
    QCOMPARE(form_->Image2->picture(), assets::SymmetricPicture());
    QCOMPARE(form_->Image3->picture(), assets::SingleWirePicture());
}

void TestLayout::buttons()
{
    // BitBtn1 starts as the default button, and autoDefault is off for both buttons.
    QVERIFY(form_->BitBtn1->isDefault());
    QVERIFY(!form_->BitBtn2->isDefault());
    QVERIFY(!form_->BitBtn1->autoDefault());
    QVERIFY(!form_->BitBtn2->autoDefault());
    // The glyphs are drawn: the green of the check mark, the maroon of the cross.
    QVERIFY(ContainsColour(form_->BitBtn1->grab().toImage().convertToFormat(QImage::Format_RGB32), qRgb(0, 128, 0)));
    QVERIFY(ContainsColour(form_->BitBtn2->grab().toImage().convertToFormat(QImage::Format_RGB32), qRgb(128, 0, 0)));
}

FIDERON_WINDOW_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
