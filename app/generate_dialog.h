#pragma once

#include "dialogs.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

namespace quarvel {

// Asks for a new puzzle's size, one of the size chooser's four or any of 1..125 cells a
// side, and its level; for an empty board, the size alone.
class TGenerateDialog : public QDialog {
    Q_OBJECT

public:
    TGenerateDialog(QWidget* parent, const TGenerateChoice& proposed, bool withLevel = true);
    TGenerateChoice Choice() const;

    QComboBox* SizeBox() const { return size_; }
    QSpinBox* RowsBox() const { return rows_; }
    QSpinBox* ColsBox() const { return cols_; }
    QComboBox* LevelBox() const { return level_; }

    // The level's name as the window shows it.
    static QString LevelName(TRuleFamily level);

private:
    void SizePicked(int index);
    void SizeTyped();

    QComboBox* size_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QSpinBox* cols_ = nullptr;
    QComboBox* level_ = nullptr;
};

} // namespace quarvel
