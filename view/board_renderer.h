#pragma once

#include "board_palette.h"
#include "core/colors.h"
#include "play_marks.h"
#include "surface/plane_map.h"

#include <QPoint>
#include <QStringView>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace quarvel {

class TGame;
class TMyImage2;
struct TGridElem;

// A cell's label by its Value: the clue as a full-width digit, a full-width space for none.
inline constexpr std::array<QStringView, 10> ClueLabel {
    u"０", u"１", u"２", u"３", u"　", u"　", u"　", u"　", u"　", u"　"};

// Two half-width spaces: in the fixed-pitch clue font as wide as one full-width label, so
// its opaque box wipes whatever label was there.
inline constexpr QStringView EraseText = u"  ";

// Draws the lattice of a game on a plotting surface whose matrix is the board's diag(1, -1).
// Every drawing overdraws in place, so any element can be redrawn at any time, in any order.
// Until a surface is set every call draws nothing.
class TBoardRenderer {
public:
    explicit TBoardRenderer(const TGame& game, TMyImage2* surface = nullptr);

    void SetSurface(TMyImage2* surface)
    {
        surface_ = surface;
        grid_ = {}; // what the old surface shows says nothing about the new one
    }

    // The colours to draw in from now on; DrawBoard shows them.
    void SetPalette(const TBoardPalette& palette)
    {
        palette_ = palette;
        gameLineColours_ = palette == kPlainPalette;
    }
    const TBoardPalette& Palette() const { return palette_; }
    // What the player's displays add, for the drawings from now on.
    void SetMarks(TPlayMarks marks)
    {
        marks_ = std::move(marks);
        followedInStep_ = 0;
        stale_ = false;
    }
    // The same, redrawing what they change: the elements whose marks differ, or the whole
    // board when the displays themselves change.
    void ShowMarks(TPlayMarks marks);
    // The engine's word that an edge took a new state, and the end of a step of play (a
    // move, an undo, a cross-all): the marks follow the play, and what they change is
    // redrawn.
    void EdgeChanged(TLatticePos edge);
    void EndStep();
    const TPlayMarks& Marks() const { return marks_; }

    void DrawElem(int row, int col);
    void DrawHorzEdge(int row, int col, TColor color, uint8_t width);
    void DrawVertEdge(int row, int col, TColor color, uint8_t width);
    // Marks over the board, until its next whole redraw: a cell outlined inside its edges,
    // a dot as a small square.
    void HighlightCell(int row, int col, TColor color);
    void HighlightDot(int row, int col, TColor color);
    void DrawFrame();
    void DrawBoard();

private:
    struct TSpan {
        int First = 0;
        int Last = -1;
    };
    // The board and view DrawFrame last drew its grid for, when the surface keeps track of
    // what was drawn over it since.
    struct TGridShown {
        bool Marked = false;
        int32_t Unit = 0;
        TPixel Origin;
        int Rows = 0;
        int Cols = 0;
    };
    // The elements DrawBoard is drawing in one pass, while it draws them. Deferring, an
    // edge leaves the block around a dot to the vertical edge below that dot, which the
    // pass draws later and which writes that block whole.
    struct TPass {
        bool Deferring = false;
        TSpan Rows;
        TSpan Cols;
        // Every label keeps inside its cell, clear of the edges' strokes: see LabelsInCells.
        bool LabelsInCells = false;
    };

    void DrawElemOf(const TGridElem& elem, int row, int col);
    void DrawCell(const TGridElem& cell, int row, int col);
    void MarkDot(int row, int col);
    TColor LineInk(int row, int col) const;
    void RedrawMarked(int row, int col);
    void DrawEdge(int row, int col, const TGridElem& edge);
    void StrokeEdge(const TWorldPoint& at, bool horizontal, TColor color, uint8_t width);
    bool DrawEdgeOnGrid(int row, int col, const TWorldPoint& at, bool horizontal, int8_t state);
    bool GridStillShown() const;
    bool CanDefer(const TSpan& rows, const TSpan& cols) const;
    bool LeftForLater(int dotRow, int dotCol) const;
    bool LabelsInCells();
    size_t FrameLikeIndex(int row, int col) const;
    bool PixelOf(double x, double y, QPoint& pixel) const;
    void DrawFrameLeavingRows();
    void DrawFrameAndOutside(); // the black frame, and the maroon outside it
    void FillOutside();
    void DrawFrameInOrder();
    bool GridClearOfFrame() const;
    void DrawGridFirst();
    void NarrowToCanvas(TSpan& rows, TSpan& cols);
    int DrawingReach();

    const TGame& game_;
    TMyImage2* surface_;
    TBoardPalette palette_ = kPlainPalette;
    bool gameLineColours_ = true; // the palette is the plain one: asked for every line drawn
    TPlayMarks marks_;
    std::vector<TLatticePos> touched_; // kept so that following a move does not allocate
    static constexpr int kFollowAtOnce = 64;
    int followedInStep_ = 0;
    bool stale_ = false; // the step changed too many edges to follow one by one
    TGridShown grid_;
    TPass pass_;
    std::vector<uint8_t> frameLike_; // by lattice position: 1 where an edge's middle looks as framed
    std::vector<TWorldSegment> gridLines_; // kept so that a redraw does not allocate
};

} // namespace quarvel
