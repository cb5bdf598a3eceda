#include "help_window.h"

#include "display_text.h"
#include "help_sections.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quarvel {

THelpWindow::THelpWindow(const TCommandActions& commands, QWidget* parent)
    : QDialog(parent)
    , pages_(new QListWidget(this))
    , page_(new QTextBrowser(this))
{
    setWindowTitle(tr("%1 の説明").arg(TDisplayText::ProgramName()));
    setObjectName(QStringLiteral("HelpWindow"));
    setModal(false);
    page_->setOpenLinks(false); // every page is here; nothing is fetched
    QFont font = page_->font();
    font.setPixelSize(15);
    page_->setFont(font);
    page_->document()->setDocumentMargin(10);
    for (THelpSections::TSection& section : THelpSections::Sections(commands)) {
        auto* item = new QListWidgetItem(section.Title, pages_);
        item->setData(Qt::UserRole, section.Html);
    }
    pages_->setFont(font);
    pages_->setFixedWidth(pages_->sizeHintForColumn(0) + 2 * pages_->frameWidth() + 16);
    connect(pages_, &QListWidget::currentRowChanged, this, &THelpWindow::ShowPage);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* panes = new QHBoxLayout;
    panes->addWidget(pages_);
    panes->addWidget(page_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);
    resize(760, 520);
    pages_->setCurrentRow(0);
}

void THelpWindow::ShowPage(int index)
{
    if (index < 0 || index >= pages_->count()) return;
    if (pages_->currentRow() != index) {
        pages_->setCurrentRow(index); // which comes back here
        return;
    }
    page_->setHtml(pages_->item(index)->data(Qt::UserRole).toString());
}

} // namespace quarvel
