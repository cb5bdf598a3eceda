#pragma once

// The real main window in a scratch folder, with scripted dialogs and error boxes written
// down: what every window test starts from.
#include "app/error_dispatch.h"
#include "app/language.h"
#include "app/quarvelringu.h"
#include "scripted_dialogs.h"
#include "surface/myimageu.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

namespace quarvel::test {

// The commands that can be given in the situations of the window, by name.
inline const QString kEditing
    = QStringLiteral("Open Paste New NewSized Generate Save Code NewGame Print Export Help Techniques Quit");
inline const QString kPlaying
    = QStringLiteral("Generate NewGame Trial Hint Pause Print Export Help Techniques Quit"); // before the first move
inline const QString kPlayPanel
    = QStringLiteral("Generate OpenAll PasteAll NewGame Start SaveAll Print Export Help Techniques Quit");
inline const QString kSolved = QStringLiteral(
    "Open Paste New NewSized Generate OpenAll PasteAll NewGame Start SaveAll Print Export Help Techniques Quit");
inline const QString kPaused = QStringLiteral("Open Paste New NewSized Generate OpenAll PasteAll NewGame "
                                              "Start Continue SaveAll Print Export Help Techniques Quit");
// After a read: a puzzle in the editing panel, and a saved game ready to Continue.
inline const QString kPuzzleReadEditing = QStringLiteral(
    "Open Paste New NewSized Generate Code OpenAll PasteAll NewGame Start Print Export Help Techniques Quit");
inline const QString kGameRead = QStringLiteral(
    "Open Paste New NewSized Generate OpenAll PasteAll NewGame Start Continue Print Export Help Techniques Quit");

inline const QByteArray kPuzzle901 = "   2   2\r\n2.\r\n.2\r\n";
inline const QString kCaptionPrefix = QStringLiteral("ゾルテパズル　クォーベルワ　");

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class WindowFixture : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;
    QString startDir_;
    ScriptedDialogs* dialogs_ = nullptr;
    std::unique_ptr<TFormMain> form_;
    QStringList errors_;
    TLanguage language_ = TLanguage::Japanese; // whatever the machine's locale says

    TFormMain& Form() { return *form_; }
    TMainControls& Ui() { return form_->Controls(); }
    QString InDir(const QString& name) const { return dir_->filePath(name); }

    void SetUp()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        // The window's preferences and data folder, each test its own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, InDir(QStringLiteral("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(InDir(QStringLiteral("data"))));
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(dir_->path()); // as if the program were started there
        startDir_ = QDir::currentPath();
        errors_.clear();
        SetErrorSink([this](const QString& message) { errors_ << message; });
        UseLanguage(language_);
        MakeForm();
    }

    void TearDown()
    {
        form_.reset();
        const QString leftIn = QDir::currentPath();
        QDir::setCurrent(previousDir_);
        QCOMPARE(leftIn, startDir_); // folders are named, never entered
        SetErrorSink(nullptr);
        QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    }

    // `resume` answers the question about a game kept at the last quit, asked at start-up.
    void MakeForm(std::deque<TResumeAnswer> resume = {})
    {
        auto dialogs = std::make_unique<ScriptedDialogs>();
        dialogs->resume = std::move(resume);
        dialogs_ = dialogs.get();
        form_ = std::make_unique<TFormMain>(std::move(dialogs));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTRY_VERIFY(form_->Image() != nullptr);
    }

    QPoint Pixel(double x, double y) const
    {
        const TPixel p = form_->Image()->ToScreen(x, y);
        return {p.X, p.Y};
    }
    QPoint ElemPixel(int row, int col)
    {
        return Pixel(col - Form().Game().ColCount - 1, row - Form().Game().RowCount - 1);
    }
    QPoint CellPixel(int i, int j) { return ElemPixel(2 * i, 2 * j); }
    void Click(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(form_->Image(), button, mods, at);
    }
    // The commands that can be given, by name in the order the window declares them.
    QString EnabledCommandNames()
    {
        QStringList names;
        for (int i = 0; i < kCommandCount; ++i)
            if (Enabled(TCommand(i))) names << CommandName(TCommand(i));
        return names.join(QLatin1Char(' '));
    }
    bool Enabled(TCommand command) const { return form_->Commands().Action(command)->isEnabled(); }
    // A command given as its menu entry or key gives it: only when it can be.
    void Give(TCommand command) { form_->Commands().Trigger(command); }
    void ChooseMode(int item)
    {
        if (Ui().MenuItems->checkedId() != item) Ui().MenuItems->button(item)->click();
    }
    void OpenInPlay(const QString& path)
    {
        ChooseMode(1);
        dialogs_->paths.push_back(path);
        Ui().ButtonOpenAll->click();
    }
    void StartPlay901()
    {
        WriteAll(InDir("Quarvel901.txt"), kPuzzle901);
        OpenInPlay(InDir("Quarvel901.txt"));
        Ui().ButtonStart->click();
        QCOMPARE(Form().Mode(), mdPlay);
    }
    // The loop around the 2 x 2 example, edge by edge; its last edge solves it.
    void SolveLoop901()
    {
        for (QPoint e : {QPoint(1, 2), QPoint(1, 4), QPoint(2, 5), QPoint(4, 5), QPoint(5, 4), QPoint(5, 2),
                 QPoint(4, 1), QPoint(2, 1)})
            Click(Qt::LeftButton, ElemPixel(e.x(), e.y()));
    }
};

} // namespace quarvel::test
