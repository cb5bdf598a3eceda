#include "technique_window.h"

#include "generate_dialog.h"
#include "solver/technique.h"
#include "technique_picture.h"
#include "technique_text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvel {

namespace {

constexpr int kTextPixels = 15;
constexpr int kNamePixels = 20;
constexpr int kPictureGap = 24;
constexpr int kPageMargin = 12;

void SetPixelSize(QWidget* widget, int pixels, bool bold = false)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

TTechniqueWindow::TTechniqueWindow(const TBoardPalette& palette, QWidget* parent)
    : QDialog(parent)
    , palette_(palette)
    , contents_(new QTreeWidget(this))
    , area_(new QScrollArea(this))
{
    setWindowTitle(tr("テクニック"));
    setObjectName(QStringLiteral("TechniqueWindow"));
    setModal(false);
    FillContents();
    area_->setWidget(MakePage());
    area_->setWidgetResizable(true);
    area_->setMinimumWidth(PicturesWidth() + 2 * kPageMargin + area_->verticalScrollBar()->sizeHint().width()
        + 2 * area_->frameWidth());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* panes = new QHBoxLayout;
    panes->addWidget(contents_);
    panes->addWidget(area_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);
    resize(std::max(820, contents_->width() + area_->minimumWidth() + 40), 600);
    if (!Techniques().empty()) ShowPage(0);
}

// The families in the order of their strength, each with its techniques in the catalogue's
// order; a family without techniques is left out.
void TTechniqueWindow::FillContents()
{
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(false);
    contents_->setIndentation(14);
    SetPixelSize(contents_, kTextPixels);
    const std::vector<TTechnique>& all = Techniques();
    for (const TRuleFamily family : {rfEasy, rfNormal, rfHard, rfExpert}) {
        QTreeWidgetItem* heading = nullptr;
        for (size_t k = 0; k < all.size(); ++k) {
            if (all[k].Family != family) continue;
            if (!heading) {
                heading = new QTreeWidgetItem(contents_, {TGenerateDialog::LevelName(family)});
                heading->setFlags(Qt::ItemIsEnabled);
                QFont bold = contents_->font();
                bold.setBold(true);
                heading->setFont(0, bold);
            }
            auto* item = new QTreeWidgetItem(heading, {TTechniqueText::Name(all[k].Id)});
            item->setData(0, Qt::UserRole, static_cast<int>(k));
        }
    }
    contents_->expandAll();
    contents_->setItemsExpandable(false);
    // The widest name with its indentation, beside the scroll bar that a long catalogue needs.
    contents_->resizeColumnToContents(0);
    contents_->setFixedWidth(contents_->columnWidth(0) + 2 * contents_->frameWidth()
        + contents_->verticalScrollBar()->sizeHint().width() + 16);
    connect(contents_, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* item) { ItemChosen(item); });
}

QWidget* TTechniqueWindow::MakePage()
{
    auto* page = new QWidget;
    name_ = new QLabel(page);
    SetPixelSize(name_, kNamePixels, true);
    name_->setWordWrap(true); // a long name takes two lines rather than the page's width
    explanation_ = new QLabel(page);
    SetPixelSize(explanation_, kTextPixels);
    explanation_->setWordWrap(true);
    explanation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* pictures = new QGridLayout;
    pictures->setHorizontalSpacing(kPictureGap);
    const QString captions[] = {tr("前"), tr("後")};
    for (int stage = 0; stage < 2; ++stage) {
        captions_[stage] = new QLabel(captions[stage], page);
        SetPixelSize(captions_[stage], kTextPixels, true);
        pictures_[stage] = new QLabel(page);
        pictures_[stage]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pictures->addWidget(captions_[stage], 0, stage);
        pictures->addWidget(pictures_[stage], 1, stage, Qt::AlignLeft | Qt::AlignTop);
    }
    pictures->setColumnStretch(2, 1);
    legend_ = new QLabel(tr("枠は，テクニックが見る数字と点です．後の図では，ヒントの色の線と大きな×が，"
                            "そこから決まる辺です．"),
        page);
    SetPixelSize(legend_, kTextPixels - 2);
    legend_->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->addWidget(name_);
    layout->addWidget(explanation_);
    layout->addSpacing(8);
    layout->addLayout(pictures);
    layout->addWidget(legend_);
    layout->addStretch(1);
    return page;
}

// The room the widest pair of pictures of the catalogue takes, so that no page needs to
// be scrolled sideways.
int TTechniqueWindow::PicturesWidth() const
{
    int widest = 0;
    for (const TTechnique& technique : Techniques()) {
        const int unit = TechniqueUnit(technique);
        // Both pictures of a technique are equally wide: the cells, and at most a unit and a
        // half beyond the outer dots on either side.
        widest = std::max(widest, 2 * ((2 * technique.Cols + 3) * unit + 1) + kPictureGap);
    }
    return widest;
}

void TTechniqueWindow::ItemChosen(QTreeWidgetItem* item)
{
    if (!item) return;
    const QVariant index = item->data(0, Qt::UserRole);
    if (index.isValid()) ShowPage(index.toInt());
}

bool TTechniqueWindow::ShowTechnique(std::string_view id)
{
    const TTechnique* technique = TechniqueNamed(id);
    if (!technique) return false;
    ShowPage(static_cast<int>(technique - Techniques().data()));
    return true;
}

void TTechniqueWindow::ShowPage(int index)
{
    const std::vector<TTechnique>& all = Techniques();
    if (index < 0 || index >= static_cast<int>(all.size())) return;
    shown_ = index;
    const TTechnique& technique = all[static_cast<size_t>(index)];
    name_->setText(TTechniqueText::Name(technique.Id));
    const QString explanation = TTechniqueText::Explanation(technique.Id);
    explanation_->setText(explanation);
    explanation_->setVisible(!explanation.isEmpty());
    DrawPictures();
    for (QTreeWidgetItemIterator it(contents_); *it; ++it)
        if ((*it)->data(0, Qt::UserRole) == QVariant(index)) {
            QSignalBlocker quiet(contents_);
            contents_->setCurrentItem(*it);
        }
    area_->verticalScrollBar()->setValue(0);
}

void TTechniqueWindow::SetPalette(const TBoardPalette& palette)
{
    if (palette == palette_) return;
    palette_ = palette;
    DrawPictures();
}

void TTechniqueWindow::DrawPictures()
{
    if (shown_ < 0) return;
    const TTechnique& technique = Techniques()[static_cast<size_t>(shown_)];
    const int unit = TechniqueUnit(technique);
    for (const TTechniqueStage stage : {TTechniqueStage::Before, TTechniqueStage::After}) {
        QLabel* picture = pictures_[static_cast<int>(stage)];
        picture->setPixmap(QPixmap::fromImage(TechniquePicture(technique, stage, palette_, unit)));
    }
}

} // namespace quarvel
