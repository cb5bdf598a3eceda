#pragma once

#include "view/view_bars.h"

class QAbstractSlider;
class QScrollBar;
class QSlider;

namespace quarvel {

// The window's zoom track bar and scroll bars as the view navigator's numbers: what they
// show at start, and what the navigator reports from then on. A report is shown with the
// bars' signals blocked, so that showing it never comes back to the navigator as a change
// of the user's.
class TViewBarControls : public TViewBarsListener {
public:
    TViewBarControls(QSlider* trackBar, QScrollBar* barYoko, QScrollBar* barTate);

    TViewBars Shown() const;
    void ShowViewBars(const TViewBars& bars) override;

private:
    static void Show(QAbstractSlider* bar, int min, int max, int position);

    QSlider* trackBar_;
    QScrollBar* barYoko_;
    QScrollBar* barTate_;
};

} // namespace quarvel
