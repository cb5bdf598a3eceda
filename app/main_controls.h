#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace quarvel {

// The Tag of a file button (open, paste, save): the puzzle alone, in the editing panel, or
// the game with its moves, in the playing panel.
constexpr int kTagPuzzle = 1;
constexpr int kTagGame = 2;

// The board panel lays out its children by hand: the track bar on the left, the scroll bars
// right and below, the board surface in what is left; the help memo and the clue chooser
// float above them at positions of their own.
class TPanelImage : public QWidget {
public:
    explicit TPanelImage(QWidget* parent);
    std::function<void()> OnResize;
    QRect SurfaceRect() const; // the room the track bar and the scroll bars leave
    QWidget* Surface = nullptr;
    QSlider* TrackBar = nullptr;
    QScrollBar* BarYoko = nullptr;
    QScrollBar* BarTate = nullptr;
    QPlainTextEdit* HelpMemo = nullptr;
    QLabel* HintLine = nullptr;
    QLabel* StatusLine = nullptr;
    QLabel* AssistLine = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Every control of the main window, as created from the window's description.
struct TMainControls {
    Q_DECLARE_TR_FUNCTIONS(TMainControls)

public:
    TPanelImage* PanelImage = nullptr;
    QSlider* TrackBarUnit = nullptr;
    QPlainTextEdit* MemoSetsumei = nullptr;
    QGroupBox* RadioGroupNumber = nullptr;
    QButtonGroup* NumberItems = nullptr;
    QScrollBar* ScrollBarYoko = nullptr;
    QScrollBar* ScrollBarTate = nullptr;
    QFrame* PanelMain = nullptr;
    QGroupBox* RadioGroupMenu = nullptr;
    QButtonGroup* MenuItems = nullptr;
    QFrame* PanelMondai = nullptr;
    QLabel* LabelMondai = nullptr;
    QPushButton* ButtonOpen = nullptr;
    QPushButton* ButtonNew = nullptr;
    QPushButton* ButtonSave = nullptr;
    // The editing panel's own commands, under the three above; the size chooser covers them.
    QFrame* PanelMondaiMore = nullptr;
    QPushButton* ButtonPaste = nullptr; // a puzzle code from the clipboard
    QPushButton* ButtonGenerate = nullptr; // a new puzzle made by the program
    QPushButton* ButtonCode = nullptr; // the puzzle as a code to share
    QLabel* LabelKai = nullptr; // how many answers the clues have
    QPushButton* ButtonChigai = nullptr; // shows where two answers differ
    // The author's assistant, in the row under them: with several answers, which of the two
    // shown the clues to add follow; with one, the level the clues left must keep; and
    // the button that makes its proposal. Its words stand on a line over the board.
    QButtonGroup* AnswerItems = nullptr; // ids 0 and 1, the first and the second answer
    QRadioButton* ButtonAnswerFirst = nullptr;
    QRadioButton* ButtonAnswerSecond = nullptr;
    QComboBox* ComboKeepLevel = nullptr; // a TRuleFamily by its index
    QPushButton* ButtonAssist = nullptr;
    QLabel* LabelAssist = nullptr; // the assistant's line, over the board
    QGroupBox* RadioGroupSize = nullptr;
    QButtonGroup* SizeItems = nullptr;
    QFrame* PanelPuzzle = nullptr;
    QLabel* LabelPuzzle = nullptr;
    QPushButton* ButtonOpenAll = nullptr;
    QPushButton* ButtonStart = nullptr;
    QPushButton* ButtonContinue = nullptr;
    QPushButton* ButtonUndo = nullptr;
    QLabel* LabelHint = nullptr; // the hint's line, along the foot of the board
    QLabel* LabelStatus = nullptr; // a passing word on what just happened, along the top of the board
    QPushButton* ButtonPause = nullptr;
    QPushButton* ButtonSaveAll = nullptr;
    QLabel* PanelMasu = nullptr;
    QLabel* PanelTime = nullptr;
    QFrame* PanelClose = nullptr;
    QPushButton* ButtonSetsumei = nullptr;
    QPushButton* ButtonClose = nullptr;
    // The menus hold the commands the column has no room for, the display choices and the
    // language; the window fills the game menu with its command actions.
    QMenuBar* MenuBar = nullptr;
    QMenu* MenuGame = nullptr;
    QAction* ActionEditMode = nullptr; // the mode selector's two items, from the keyboard
    QAction* ActionPlayMode = nullptr;
    QMenu* MenuHelp = nullptr;
    QMenu* MenuView = nullptr;
    QAction* ActionMistakes = nullptr;
    QAction* ActionSides = nullptr;
    QAction* ActionClearColours = nullptr;
    QAction* ActionCrosses = nullptr; // crossed edges as small crosses
    QMenu* MenuLanguage = nullptr;
    // The symmetry an author follows: the cells it still wants a clue in are marked.
    QMenu* MenuSymmetry = nullptr;
    QActionGroup* Symmetries = nullptr;
    QActionGroup* Languages = nullptr; // one checkable action a language, its data the TLanguage
};

TMainControls BuildMainControls(QWidget* form);

// A radio group's selected item, -1 for none, as the window's handlers use it.
int SelectedIndex(const QButtonGroup* group);
void SetSelectedIndex(QButtonGroup* group, int index);

} // namespace quarvel
