#include "column_layout.h"

#include <QWidget>

#include <algorithm>

namespace quarvel {

TColumnLayout::TColumnLayout(QWidget* parent)
    : QLayout(parent)
{
}

TColumnLayout::~TColumnLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TColumnLayout::AddTop(QWidget* widget, bool passing)
{
    addChildWidget(widget);
    entries_.append({new QWidgetItem(widget), passing, false});
    invalidate();
}

// Below the panels in the stacking order too, so that a passing panel shows over it.
void TColumnLayout::SetBottom(QWidget* widget, int blankTop)
{
    blankTop_ = blankTop;
    addChildWidget(widget);
    widget->lower();
    entries_.append({new QWidgetItem(widget), false, true});
    invalidate();
}

void TColumnLayout::addItem(QLayoutItem* item)
{
    entries_.append({item, false, false});
}

int TColumnLayout::count() const
{
    return static_cast<int>(entries_.size());
}

QLayoutItem* TColumnLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_[index].Item : nullptr;
}

QLayoutItem* TColumnLayout::takeAt(int index)
{
    if (index < 0 || index >= entries_.size()) return nullptr;
    return entries_.takeAt(index).Item;
}

QSize TColumnLayout::sizeHint() const
{
    return minimumSize();
}

// Room for the lasting panels and the bottom one, and for every top panel, passing or not:
// a passing panel may cover the bottom panel, never cut off another.
QSize TColumnLayout::minimumSize() const
{
    int width = 0, lasting = -blankTop_, stacked = 0;
    for (const TEntry& entry : entries_) {
        if (entry.Item->isEmpty()) continue;
        const QSize size = entry.Item->sizeHint();
        width = std::max(width, size.width());
        if (!entry.Passing) lasting += size.height();
        if (!entry.Bottom) stacked += size.height();
    }
    return QSize(width, std::max(lasting, stacked)).grownBy(contentsMargins());
}

void TColumnLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect room = contentsRect();
    int top = room.top();
    for (const TEntry& entry : entries_) {
        if (entry.Item->isEmpty()) continue;
        const int height = entry.Item->sizeHint().height();
        if (entry.Bottom) {
            entry.Item->setGeometry(QRect(room.left(), room.bottom() + 1 - height, room.width(), height));
        } else {
            entry.Item->setGeometry(QRect(room.left(), top, room.width(), height));
            top += height;
        }
    }
}

} // namespace quarvel
