#include "unit1.h"

#include "controls/tbitbtn.h"
#include "controls/timage.h"
#include "desktop_centre.h"
#include "form_builder.h"
#include "form_layout.h"
#include "platform/application.h"
#include "platform/dispatch.h"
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
    setObjectName(FromUtf8(kFormName));
    setWindowTitle(FromUtf8(kFormCaption));
    if (const TApplication* const application = TApplication::instance())
        setWindowIcon(application->Icon());
    setFont(MakeFont(kFormFont));
    // A fixed inside size: the window manager offers no resizing and no maximise box.
    setFixedSize(kClientWidth, kClientHeight);

    BuildControls(*this);
    BindControls();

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

void TForm1::FormCreate(QObject* /*Sender*/)
{
    Image1->setVisible(true);
    Image2->setVisible(false);
}
