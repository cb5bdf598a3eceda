#include "generate_dialog.h"

#include "board/lattice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>

#include <array>

namespace quarvel {

namespace {

struct TPresetSize {
    int rows;
    int cols;
};

// The size chooser's four sizes, then "other".
constexpr std::array<TPresetSize, 4> kPresets {{{10, 10}, {15, 25}, {31, 45}, {50, 64}}};

} // namespace

QString TGenerateDialog::LevelName(TRuleFamily level)
{
    switch (level) {
    case rfEasy:
        return tr("易しい");
    case rfNormal:
        return tr("普通");
    case rfHard:
        return tr("難しい");
    case rfExpert:
        return tr("超難");
    }
    return {};
}

QString TGenerateDialog::SymmetryText(TSymmetry symmetry)
{
    switch (symmetry) {
    case syNone:
        return tr("なし");
    case syHalf:
        return tr("点対称（半回転）");
    case syQuarter:
        return tr("90度回転対称");
    case syMirrorX:
        return tr("左右対称");
    case syMirrorY:
        return tr("上下対称");
    case syMirrors:
        return tr("上下左右対称");
    case syDiagonal:
        return tr("対角線対称");
    }
    return {};
}

TGenerateDialog::TGenerateDialog(QWidget* parent, const TGenerateChoice& proposed, bool withLevel)
    : QDialog(parent)
{
    setWindowTitle(withLevel ? tr("自動作成") : tr("新規"));
    size_ = new QComboBox(this);
    for (const TPresetSize& preset : kPresets)
        size_->addItem(tr("%1 × %2").arg(preset.rows).arg(preset.cols));
    size_->addItem(tr("その他"));
    rows_ = new QSpinBox(this);
    cols_ = new QSpinBox(this);
    for (QSpinBox* box : {rows_, cols_})
        box->setRange(1, kMaxCells);
    rows_->setValue(proposed.Rows);
    cols_->setValue(proposed.Cols);
    level_ = new QComboBox(this);
    for (const TRuleFamily level : {rfEasy, rfNormal, rfHard, rfExpert})
        level_->addItem(LevelName(level));
    level_->setCurrentIndex(proposed.Level);
    symmetry_ = new QComboBox(this);
    for (int k = 0; k < kSymmetryCount; ++k)
        symmetry_->addItem(SymmetryText(static_cast<TSymmetry>(k)));
    symmetry_->setToolTip(tr("数字を置くマスの並び方です．数字そのものは答えから決まります"));
    symmetry_->setCurrentIndex(proposed.Symmetry);
    SizeTyped();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("作成"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    auto* form = new QFormLayout(this);
    form->addRow(tr("大きさ"), size_);
    form->addRow(tr("縦（行）"), rows_);
    form->addRow(tr("横（列）"), cols_);
    if (withLevel) {
        form->addRow(tr("難しさ"), level_);
        form->addRow(tr("対称性"), symmetry_);
    } else {
        level_->hide();
        symmetry_->hide();
    }
    form->addRow(buttons);

    connect(size_, &QComboBox::activated, this, &TGenerateDialog::SizePicked);
    connect(rows_, &QSpinBox::valueChanged, this, &TGenerateDialog::SizeTyped);
    connect(cols_, &QSpinBox::valueChanged, this, &TGenerateDialog::SizeTyped);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TGenerateChoice TGenerateDialog::Choice() const
{
    return {rows_->value(), cols_->value(), TRuleFamily(level_->currentIndex()),
        static_cast<TSymmetry>(symmetry_->currentIndex())};
}

void TGenerateDialog::SizePicked(int index)
{
    if (index < 0 || index >= static_cast<int>(kPresets.size())) return;
    rows_->setValue(kPresets[static_cast<size_t>(index)].rows);
    cols_->setValue(kPresets[static_cast<size_t>(index)].cols);
}

// The chooser names the size typed when it is one of its four, or "other"; a symmetry the
// size cannot have gives way to the half turn, which every size can.
void TGenerateDialog::SizeTyped()
{
    int index = static_cast<int>(kPresets.size());
    for (size_t k = 0; k < kPresets.size(); ++k)
        if (kPresets[k].rows == rows_->value() && kPresets[k].cols == cols_->value()) index = static_cast<int>(k);
    size_->setCurrentIndex(index);
    auto* model = qobject_cast<QStandardItemModel*>(symmetry_->model());
    for (int k = 0; k < kSymmetryCount; ++k)
        model->item(k)->setEnabled(SymmetryFits(static_cast<TSymmetry>(k), rows_->value(), cols_->value()));
    if (!SymmetryFits(static_cast<TSymmetry>(symmetry_->currentIndex()), rows_->value(), cols_->value()))
        symmetry_->setCurrentIndex(syHalf);
}

} // namespace quarvel
