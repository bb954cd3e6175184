#include "unit1.h"

#include "accessibility.h"
#include "calc/dielectrics.h"
#include "controls/tbitbtn.h"
#include "controls/timage.h"
#include "credits.h"
#include "desktop_centre.h"
#include "form_builder.h"
#include "form_layout.h"
#include "keyboard.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/dispatch.h"
#include "platform/hint.h"
#include "tlabel.h"
#include "tlistbox.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <stdexcept>

TForm1* Form1 = nullptr;

namespace {

template <class Control>
Control* Find(const QWidget& form, const char* name)
{
    auto* const control = form.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("the window has no control ") + name);
    return control;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    using namespace form_layout;
    InstallAccessibleRoles();
    setObjectName(FromUtf8(kFormName));
    setWindowTitle(FromUtf8(kFormCaption));
    if (const TApplication* const application = TApplication::instance())
        setWindowIcon(application->Icon());
    setFont(MakeFont(kFormFont));
    // A fixed inside size: the window manager offers no resizing and no maximise box.
    setFixedSize(kClientWidth, kClientHeight);

    BuildControls(*this);
    BindControls();
    DescribeControls(*this);
    // Only now, with every initial state set, can an event reach a handler.
    ConnectHandlers();

    Dispatch([this] { FormCreate(this); });

    // The first control in tab order takes the focus when the window is first activated, with its
    // text selected, ready to be typed over.
    Edit1->setFocus(Qt::TabFocusReason);
    Edit1->selectAll();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::BindControls()
{
    Edit1 = Find<QLineEdit>(*this, "Edit1");
    Edit2 = Find<QLineEdit>(*this, "Edit2");
    Edit3 = Find<QLineEdit>(*this, "Edit3");
    Label1 = Find<TLabel>(*this, "Label1");
    Label2 = Find<TLabel>(*this, "Label2");
    Label3 = Find<TLabel>(*this, "Label3");
    ListBox1 = Find<TListBox>(*this, "ListBox1");
    Label4 = Find<TLabel>(*this, "Label4");
    Image1 = Find<TImage>(*this, "Image1");
    Image2 = Find<TImage>(*this, "Image2");
    GroupBox1 = Find<QGroupBox>(*this, "GroupBox1");
    RadioButton1 = Find<QRadioButton>(*this, "RadioButton1");
    RadioButton2 = Find<QRadioButton>(*this, "RadioButton2");
    RadioButton3 = Find<QRadioButton>(*this, "RadioButton3");
    GroupBox2 = Find<QGroupBox>(*this, "GroupBox2");
    Label5 = Find<TLabel>(*this, "Label5");
    Label6 = Find<TLabel>(*this, "Label6");
    Label7 = Find<TLabel>(*this, "Label7");
    BitBtn1 = Find<TBitBtn>(*this, "BitBtn1");
    BitBtn2 = Find<TBitBtn>(*this, "BitBtn2");
    Label8 = Find<TLabel>(*this, "Label8");
    Edit4 = Find<QLineEdit>(*this, "Edit4");
    Label9 = Find<TLabel>(*this, "Label9");
    Image3 = Find<TImage>(*this, "Image3");
}

void TForm1::ConnectHandlers()
{
    // A radio button's click handler runs when the user checks it; unchecking a sibling, and a
    // click on the one already checked, run nothing.
    connect(RadioButton1, &QRadioButton::toggled, this, Dispatched([this](bool checked) {
                if (checked)
                    RadioButton1Click(RadioButton1);
            }));
    connect(RadioButton2, &QRadioButton::toggled, this, Dispatched([this](bool checked) {
                if (checked)
                    RadioButton2Click(RadioButton2);
            }));
    connect(RadioButton3, &QRadioButton::toggled, this, Dispatched([this](bool checked) {
                if (checked)
                    RadioButton3Click(RadioButton3);
            }));
    connect(ListBox1, &TListBox::Click, this, Dispatched([this] { ListBox1Click(ListBox1); }));
    connect(BitBtn1, &TBitBtn::clicked, this, Dispatched([this] { BitBtn1Click(BitBtn1); }));
    connect(BitBtn2, &TBitBtn::clicked, this, Dispatched([this] { BitBtn2Click(BitBtn2); }));
    connect(Label8, &TLabel::DblClick, this, Dispatched([this] { Label8DblClick(Label8); }));

    InstallHint(Label8, CreditsText());
    new TFormKeyboard(*this, WindowedControlsInTabOrder(*this), *BitBtn1);  // owned by the window
}

void TForm1::setVisible(bool visible)
{
    if (visible && !placed_) {
        placed_ = true;
        CentreOnDesktop(*this);
    }
    QWidget::setVisible(visible);
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Before the first showing the frame's size is not known yet; once the window manager has
    // framed the window, the outer size is exact and the window is placed once more.
    if (!framed_ && placed_ && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate) &&
        frameGeometry().size() != size()) {
        framed_ = true;
        CentreOnDesktop(*this);
    }
    return handled;
}

void TForm1::ListBox1Click(QObject* /*Sender*/)
{
    if (const auto permittivity = calc::DielectricPermittivityText(ListBox1->ItemIndex()))
        Edit3->setText(FromUtf8(*permittivity));
}

void TForm1::FormCreate(QObject* /*Sender*/)
{
    Image1->setVisible(true);
    Image2->setVisible(false);
}

void TForm1::RadioButton1Click(QObject* /*Sender*/)
{
    if (!RadioButton1->isChecked())
        return;
    Edit2->setEnabled(true);
    Label2->setEnabled(true);
    Edit4->setEnabled(false);
    Label9->setEnabled(false);
    Label4->setCaption(QStringLiteral("Z=(60/sqrt(e))*ln(d1/d2)"));
    Image1->setVisible(true);
    Image2->setVisible(false);
    Image3->setVisible(false);
}

void TForm1::RadioButton2Click(QObject* /*Sender*/)
{
    if (!RadioButton2->isChecked())
        return;
    Edit2->setEnabled(true);
    Label2->setEnabled(true);
    Edit4->setEnabled(false);
    Label9->setEnabled(false);
    Label4->setCaption(QStringLiteral("Z=(120/sqrt(e))*ln((2*d1)/d2)"));
    Image1->setVisible(false);
    Image2->setVisible(true);
    Image3->setVisible(false);
}

// Each radio button is asked on its own; exactly one is checked, so exactly one calculation runs.
void TForm1::BitBtn1Click(QObject* /*Sender*/)
{
    if (RadioButton1->isChecked())
        Calculate(calc::TLineKind::lkCoaxial);
    if (RadioButton2->isChecked())
        Calculate(calc::TLineKind::lkSymmetric);
    if (RadioButton3->isChecked())
        Calculate(calc::TLineKind::lkSingleWire);
}

void TForm1::BitBtn2Click(QObject* /*Sender*/)
{
    close();
}

void TForm1::Label8DblClick(QObject* /*Sender*/)
{
    HideHint();
    ShowMessage(CreditsText());
}

void TForm1::RadioButton3Click(QObject* /*Sender*/)
{
    if (!RadioButton3->isChecked())
        return;
    Image1->setVisible(false);
    Image2->setVisible(false);
    Image3->setVisible(true);
    Label4->setCaption(QStringLiteral("Z=60*ln((4*h)/d1)"));
    Edit2->setEnabled(false);
    Label2->setEnabled(false);
    Edit4->setEnabled(true);
    Label9->setEnabled(true);
}

// A failure leaves here before anything is changed; the dispatch reports it in the error box.
void TForm1::Calculate(calc::TLineKind kind)
{
    const QByteArray d = Edit1->text().toUtf8();
    const QByteArray smallD = Edit2->text().toUtf8();
    const QByteArray permittivity = Edit3->text().toUtf8();
    const QByteArray height = Edit4->text().toUtf8();
    const std::optional<std::string> result = calc::CalculateImpedance(
        kind, std::string_view(d.constData(), static_cast<std::size_t>(d.size())),
        std::string_view(smallD.constData(), static_cast<std::size_t>(smallD.size())),
        std::string_view(permittivity.constData(), static_cast<std::size_t>(permittivity.size())),
        std::string_view(height.constData(), static_cast<std::size_t>(height.size())),
        TApplication::instance()->DecimalSeparator());
    if (result)
        SetCaptionAnnounced(*Label7, QString::fromStdString(*result));
    else
        ShowMessage(QStringLiteral("Не могу посчитать"));
}
