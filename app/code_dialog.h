#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quarvel {

// Shows a puzzle's two codes, the web editor's URL and the peer program's game ID, each in a
// field to select from and with a button that copies it whole.
class TCodeDialog : public QDialog {
    Q_OBJECT

public:
    TCodeDialog(QWidget* parent, const QString& url, const QString& gameId);

    QLineEdit* UrlField() const { return url_; }
    QLineEdit* GameIdField() const { return gameId_; }
    QPushButton* CopyUrlButton() const { return copyUrl_; }
    QPushButton* CopyGameIdButton() const { return copyGameId_; }

private:
    QLineEdit* url_ = nullptr;
    QLineEdit* gameId_ = nullptr;
    QPushButton* copyUrl_ = nullptr;
    QPushButton* copyGameId_ = nullptr;
};

} // namespace quarvel
