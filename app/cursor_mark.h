#pragma once

#include <QRect>
#include <QWidget>

namespace quarvel {

// The keyboard cursor's frame over the board surface: a child of the surface that lets the
// mouse through and paints only its frame, so the board's drawing stays as it is.
class TCursorMark : public QWidget {
public:
    explicit TCursorMark(QWidget* surface);
    // The frame around `box`, in the surface's pixels; an empty box hides it.
    void Frame(const QRect& box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect box_;
};

} // namespace quarvel
