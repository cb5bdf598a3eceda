#pragma once

#include "dialogs.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace quarvel {

// Asks for a new puzzle's size, one of the size chooser's four or any of 1..125 cells a
// side, its level and the symmetry of its clues; for an empty board, the size alone. The
// symmetries of square boards are offered for square sizes only.
class TGenerateDialog : public QDialog {
    Q_OBJECT

public:
    TGenerateDialog(QWidget* parent, const TGenerateChoice& proposed, bool withLevel = true);
    TGenerateChoice Choice() const;

    QComboBox* SizeBox() const { return size_; }
    QSpinBox* RowsBox() const { return rows_; }
    QSpinBox* ColsBox() const { return cols_; }
    QComboBox* LevelBox() const { return level_; }
    QComboBox* SymmetryBox() const { return symmetry_; }

    // The level's name as the window shows it.
    static QString LevelName(TRuleFamily level);
    static QString SymmetryText(TSymmetry symmetry);

private:
    void SizePicked(int index);
    void SizeTyped();

    QComboBox* size_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QSpinBox* cols_ = nullptr;
    QComboBox* level_ = nullptr;
    QComboBox* symmetry_ = nullptr; // its items in the order of TSymmetry
};

} // namespace quarvel
