// The calculation through the window, under the decimal separator of the user's regional
// settings: results, the single-wire refusal and every kind of failure, after which the window
// is as it was and the focus back where it was. Runs once with a decimal comma, once with a
// decimal full stop (LC_ALL).

#include "window_test.h"

#include "controls/tbitbtn.h"
#include "modal_closer.h"
#include "tlabel.h"
#include "unit1.h"

#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace {

enum Kind { Coaxial, Symmetric, SingleWire };

// The separator the user's settings name, and the one they do not.
QChar Separator()
{
    return QLatin1Char(TApplication::instance()->DecimalSeparator());
}

QChar OtherSeparator()
{
    return Separator() == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
}

// Texts are written with a comma; the user types the separator of their settings.
QString Typed(QString text)
{
    return text.replace(QLatin1Char(','), Separator());
}

struct FieldTexts {
    QString edit1, edit2, edit3, edit4;
};

}  // namespace

Q_DECLARE_METATYPE(FieldTexts)

class TestCalculation : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form_));
    }
    void cleanup() { form_.reset(); }

    void separatorFollowsRegionalSettings();
    void result_data();
    void result();
    void refusal();
    void failureLeavesWindowAsItWas_data();
    void failureLeavesWindowAsItWas();
    void nextCalculationAfterFailureIsClean();

private:
    void Enter(Kind kind, const FieldTexts& texts);
    FieldTexts Fields() const;

    std::unique_ptr<TForm1> form_;
};

void TestCalculation::Enter(Kind kind, const FieldTexts& texts)
{
    QRadioButton* const radios[] = {form_->RadioButton1, form_->RadioButton2, form_->RadioButton3};
    QTest::mouseClick(radios[kind], Qt::LeftButton);
    form_->Edit1->setText(Typed(texts.edit1));
    form_->Edit2->setText(Typed(texts.edit2));
    form_->Edit3->setText(Typed(texts.edit3));
    form_->Edit4->setText(Typed(texts.edit4));
}

FieldTexts TestCalculation::Fields() const
{
    return {form_->Edit1->text(), form_->Edit2->text(), form_->Edit3->text(), form_->Edit4->text()};
}

// Each run of this test stands for one kind of regional settings; both must be covered.
void TestCalculation::separatorFollowsRegionalSettings()
{
    const QByteArray region = qgetenv("LC_ALL");
    if (region.startsWith("ru_RU"))
        QCOMPARE(Separator(), QLatin1Char(','));
    else if (region.startsWith("en_US"))
        QCOMPARE(Separator(), QLatin1Char('.'));
    else
        QSKIP("LC_ALL names neither ru_RU nor en_US");
}

void TestCalculation::result_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<FieldTexts>("texts");
    QTest::addColumn<QString>("shown");
    QTest::newRow("coaxial, all 1") << int(Coaxial) << FieldTexts{"1", "1", "1", "1"} << "0  Ом";
    QTest::newRow("symmetric, all 1") << int(Symmetric) << FieldTexts{"1", "1", "1", "1"} << "83,1776580810547  Ом";
    QTest::newRow("coaxial, polyethylene") << int(Coaxial) << FieldTexts{"4,8", "1", "2,2", "1"} << "63,4536399841309  Ом";
    QTest::newRow("coaxial, negative shown") << int(Coaxial) << FieldTexts{"1", "2", "1", "1"} << "-41,5888290405273  Ом";
    QTest::newRow("single wire reads Edit4, not Edit2 and Edit3")
        << int(SingleWire) << FieldTexts{"2", "abc", "abc", "10"} << "179,743942260742  Ом";
    QTest::newRow("coaxial ignores Edit4") << int(Coaxial) << FieldTexts{"10", "1", "1E-30", "abc"} << "1,3815510490887E17  Ом";
}

void TestCalculation::result()
{
    QFETCH(int, kind);
    QFETCH(FieldTexts, texts);
    QFETCH(QString, shown);
    Enter(Kind(kind), texts);
    const QString before = form_->Label7->text();
    QCOMPARE(before, QString());

    const ModalCloser closer;
    QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
    QCOMPARE(form_->Label7->text(), Typed(shown));
    QVERIFY(closer.Seen().isEmpty());
    // The label grows to the right with its text, from where it stands.
    QCOMPARE(form_->Label7->pos(), QPoint(8, 80));
    QVERIFY(form_->Label7->width() >= form_->Label7->fontMetrics().horizontalAdvance(form_->Label7->text()));
}

void TestCalculation::refusal()
{
    Enter(Coaxial, {"1", "1", "1", "1"});
    QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
    const QString previous = form_->Label7->text();
    QCOMPARE(previous, QStringLiteral("0  Ом"));

    Enter(SingleWire, {"5", "1", "1", "1"});
    form_->Edit4->setFocus(Qt::OtherFocusReason);
    const ModalCloser closer;
    PressKey(Qt::Key_Return);
    QCOMPARE(closer.Seen().size(), 1);
    const SeenDialog& dialog = closer.Seen().first();
    QVERIFY(!dialog.isErrorBox);
    QCOMPARE(dialog.caption, QStringLiteral("Фидерон2"));
    QCOMPARE(dialog.text, QStringLiteral("Не могу посчитать"));
    QCOMPARE(form_->Label7->text(), previous);
    QTRY_COMPARE(QApplication::focusWidget(), form_->Edit4);
}

void TestCalculation::failureLeavesWindowAsItWas_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<FieldTexts>("texts");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("message");  // with a comma for the separator

    QTest::newRow("text in D") << int(Coaxial) << FieldTexts{"abc", "1", "0", "1"} << "Edit1"
                               << "'abc' is not a valid floating point value.";
    QTest::newRow("empty D") << int(Coaxial) << FieldTexts{"", "1", "1", "1"} << "Edit3"
                             << "'' is not a valid floating point value.";
    QTest::newRow("zero permittivity") << int(Coaxial) << FieldTexts{"1", "1", "0", "1"} << "ListBox1"
                                       << "Floating point division by zero.";
    QTest::newRow("negative permittivity") << int(Symmetric) << FieldTexts{"1", "1", "-1", "1"} << "RadioButton2"
                                           << "Invalid floating point operation.";
    QTest::newRow("D beyond the single range") << int(Coaxial) << FieldTexts{"1E39", "abc", "1", "1"} << "BitBtn1"
                                               << "Floating point overflow.";
    QTest::newRow("single wire, both zero") << int(SingleWire) << FieldTexts{"0", "1", "1", "0"} << "Edit4"
                                            << "Invalid floating point operation.";
    QTest::newRow("single wire reads H after D") << int(SingleWire) << FieldTexts{"1", "abc", "abc", "x"} << "Edit1"
                                                 << "'x' is not a valid floating point value.";
}

void TestCalculation::failureLeavesWindowAsItWas()
{
    QFETCH(int, kind);
    QFETCH(FieldTexts, texts);
    QFETCH(QString, focus);
    QFETCH(QString, message);

    Enter(Kind(kind), {"1", "1", "1", "1"});
    QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
    const QString previous = form_->Label7->text();
    QVERIFY(!previous.isEmpty());

    Enter(Kind(kind), texts);
    QWidget* const focused = form_->findChild<QWidget*>(focus);
    focused->setFocus(Qt::OtherFocusReason);
    const FieldTexts before = Fields();

    const ModalCloser closer;
    PressKey(Qt::Key_Return);
    QCOMPARE(closer.Seen().size(), 1);
    const SeenDialog& box = closer.Seen().first();
    QVERIFY(box.isErrorBox);
    QCOMPARE(box.caption, QStringLiteral("Фидерон2"));
    QCOMPARE(box.text, Typed(message));

    QCOMPARE(form_->Label7->text(), previous);
    const FieldTexts after = Fields();
    QCOMPARE(after.edit1, before.edit1);
    QCOMPARE(after.edit2, before.edit2);
    QCOMPARE(after.edit3, before.edit3);
    QCOMPARE(after.edit4, before.edit4);
    QTRY_COMPARE(QApplication::focusWidget(), focused);
}

// Numbers typed with the separator the settings do not name are refused, with the text shown
// as typed; and the calculation after any failure gives the same result as the first one.
void TestCalculation::nextCalculationAfterFailureIsClean()
{
    // One calculation ending in the error box; the user goes on once the window is back.
    const auto failWith = [this](const QString& message) {
        const ModalCloser closer;
        PressKey(Qt::Key_Return);
        QCOMPARE(closer.Seen().size(), 1);
        QCOMPARE(closer.Seen().first().text, message);
        QTRY_VERIFY(form_->isActiveWindow());
    };
    const QString wrong = QStringLiteral("4") + OtherSeparator() + QStringLiteral("8");
    Enter(Coaxial, {"1", "1", "2,2", "1"});
    form_->Edit1->setText(wrong);
    form_->Edit1->setFocus(Qt::OtherFocusReason);
    failWith(QStringLiteral("'%1' is not a valid floating point value.").arg(wrong));

    form_->Edit1->setText(Typed(QStringLiteral("4,8")));
    form_->Edit3->setText(QStringLiteral("0"));
    failWith(QStringLiteral("Floating point division by zero."));
    form_->Edit3->setText(QStringLiteral("-1"));
    failWith(QStringLiteral("Invalid floating point operation."));

    // A Cyrillic text, typed key by key.
    form_->Edit1->clear();
    QTest::sendKeyEvent(QTest::KeyAction::Click, form_->Edit1, Qt::Key_unknown, QStringLiteral("ж"), Qt::NoModifier);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("ж"));
    failWith(QStringLiteral("'ж' is not a valid floating point value."));

    Enter(Coaxial, {"4,8", "1", "2,2", "1"});
    QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
    QCOMPARE(form_->Label7->text(), Typed(QStringLiteral("63,4536399841309  Ом")));
}

FIDERON_WINDOW_TEST_MAIN(TestCalculation)
#include "tst_calculation.moc"
