#pragma once

namespace quarvel {

// What the zoom track bar and the two scroll bars show, as plain numbers: the track bar's
// position is the surface's Unit, a scroll bar's position the world X (Yoko) or Y (Tate) of
// the view centre. A position always lies within its range, as a bar keeps it.
struct TViewBars {
    int UnitMin = 0;
    int UnitMax = 0;
    int Unit = 0;
    int YokoMin = 0;
    int YokoMax = 0;
    int YokoPos = 0;
    int TateMin = 0;
    int TateMax = 0;
    int TatePos = 0;

    bool operator==(const TViewBars&) const = default;
};

enum class TViewScrollBar { Yoko, Tate };

// The window's side of the bars: it shows what the navigator reports. Showing must not
// call the navigator back; the bars' own events come to it only from the user.
class TViewBarsListener {
public:
    virtual ~TViewBarsListener() = default;
    virtual void ShowViewBars(const TViewBars& bars) = 0;
};

} // namespace quarvel
