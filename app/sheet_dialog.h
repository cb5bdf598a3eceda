#pragma once

#include "dialogs.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace quarvel {

// Asks how the puzzle on the board is printed or exported: with its answer drawn or not,
// and in which colours.
class TSheetDialog : public QDialog {
    Q_OBJECT

public:
    TSheetDialog(QWidget* parent, TSheetUse use, const TSheetChoice& proposed);
    TSheetChoice Choice() const;

    QCheckBox* AnswerBox() const { return answer_; }
    QRadioButton* ClearButton() const { return clear_; }
    QRadioButton* PlainButton() const { return plain_; }

private:
    QCheckBox* answer_ = nullptr;
    QRadioButton* clear_ = nullptr;
    QRadioButton* plain_ = nullptr;
};

} // namespace quarvel
