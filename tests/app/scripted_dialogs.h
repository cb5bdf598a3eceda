#pragma once

#include "app/dialogs.h"

#include <QPrinter>
#include <QStringList>

#include <deque>
#include <vector>

namespace quarvel::test {

// Answers the window's dialogs from a script and writes down what was asked.
struct ScriptedDialogs : TDialogs {
    std::deque<bool> answers; // Yes is true; an empty script answers Cancel
    std::deque<QString> paths; // chosen files; an empty script cancels the dialog
    QStringList questions;
    QStringList messages;
    std::vector<FileRequest> requests;
    std::deque<TGenerateChoice> generate; // an empty script cancels the dialog
    std::vector<TGenerateChoice> proposed;
    QStringList codes; // the URL and the game ID of each code shown
    std::deque<TResumeAnswer> resume; // an empty script declines
    std::deque<TGenerateChoice> sizes; // of New with any size; an empty script cancels
    QStringList resumeQuestions;
    std::deque<TSheetChoice> sheets; // how to print or export; an empty script cancels
    std::vector<std::pair<TSheetUse, TSheetChoice>> sheetsProposed;
    std::deque<QString> printFiles; // the PDF file each print goes to; an empty script cancels
    std::deque<bool> keepTrials; // keep (true) or throw away; an empty script cancels
    QStringList trialQuestions;

    bool AskYesCancel(QWidget*, const QString& question) override
    {
        questions << question;
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
    std::optional<QString> OpenFile(QWidget*, const FileRequest& request) override { return Next(request); }
    std::optional<QString> SaveFile(QWidget*, const FileRequest& request) override { return Next(request); }
    std::optional<TGenerateChoice> AskGenerate(QWidget*, const TGenerateChoice& offered) override
    {
        proposed.push_back(offered);
        if (generate.empty()) return std::nullopt;
        const TGenerateChoice choice = generate.front();
        generate.pop_front();
        return choice;
    }

    void ShowCode(QWidget*, const QString& url, const QString& gameId) override { codes << url << gameId; }
    std::optional<TGenerateChoice> AskBoardSize(QWidget*, const TGenerateChoice&) override
    {
        if (sizes.empty()) return std::nullopt;
        const TGenerateChoice choice = sizes.front();
        sizes.pop_front();
        return choice;
    }
    TResumeAnswer AskResume(QWidget*, const QString& question, const QString&) override
    {
        resumeQuestions << question;
        if (resume.empty()) return {};
        const TResumeAnswer answer = resume.front();
        resume.pop_front();
        return answer;
    }

    std::optional<TSheetChoice> AskSheet(QWidget*, TSheetUse use, const TSheetChoice& offered) override
    {
        sheetsProposed.emplace_back(use, offered);
        if (sheets.empty()) return std::nullopt;
        const TSheetChoice choice = sheets.front();
        sheets.pop_front();
        return choice;
    }
    // As the print dialog's printing to a file: a PDF of the dialog's page setup.
    bool AskPrinter(QWidget*, QPrinter& printer) override
    {
        if (printFiles.empty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFiles.front());
        printFiles.pop_front();
        return true;
    }

    std::optional<bool> AskKeepTrials(
        QWidget*, const QString& question, const QString&, const QString&) override
    {
        trialQuestions << question;
        if (keepTrials.empty()) return std::nullopt;
        const bool keep = keepTrials.front();
        keepTrials.pop_front();
        return keep;
    }

private:
    std::optional<QString> Next(const FileRequest& request)
    {
        requests.push_back(request);
        if (paths.empty()) return std::nullopt;
        const QString path = paths.front();
        paths.pop_front();
        return path;
    }
};

} // namespace quarvel::test
