#include "view_bar_controls.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

namespace quarvel {

TViewBarControls::TViewBarControls(QSlider* trackBar, QScrollBar* barYoko, QScrollBar* barTate)
    : trackBar_(trackBar)
    , barYoko_(barYoko)
    , barTate_(barTate)
{
}

TViewBars TViewBarControls::Shown() const
{
    return {trackBar_->minimum(), trackBar_->maximum(), trackBar_->value(), barYoko_->minimum(),
        barYoko_->maximum(), barYoko_->value(), barTate_->minimum(), barTate_->maximum(), barTate_->value()};
}

void TViewBarControls::ShowViewBars(const TViewBars& bars)
{
    Show(trackBar_, bars.UnitMin, bars.UnitMax, bars.Unit);
    Show(barTate_, bars.TateMin, bars.TateMax, bars.TatePos);
    Show(barYoko_, bars.YokoMin, bars.YokoMax, bars.YokoPos);
}

void TViewBarControls::Show(QAbstractSlider* bar, int min, int max, int position)
{
    const QSignalBlocker block(bar);
    bar->setRange(min, max);
    bar->setValue(position);
}

} // namespace quarvel
