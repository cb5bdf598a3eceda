#include "sheet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvel {

// The clear colours are named as the View menu names them, so that the choice is known.
TSheetDialog::TSheetDialog(QWidget* parent, TSheetUse use, const TSheetChoice& proposed)
    : QDialog(parent)
{
    const bool printing = use == TSheetUse::Print;
    setWindowTitle(printing ? tr("印刷") : tr("画像に書き出す"));
    answer_ = new QCheckBox(printing ? tr("答えも次のページに印刷する") : tr("答えの線も描く"), this);
    answer_->setChecked(proposed.WithAnswer);
    answer_->setToolTip(tr("答えがちょうど一つの問題だけ，答えを入れられます"));
    auto* colours = new QGroupBox(tr("色"), this);
    clear_ = new QRadioButton(tr("見やすい色（白地に黒い線．紙に向きます）"), colours);
    plain_ = new QRadioButton(tr("盤の色（緑の地に青い線）"), colours);
    (proposed.ClearColours ? clear_ : plain_)->setChecked(true);
    auto* colourLayout = new QVBoxLayout(colours);
    colourLayout->addWidget(clear_);
    colourLayout->addWidget(plain_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(printing ? tr("印刷へ…") : tr("ファイルを選ぶ…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(answer_);
    layout->addWidget(colours);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TSheetChoice TSheetDialog::Choice() const
{
    return {answer_->isChecked(), clear_->isChecked()};
}

} // namespace quarvel
