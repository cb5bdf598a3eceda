#pragma once

#include <QDialog>

class QListWidget;
class QTextBrowser;

namespace quarvel {

class TCommandActions;

// The help beside the game: its pages listed on the left, the one chosen on the right. It
// leaves the main window usable, so a player can read and play at once.
class THelpWindow : public QDialog {
    Q_OBJECT

public:
    THelpWindow(const TCommandActions& commands, QWidget* parent);

    QListWidget* Pages() const { return pages_; }
    QTextBrowser* Page() const { return page_; }
    void ShowPage(int index);

private:
    QListWidget* pages_;
    QTextBrowser* page_;
};

} // namespace quarvel
