#pragma once
// The main window: the calculator face with its 24 controls and the handlers of their events.

#include "calc/impedance.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class TBitBtn;
class TImage;
class TLabel;
class TListBox;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window hidden, with every control in its initial state, then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    void setVisible(bool visible) override;

    // The controls, owned by the window.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TListBox* ListBox1 = nullptr;
    TLabel* Label4 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TLabel* Label8 = nullptr;
    QLineEdit* Edit4 = nullptr;
    TLabel* Label9 = nullptr;
    TImage* Image3 = nullptr;

    // The event handlers. Sender is the control that raised the event; none of them reads it.
    void ListBox1Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void Label8DblClick(QObject* Sender);
    void RadioButton3Click(QObject* Sender);

protected:
    bool event(QEvent* event) override;

private:
    void BindControls();
    void ConnectHandlers();
    void Calculate(calc::TLineKind kind);

    bool placed_ = false;   // centred before the first showing
    bool framed_ = false;   // centred again once the window manager's frame is known
};

// The one main window, made by main() and kept for the whole run.
extern TForm1* Form1;
