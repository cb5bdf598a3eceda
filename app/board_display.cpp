#include "board_display.h"

#include "assist_marks.h"
#include "board/board_geometry.h"
#include "cross_marks.h"
#include "play/play_model.h"
#include "surface/myimageu.h"
#include "symmetry_marks.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

namespace quarvel {

namespace {
constexpr TColor clOlive = RGBColor(128, 128, 0);

int NoteTop(const QRect& room, const QRect& board, const std::vector<QPoint>& marks, int height)
{
    if (room.bottom() - board.bottom() >= height) return room.bottom() - height + 1;
    if (board.top() - room.top() >= height) return room.top();
    const auto within = [&](int top) {
        return std::count_if(
            marks.begin(), marks.end(), [&](QPoint p) { return p.y() >= top && p.y() < top + height; });
    };
    const int foot = room.bottom() - height + 1;
    return within(foot) <= within(room.top()) ? foot : room.top();
}
} // namespace

void PrepareBoardSurface(TMyImage2& surface, int unit)
{
    surface.Clear(clMaroon);
    surface.SetUnit(unit);
    surface.ScaleAxes(1, -1);
    surface.SetFontColor(clOlive);
    surface.SetFontSize(unit);
    surface.SetFontPitch(fpFixed);
    surface.SetFontStyle(fsBold);
}

TBoardDisplay::TBoardDisplay(TPlayModel& model, TMainControls& ui)
    : model_(model)
    , ui_(ui)
    , renderer_(model.Game())
    , viewBars_(ui.TrackBarUnit, ui.ScrollBarYoko, ui.ScrollBarTate)
    , view_(model.Game(), renderer_, viewBars_.Shown(), viewBars_)
{
}

TMyImage* TBoardDisplay::CreateSurface()
{
    const QRect room = ui_.PanelImage->SurfaceRect();
    image_ = new TMyImage(ui_.PanelImage, room.size());
    image_->setGeometry(room);
    image_->stackUnder(ui_.MemoSetsumei);
    image_->show();
    ui_.PanelImage->Surface = image_;
    ui_.RadioGroupNumber->raise();
    ui_.LabelHint->raise();
    ui_.LabelStatus->raise();
    PrepareBoardSurface(*image_, view_.Bars().Unit); // the zoom the track bar starts at
    renderer_.SetSurface(image_);
    view_.SetSurface(image_);
    crosses_ = new TCrossMarks(image_, model_.Game());
    SetCrosses(crossesShown_);
    symmetryMarks_ = new TSymmetryMarks(image_, model_.Game());
    assistMarks_ = new TAssistMarks(image_, model_.Game());
    ShowSymmetry();
    return image_;
}

void TBoardDisplay::ResetView()
{
    if (image_) view_.ResetView();
}

void TBoardDisplay::DrawBoard()
{
    if (crosses_) crosses_->ClearEmphasis();
    ShowSymmetry(); // the mode may have changed
    renderer_.SetMarks(TPlayMarks(model_.Game(), DisplayChoice()));
    renderer_.DrawBoard();
}

// Only a game in play shows the displays: a puzzle being edited has no play to judge.
TDisplayChoice TBoardDisplay::DisplayChoice() const
{
    if (model_.Mode() != mdPlay) return {};
    return {ui_.ActionMistakes->isChecked(), ui_.ActionSides->isChecked()};
}

void TBoardDisplay::RefreshMarks()
{
    const TDisplayChoice choice = DisplayChoice();
    if (!renderer_.Marks().Empty() && renderer_.Marks().Choice() == choice) {
        renderer_.EndStep();
        return;
    }
    renderer_.ShowMarks(TPlayMarks(model_.Game(), choice));
    if (Overlay) Overlay(); // the board was drawn whole
}

void TBoardDisplay::Flash(const TRefusal& refusal)
{
    const TColor mistake = renderer_.Palette().Mistake;
    MarkEdges(
        {TEdgePos {static_cast<int16_t>(refusal.EdgeRow), static_cast<int16_t>(refusal.EdgeCol)}}, mistake);
    if (refusal.Kind == TRefusal::DotFull) renderer_.HighlightDot(refusal.Row, refusal.Col, mistake);
    if (refusal.Kind == TRefusal::ClueMet) renderer_.HighlightCell(refusal.Row, refusal.Col, mistake);
}

// The flash may reach into the cells around a dot, which a step's redraw leaves alone: the
// board is drawn whole, and what lies over it again.
void TBoardDisplay::Unflash()
{
    DrawBoard();
    if (Overlay) Overlay();
}

void TBoardDisplay::SetClearColours(bool clear)
{
    renderer_.SetPalette(clear ? kClearPalette : kPlainPalette);
    SetCrosses(crossesShown_); // in the palette's colour
}

// A cross takes the colour of a blank edge's grid line: an edge decided against, quieter
// than the lines.
void TBoardDisplay::SetCrosses(bool shown)
{
    crossesShown_ = shown;
    if (crosses_) crosses_->ShowAll(shown, renderer_.Palette().Grid);
}

void TBoardDisplay::SetEditSymmetry(TSymmetry symmetry)
{
    editSymmetry_ = symmetry;
    ShowSymmetry();
}

void TBoardDisplay::ShowSymmetry()
{
    if (symmetryMarks_)
        symmetryMarks_->Show(editSymmetry_, model_.Mode() == mdEdit, renderer_.Palette().HintMove);
    if (assistMarks_) assistMarks_->FollowMode(model_.Mode() == mdEdit);
}

void TBoardDisplay::PlaceNote(QLabel* line, const std::vector<TLatticePos>& marks) const
{
    if (!image_) return;
    const TBoardGeometry geometry(model_.Game());
    const auto toPanel = [&](const TWorldPoint& p) {
        const TPixel pixel = image_->ToScreen(p.X, p.Y);
        return image_->mapToParent(QPoint(pixel.X, pixel.Y));
    };
    const int rows = model_.Game().RowCount, cols = model_.Game().ColCount;
    const QRect board
        = QRect(toPanel(geometry.ElemPoint(1, 1)), toPanel(geometry.ElemPoint(2 * rows + 1, 2 * cols + 1)))
              .normalized();
    std::vector<QPoint> at;
    for (const TLatticePos& mark : marks)
        at.push_back(toPanel(geometry.ElemPoint(mark.Row, mark.Col)));
    const QRect room = image_->geometry();
    line->move(room.left(), NoteTop(room, board, at, line->height()));
}

void TBoardDisplay::CluesChanged()
{
    if (symmetryMarks_) symmetryMarks_->CluesChanged();
}

void TBoardDisplay::MarkCrosses(const std::vector<TEdgePos>& edges, TColor color)
{
    if (!crosses_) return;
    std::vector<TLatticePos> at;
    for (const TEdgePos& edge : edges)
        at.push_back({edge.Row, edge.Col});
    crosses_->Emphasise(at, color);
}

void TBoardDisplay::ShowClearColours(bool clear)
{
    SetClearColours(clear);
    DrawBoard();
    if (Overlay) Overlay();
}

void TBoardDisplay::MarkEdges(const std::vector<TEdgePos>& edges, TColor color)
{
    for (const TEdgePos& edge : edges) {
        if (edge.Row % 2 == 1)
            renderer_.DrawHorzEdge(edge.Row, edge.Col, color, 3);
        else
            renderer_.DrawVertEdge(edge.Row, edge.Col, color, 3);
    }
}

// A long replay stays visible and the window repaints, but clicks and keys wait until the
// game is rebuilt. Messages run at most once per frame of the screen: the moves between
// two frames are drawn into the canvas and reach the screen together, since a pass of the
// event loop after each of tens of thousands of moves would cost far more than the moves.
void TBoardDisplay::ProcessMessages(const QWidget* window)
{
    if (messagePace_.isValid() && messagePace_.nsecsElapsed() < framePeriodNs_) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QScreen* shownOn = window->screen();
    const qreal hertz = shownOn ? shownOn->refreshRate() : 0;
    framePeriodNs_ = hertz >= 1 ? static_cast<qint64>(1e9 / hertz) : kDefaultFramePeriodNs;
    messagePace_.start();
}

TReadProgress TBoardDisplay::ShowReading(const QWidget* window)
{
    return [this, window](int done, int) {
        if (done == 0) {
            ResetView();
            DrawBoard();
        }
        ProcessMessages(window);
    };
}

} // namespace quarvel
