#pragma once
// A list of single-line items of which the user selects at most one. Click() reports each
// selection the user makes: a mouse click on an item (again on the one already selected), and
// every key that changes the selection (arrows, Home, End, Page Up, Page Down, first letters).
// Changes the program makes, and the current item Qt sets on entering the list, report nothing.

#include <QListWidget>

class TListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TListBox(QWidget* parent = nullptr);

    // The row of the selected item, or -1 when none is selected.
    int ItemIndex() const;

    // Adds one row per text, each itemHeight pixels high.
    void setItems(const QStringList& texts, int itemHeight);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftButtonPressed_ = false;
};
