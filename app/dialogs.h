#pragma once

#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace quarvel {

struct FileRequest {
    QString filter; // "description|pattern|description|pattern..."
    int filterIndex = 1; // counted from 1
    QString fileName; // proposed name
    QString defaultSuffix;
};

// Every dialog the window opens goes through here, so that tests can answer them.
class TDialogs {
public:
    virtual ~TDialogs() = default;
    virtual bool AskYesCancel(QWidget* parent, const QString& question) = 0; // true for Yes
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    virtual std::optional<QString> OpenFile(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileRequest& request) = 0;
};

class TQtDialogs : public TDialogs {
public:
    bool AskYesCancel(QWidget* parent, const QString& question) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    std::optional<QString> OpenFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> SaveFile(QWidget* parent, const FileRequest& request) override;
};

// The boxes TQtDialogs asks and tells with, made ready to show.
std::unique_ptr<QMessageBox> MakeQuestionBox(QWidget* parent, const QString& question);
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text);
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileRequest& request, bool saving);

// "a|*.txt|b|*.*" as the name filters of a Qt file dialog.
QStringList QtNameFilters(const QString& filter);

} // namespace quarvel
