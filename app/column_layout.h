#pragma once

#include <QLayout>
#include <QList>

namespace quarvel {

// The command column: panels stacked from the top, a hidden one taking no room, and one
// panel held at the bottom. A passing panel, such as the size chooser, may reach over the
// bottom panel while it is open rather than make the window grow. The bottom panel's blank
// top edge may pass under the panel above it, as the design has it.
class TColumnLayout : public QLayout {
public:
    explicit TColumnLayout(QWidget* parent);
    ~TColumnLayout() override;

    void AddTop(QWidget* widget, bool passing = false);
    // `blankTop`: how many pixels at the top of `widget` hold nothing.
    void SetBottom(QWidget* widget, int blankTop = 0);

    void addItem(QLayoutItem* item) override; // a lasting top panel
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct TEntry {
        QLayoutItem* Item;
        bool Passing;
        bool Bottom;
    };
    QList<TEntry> entries_;
    int blankTop_ = 0;
};

} // namespace quarvel
