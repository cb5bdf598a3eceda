#pragma once

#include <QLayout>
#include <QList>

namespace quarvel {

// The command column: panels stacked from the top, a hidden one taking no room, and one
// panel held at the bottom. A passing panel, such as the size chooser, may reach over the
// bottom panel while it is open rather than make the window grow.
class TColumnLayout : public QLayout {
public:
    explicit TColumnLayout(QWidget* parent);
    ~TColumnLayout() override;

    void AddTop(QWidget* widget, bool passing = false);
    void SetBottom(QWidget* widget);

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
};

} // namespace quarvel
