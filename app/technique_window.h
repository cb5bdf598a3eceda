#pragma once

#include "view/board_palette.h"

#include <QDialog>

#include <string_view>

class QLabel;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarvel {

// The guide of techniques beside the game: the catalogue listed by family on the left, and
// for the one chosen its name, why it holds and its fragment before and after, drawn as the
// board draws in the board's palette. It leaves the main window usable, so a player can
// look a technique up while playing.
class TTechniqueWindow : public QDialog {
    Q_OBJECT

public:
    TTechniqueWindow(const TBoardPalette& palette, QWidget* parent);

    // The page of the technique of that Id; false, and the page as it was, for an Id the
    // catalogue does not hold.
    bool ShowTechnique(std::string_view id);
    void ShowPage(int index); // by the catalogue's order
    int PageShown() const { return shown_; } // -1 before any
    // The pictures are drawn again in the palette the board takes.
    void SetPalette(const TBoardPalette& palette);

    QTreeWidget* Contents() const { return contents_; }
    QScrollArea* PageArea() const { return area_; }
    QLabel* NameLabel() const { return name_; }
    QLabel* ExplanationLabel() const { return explanation_; }
    QLabel* Picture(int stage) const { return pictures_[stage]; } // 0 before, 1 after
    QLabel* Caption(int stage) const { return captions_[stage]; }
    QLabel* Legend() const { return legend_; }

private:
    void FillContents();
    QWidget* MakePage();
    void DrawPictures();
    int PicturesWidth() const;
    void ItemChosen(QTreeWidgetItem* item);

    TBoardPalette palette_;
    QTreeWidget* contents_;
    QScrollArea* area_;
    QLabel* name_ = nullptr;
    QLabel* explanation_ = nullptr;
    QLabel* pictures_[2] = {};
    QLabel* captions_[2] = {};
    QLabel* legend_ = nullptr;
    int shown_ = -1;
};

} // namespace quarvel
