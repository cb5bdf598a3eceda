#pragma once

#include "app/dialogs.h"

#include <stdexcept>

namespace quarvel::bench {

// A benchmark must never stop at a modal dialog: any dialog the window asks for fails the
// run instead.
class TRefusingDialogs : public TDialogs {
public:
    bool AskYesCancel(QWidget*, const QString& question) override { Refuse(question); }
    void ShowMessage(QWidget*, const QString& text) override { Refuse(text); }
    std::optional<QString> OpenFile(QWidget*, const FileRequest& r) override { Refuse(r.filter); }
    std::optional<QString> SaveFile(QWidget*, const FileRequest& r) override { Refuse(r.filter); }
    std::optional<TGenerateChoice> AskGenerate(QWidget*, const TGenerateChoice&) override
    {
        Refuse("generate");
    }
    std::optional<TGenerateChoice> AskBoardSize(QWidget*, const TGenerateChoice&) override { Refuse("size"); }
    void ShowCode(QWidget*, const QString& url, const QString&) override { Refuse(url); }
    TResumeAnswer AskResume(QWidget*, const QString& question, const QString&) override { Refuse(question); }
    std::optional<TSheetChoice> AskSheet(QWidget*, TSheetUse, const TSheetChoice&) override
    {
        Refuse("sheet");
    }
    bool AskPrinter(QWidget*, QPrinter&) override { Refuse("printer"); }
    std::optional<bool> AskKeepTrials(
        QWidget*, const QString& question, const QString&, const QString&) override
    {
        Refuse(question);
    }

private:
    [[noreturn]] static void Refuse(const QString& what)
    {
        throw std::logic_error("the window asked for a dialog: " + what.toStdString());
    }
};

} // namespace quarvel::bench
