/*
 * Builds the window from one helper that makes a read-only field and another that makes its copy
 * button. Each field has to exist before its button, whose click handler keeps a pointer to it and
 * reads the text only when clicked. Qt's parent ownership frees the widgets with the dialog.
 */
#include "code_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvel {

namespace {

QLineEdit* MakeCodeField(QWidget* parent, const QString& code)
{
    auto* field = new QLineEdit(code, parent);
    field->setReadOnly(true);
    // A code longer than the field then shows its beginning, not its end.
    field->setCursorPosition(0);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 48);
    return field;
}

QPushButton* MakeCopyButton(QWidget* parent, QLineEdit* field)
{
    auto* button = new QPushButton(TCodeDialog::tr("コピー"), parent);
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then press a copy
    // button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, field, [field] {
        QApplication::clipboard()->setText(field->text());
        field->selectAll();
    });
    return button;
}

} // namespace

TCodeDialog::TCodeDialog(QWidget* parent, const QString& url, const QString& gameId)
    : QDialog(parent)
{
    setWindowTitle(tr("パズルのコード"));
    // The note reports a copy already made; the constructor makes none, so that is up to the
    // caller.
    auto* note = new QLabel(
        tr("URL をクリップボードにコピーしました．\nURL は Web のエディタで，ゲームID はほかのパズル集で開けます．"), this);
    url_ = MakeCodeField(this, url);
    gameId_ = MakeCodeField(this, gameId);
    copyUrl_ = MakeCopyButton(this, url_);
    copyGameId_ = MakeCopyButton(this, gameId_);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("URL"), this), 0, 0);
    grid->addWidget(url_, 0, 1);
    grid->addWidget(copyUrl_, 0, 2);
    grid->addWidget(new QLabel(tr("ゲームID"), this), 1, 0);
    grid->addWidget(gameId_, 1, 1);
    grid->addWidget(copyGameId_, 1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

} // namespace quarvel
