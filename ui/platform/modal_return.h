#pragma once
// Brings the user back to where they were once a modal dialog of ours has closed.

#include <QPointer>
#include <QWidget>

// Remembers the active window and its focus widget on construction; on destruction activates
// that window again and gives the focus back, in case the platform did not do it by itself.
class ModalReturn {
public:
    ModalReturn();
    ~ModalReturn();

    ModalReturn(const ModalReturn&) = delete;
    ModalReturn& operator=(const ModalReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};
