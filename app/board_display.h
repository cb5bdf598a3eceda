#pragma once

#include "files/puzzle_text.h"
#include "main_controls.h"
#include "solver/solver.h"
#include "solver/symmetry.h"
#include "view/board_renderer.h"
#include "view/view_navigator.h"
#include "view_bar_controls.h"

#include <QElapsedTimer>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace quarvel {

class TAssistMarks;
class TCrossMarks;
class TSymmetryMarks;
class TMyImage;
class TMyImage2;
class TPlayModel;

// A surface made ready for the board at `unit` pixels a world unit: the board's matrix,
// its clue font and the maroon of the outside. The window's board and the guide's pictures
// start from the same.
void PrepareBoardSurface(TMyImage2& surface, int unit);

// The board on the screen: its surface, the drawing of the game with the displays chosen
// in the window, and the view's zoom and scrolling. The surface is made once the board
// panel has its size.
class TBoardDisplay {
public:
    TBoardDisplay(TPlayModel& model, TMainControls& ui);

    TMyImage* Image() const { return image_; }
    TViewNavigator& View() { return view_; }
    TBoardRenderer& Renderer() { return renderer_; }

    // Called after a whole redraw, for what lies over the board (a hint's marks).
    std::function<void()> Overlay;

    TMyImage* CreateSurface();
    void FormResize() { view_.FormResize(); }
    void ResetView(); // fit the view to a board of a new size
    void DrawBoard();
    // After every step of play: the marks have followed its edges; a change of the
    // displays redraws all.
    void RefreshMarks();
    void ShowClearColours(bool clear);
    void SetClearColours(bool clear); // for the next drawing
    // Edges drawn over in a colour of their own until the board is next drawn whole.
    void MarkEdges(const std::vector<TEdgePos>& edges, TColor color);
    // Edges marked as crosses, larger than the crosses of the view, until the board is next
    // drawn whole through DrawBoard.
    void MarkCrosses(const std::vector<TEdgePos>& edges, TColor color);
    // Crossed edges shown as small crosses, or as the background alone.
    void SetCrosses(bool shown);
    // The symmetry the author follows while editing: the cells it still wants a clue in are
    // marked. CluesChanged after every change of the clues.
    void SetEditSymmetry(TSymmetry symmetry);
    void CluesChanged();
    void ShowSymmetry(); // after a change of mode
    TSymmetry EditSymmetry() const { return editSymmetry_; }
    // The author's assistant's marks over the board, shown while editing; null until the
    // surface is made.
    TAssistMarks* AssistMarks() const { return assistMarks_; }
    // A line of words over the board (a hint's, the assistant's): off the board where there
    // is room, else at the end that hides fewer of `marks`.
    void PlaceNote(QLabel* line, const std::vector<TLatticePos>& marks) const;
    // A refused move shown where it was refused: its edge, and the dot or the clue that
    // refused it, in the mistakes' colour; Unflash draws the board as it is again.
    void Flash(const TRefusal& refusal);
    void Unflash();
    // Lets the window repaint between steps of a long read.
    void ProcessMessages(const QWidget* window);
    // A read's progress: the new board drawn as soon as it is laid out, and a long replay
    // repainted as it goes.
    TReadProgress ShowReading(const QWidget* window);

private:
    TDisplayChoice DisplayChoice() const;

    TPlayModel& model_;
    TMainControls& ui_;
    TMyImage* image_ = nullptr;
    TCrossMarks* crosses_ = nullptr; // made with the surface
    bool crossesShown_ = false;
    TSymmetryMarks* symmetryMarks_ = nullptr; // made with the surface
    TAssistMarks* assistMarks_ = nullptr; // made with the surface
    TSymmetry editSymmetry_ = syNone;
    TBoardRenderer renderer_;
    TViewBarControls viewBars_;
    TViewNavigator view_;
    // Pacing of ProcessMessages: one pass of the event loop per screen frame
    static constexpr qint64 kDefaultFramePeriodNs = 16'666'667; // 60 Hz, when the screen does not say
    QElapsedTimer messagePace_; // since the last pass; invalid before the first
    qint64 framePeriodNs_ = kDefaultFramePeriodNs;
};

} // namespace quarvel
