// A monkey test of the main window: a long run of random clicks with every mouse button,
// held presses, drags, wheel turns, arrow keys, mode changes, commands, answers to the
// window's questions and file choices in three folders, each with records of other puzzles
// and small puzzles that random play solves now and then, and a game played up to a move
// that only a guess finds, whose chain the hint's key steps through: in one of them another process
// writes records all the while, and one holds a records file the user may not write. After
// every event the engine's invariants hold, no records line of another puzzle has changed
// in any folder (the read-only one not at all), no
// error box has appeared, the unsaved-change flag was not cleared without a save, an open,
// a solve or a Yes to discarding, the game stays as it was while a hint's guess is shown,
// and the outside of the board's frame is painted maroon.
//
// QUARVEL_MONKEY_EVENTS and QUARVEL_MONKEY_SEED override the event count and the seed;
// QUARVEL_MONKEY_KEEP_GOING=1 goes on after a fault to find faults of other kinds, and
// QUARVEL_MONKEY_MINIMIZE=1 cuts the events before each first fault down to a short
// sequence that still shows it.
#include "app/error_dispatch.h"
#include "app/quarvelringu.h"
#include "app/technique_window.h"
#include "files/puzzle_text.h"
#include "fuzz/engine_check.h"
#include "scripted_dialogs.h"
#include "solver/generator.h"
#include "solver/hint.h"
#include "solver/known_edges.h"
#include "solver/technique.h"
#include "surface/myimageu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

#ifndef QUARVEL_MONKEY_EVENTS
#define QUARVEL_MONKEY_EVENTS 100000
#endif

using namespace quarvel;
using quarvel::test::ScriptedDialogs;

namespace {

constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr int kShownBeforeFault = 30; // events printed before a fault

// The controls the monkey clicks: the mode selector, the command buttons of both panels,
// the size and clue choosers, the help button and the zoom and scroll bars.
enum Control : int {
    cMenuEdit,
    cMenuPlay,
    cOpen,
    cNew,
    cSave,
    cChigai,
    cOpenAll,
    cStart,
    cContinue,
    cUndo,
    cRedo, // in the game menu
    cHint, // in the game menu
    cDisplay, // one of the view menu's four display choices, or the editor's symmetry
    cPause,
    cSaveAll,
    cPaste, // the clipboard holds the event's text, when it has one
    cPasteAll, // in the game menu
    cNewGame, // in the game menu
    cCode,
    cAssist, // the assistant's button: its proposal, when one is shown
    cAnswer1, // the answer the additions follow
    cAnswer2,
    cKeepLevel, // the level kept by removals, chosen as the list would choose it
    cUndoMenu, // Undo in the game menu, the editor's way to it
    cPrint, // in the game menu
    cExport, // in the game menu
    cTechniques, // in the help menu: the guide, at a page chosen by chance
    cTrial, // the trials' commands and Rewind, in the game menu
    cKeepTrial,
    cThrowAwayTrial,
    cRewind,
    cSize0,
    cSize1,
    cSize2,
    cSize3,
    cClue0,
    cClue1,
    cClue2,
    cClue3,
    cClueNone,
    cHelp,
    cTrackBar,
    cBarYoko,
    cBarTate,
};
const char* const kControlNames[] = {"Menu[edit]", "Menu[play]", "Open", "New", "Save", "Chigai", "OpenAll",
    "Start", "Continue", "Undo", "Redo", "Hint", "Display", "Pause", "SaveAll", "Paste", "PasteAll",
    "NewGame", "Code", "Assist", "Answer[1]", "Answer[2]", "KeepLevel", "Undo[menu]", "Print", "Export",
    "Techniques", "Trial", "KeepTrial", "ThrowAwayTrial", "Rewind", "Size[10x10]", "Size[15x25]",
    "Size[31x45]", "Size[50x64]", "Clue[0]", "Clue[1]", "Clue[2]", "Clue[3]", "Clue[none]", "Help",
    "TrackBarUnit", "ScrollBarYoko", "ScrollBarTate"};

bool IsFileButton(int control)
{
    return control == cOpen || control == cSave || control == cOpenAll || control == cSaveAll;
}

// Paste opens a puzzle as Open does.
bool Opens(int control)
{
    return IsFileButton(control) || control == cPaste || control == cPasteAll;
}

// What the clipboard may hold before a paste: sound codes of small puzzles, and text that
// is no code. Empty keeps what it holds, such as the code button's URL.
const char* const kClipboardTexts[]
    = {"", "https://puzz.link/p?slither/2/2/c2", "3x3t0:a3b2b1a", "slither/3/2/2.g3h", "no code"};

enum class Kind { Click, Press, Move, Release, Wheel, Key, KeyPress, KeyRelease, Control };

// One event, with everything that chance decided for it, so that it can be applied again.
struct Event {
    Kind kind = Kind::Click;
    Qt::MouseButton button = Qt::LeftButton;
    bool ctrl = false;
    bool shift = false;
    // A point of the board surface: the pixel of lattice element (row, col) moved by
    // (dx, dy), or without `elem` the pixel (dx, dy); either kept inside the surface.
    bool elem = false;
    int row = 0, col = 0, dx = 0, dy = 0;
    int control = -1; // a control instead of the board
    int fx = 500, fy = 500; // where on the control, in thousandths of its width and height
    int key = 0;
    int delta = 0; // of a wheel turn
    std::deque<bool> answers; // Yes (true) or Cancel to the questions the event raises, in turn
    char folder = 0; // the file dialog's choice: a file of folder 'A', 'B' or 'C', none cancels it
    QString file;
    int sheet = -1; // how to print or export: bit 0 with the answer, bit 1 in the board's colours; -1 cancels
    int keepTrials = -1; // saving during a trial: 1 keeps them, 0 throws them away, -1 cancels
};

QString ButtonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

QString KeyName(int key)
{
    return QKeySequence(key).toString();
}

// The commands the menus alone show, given as a menu entry gives them: only when listed.
std::optional<TCommand> MenuCommand(int control)
{
    switch (control) {
    case cRedo:
        return TCommand::Redo;
    case cUndoMenu:
        return TCommand::Undo;
    case cHint:
        return TCommand::Hint;
    case cPasteAll:
        return TCommand::PasteAll;
    case cNewGame:
        return TCommand::NewGame;
    case cPrint:
        return TCommand::Print;
    case cExport:
        return TCommand::Export;
    case cTechniques:
        return TCommand::Techniques;
    case cTrial:
        return TCommand::Trial;
    case cKeepTrial:
        return TCommand::KeepTrial;
    case cThrowAwayTrial:
        return TCommand::ThrowAwayTrial;
    case cRewind:
        return TCommand::Rewind;
    default:
        return std::nullopt;
    }
}

QString Describe(const Event& e)
{
    QString point;
    if (e.control >= 0)
        point = QString("%1 at (%2,%3) permille").arg(kControlNames[e.control]).arg(e.fx).arg(e.fy);
    else if (!e.elem)
        point = QString("pixel (%1,%2)").arg(e.dx).arg(e.dy);
    else
        point = QString("element (%1,%2)%3")
                    .arg(e.row)
                    .arg(e.col)
                    .arg(e.dx || e.dy ? QString(" %1%2,%3%4 px")
                                            .arg(e.dx >= 0 ? "+" : "")
                                            .arg(e.dx)
                                            .arg(e.dy >= 0 ? "+" : "")
                                            .arg(e.dy)
                                      : QString());
    const QString ctrl = e.ctrl ? "ctrl+" : "";
    const QString shift = e.shift ? "shift+" : "";
    switch (e.kind) {
    case Kind::Click:
        return QString("%1%2 click on board %3").arg(ctrl, ButtonName(e.button), point);
    case Kind::Press:
        return QString("%1%2 press on board %3").arg(ctrl, ButtonName(e.button), point);
    case Kind::Move:
        return QString("move to board %1").arg(point);
    case Kind::Release:
        return QString("%1 release on board %2").arg(ButtonName(e.button), point);
    case Kind::Wheel:
        return QString("%1%2wheel %3 on %4").arg(ctrl, shift).arg(e.delta).arg(point);
    case Kind::Key:
        return QString("key %1%2%3").arg(ctrl, shift, KeyName(e.key));
    case Kind::KeyPress:
        return QString("key %1%2 pressed").arg(shift, KeyName(e.key));
    case Kind::KeyRelease:
        return QString("key %1%2 released").arg(shift, KeyName(e.key));
    case Kind::Control:
        break;
    }
    QString text = QString("%1 click on %2")
                       .arg(ButtonName(e.button), e.control >= cTrackBar ? point : kControlNames[e.control]);
    if (e.control == cPaste || e.control == cPasteAll)
        text += QString(" (clipboard: \"%1\")").arg(e.file);
    else if (IsFileButton(e.control))
        text += e.file.isEmpty() ? QString(" (dialog: Cancel)")
                                 : QString(" (dialog: %1/%2)").arg(e.folder).arg(e.file);
    else if (e.control == cPrint || e.control == cExport)
        text += e.sheet < 0 ? QString(" (options: Cancel)")
                            : QString(" (options: %1answer, %2 colours; file: %3)")
                                  .arg(e.sheet & 1 ? "" : "no ", e.sheet & 2 ? "board" : "clear",
                                      e.file.isEmpty() ? QString("Cancel") : e.file);
    return text;
}

struct Fault {
    QString category; // one word, by which faults count as distinct
    QString detail;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray RecordLine(const QByteArray& name, int seconds, const QByteArray& date)
{
    return name.leftJustified(20, ' ') + QByteArray::number(seconds).rightJustified(10, ' ')
        + date.rightJustified(20, ' ') + "\r\n";
}

// Whether a records line belongs to the puzzle `name`: it begins with the name, blank up
// to column 20 when the name is shorter.
bool Owned(const QByteArray& line, const QByteArray& name)
{
    if (!line.startsWith(name)) return false;
    for (qsizetype k = name.size(); k < 20; ++k)
        if (k >= line.size() || line[k] != ' ') return false;
    return true;
}

// The first line of `before` that is not the puzzle's own and is missing from `after`, or
// stands there out of its order: lines may only be added, and the puzzle's own replaced.
std::optional<QByteArray> LostLine(
    const QByteArray& before, const QByteArray& after, const QByteArray& puzzle)
{
    const QList<QByteArray> old = before.split('\n'), now = after.split('\n');
    qsizetype j = 0;
    for (const QByteArray& line : old) {
        if (line.isEmpty() || Owned(line, puzzle)) continue;
        while (j < now.size() && now[j] != line)
            ++j;
        if (j == now.size()) return line;
        ++j;
    }
    return std::nullopt;
}

constexpr uid_t kNobody = 65534;

// Root may write any file: the monkey plays as an ordinary user, so that a records file the
// user may not write is one. Its folders and files are that user's, but for `kept`.
void GiveToOrdinaryUser(const QTemporaryDir& dir, const QString& kept)
{
    if (geteuid() != 0) return;
    const QByteArray folder = QFile::encodeName(dir.path());
    if (chown(folder.constData(), kNobody, kNobody) != 0) qFatal("cannot give %s away", folder.constData());
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
        if (dir.filePath(name) != kept
            && chown(QFile::encodeName(dir.filePath(name)).constData(), kNobody, kNobody) != 0)
            qFatal("cannot give %s away", qPrintable(name));
}

// The window and its three folders, driven one event at a time and checked after each.
// With `otherWriter`, a second process writes records into folder A at the same time.
class Monkey {
public:
    explicit Monkey(bool otherWriter = false)
    {
        for (QTemporaryDir* dir : {&a_, &b_, &c_, &data_, &sheets_})
            if (!dir->isValid()) qFatal("no scratch folder");
        WriteAll(a_.filePath("RecQuarvel.txt"),
            RecordLine("Quarvel2", 5000, "2000/01/01") + RecordLine("QuarvelAA", 100, "2001/01/01")
                + RecordLine("QuarvelZZ", 200, "2002/02/02"));
        WriteAll(b_.filePath("RecQuarvel.txt"),
            RecordLine("Quarvel2", 6000, "2000/06/06") + RecordLine("QuarvelAA", 300, "2003/03/03")
                + RecordLine("QuarvelZZ", 400, "2004/04/04"));
        WriteAll(a_.filePath("Quarvel1.txt"), "   1   1\r\n.\r\n");
        WriteGuessGame(a_.filePath("Quarvel8_.txt"));
        WriteAll(b_.filePath("Quarvel1b.txt"), "   1   2\r\n..\r\n");
        WriteAll(a_.filePath("Quarvel2.txt"), "   2   2\r\n2.\r\n.2\r\n");
        WriteAll(a_.filePath("Quarvel2e.txt"), "   2   2\r\n..\r\n..\r\n");
        WriteAll(a_.filePath("Quarvel3.txt"), "   3   3\r\n3..\r\n...\r\n...\r\n");
        WriteAll(b_.filePath("Quarvel2.txt"), "   2   2\r\n.2\r\n2.\r\n");
        WriteAll(b_.filePath("Quarvel2f.txt"), "   2   2\r\n..\r\n..\r\n");
        WriteAll(b_.filePath("Quarvel3b.txt"), "   3   3\r\n...\r\n.3.\r\n...\r\n");
        WriteAll(c_.filePath("Quarvel1c.txt"), "   1   1\r\n.\r\n");
        WriteAll(c_.filePath("Quarvel2.txt"), "   2   2\r\n2.\r\n.2\r\n");
        WriteAll(RecordsFile('C'),
            RecordLine("Quarvel2", 7000, "2000/07/07") + RecordLine("QuarvelAA", 500, "2005/05/05"));
        QFile::setPermissions(RecordsFile('C'), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        records_ = {ReadAll(RecordsFile('A')), ReadAll(RecordsFile('B')), ReadAll(RecordsFile('C'))};
        for (const QTemporaryDir* dir : {&a_, &b_, &c_, &data_, &sheets_})
            GiveToOrdinaryUser(*dir, RecordsFile('C'));
        if (otherWriter) StartOtherWriter();
        if (geteuid() == 0 && (setegid(kNobody) != 0 || seteuid(kNobody) != 0))
            qFatal("cannot play as an ordinary user");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path())); // where hinted games are remembered
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, data_.filePath("config"));

        previousDir_ = QDir::currentPath();
        QDir::setCurrent(a_.path());
        SetErrorSink([this](const QString& message) { errors_ << message; });
        auto dialogs = std::make_unique<ScriptedDialogs>();
        dialogs_ = dialogs.get();
        form_ = std::make_unique<TFormMain>(std::move(dialogs));
        form_->SetGenerateSeed(1); // new games as the run made them
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()) || !QTest::qWaitFor([this] { return form_->Image(); }))
            qFatal("the window did not come up");
    }

    ~Monkey()
    {
        if (held_) QTest::mouseRelease(form_->Image(), held_, {}, QPoint(1, 1));
        if (heldKey_) QTest::keyRelease(form_.get(), heldKey_);
        form_.reset();
        SetErrorSink(nullptr);
        QDir::setCurrent(previousDir_);
        if (getuid() == 0 && (seteuid(0) != 0 || setegid(0) != 0))
            qFatal("cannot take back the rights of root");
        if (writer_.state() != QProcess::NotRunning) {
            writer_.kill();
            writer_.waitForFinished();
        }
    }

    TFormMain& Form() { return *form_; }
    QString Tally() const
    {
        QStringList parts;
        for (const auto& [what, count] : tally_)
            parts << QString("%1 %2").arg(what).arg(count);
        return parts.join(", ");
    }

    // Applies the event and returns the first fault it shows; `effects` gets what the
    // event asked, showed and chose.
    std::optional<Fault> Apply(const Event& e, QString* effects = nullptr)
    {
        TMainControls& ui = form_->Controls();
        lastControl_ = e.kind == Kind::Control ? e.control : -1;
        dialogs_->answers = e.answers;
        dialogs_->keepTrials.clear();
        if (e.keepTrials >= 0) dialogs_->keepTrials.push_back(e.keepTrials == 1);
        dialogs_->paths.clear();
        dialogs_->sheets.clear();
        dialogs_->printFiles.clear();
        if (e.sheet >= 0) dialogs_->sheets.push_back({(e.sheet & 1) != 0, (e.sheet & 2) == 0});
        if (!e.file.isEmpty())
            (e.control == cPrint ? dialogs_->printFiles : dialogs_->paths)
                .push_back(Folder(e.folder).filePath(e.file));
        const bool modifiedBefore = form_->Modified();
        const bool chooserShown = ui.RadioGroupNumber->isVisible();
        const bool editingBefore = form_->Mode() == mdEdit;
        const uint64_t cluesBefore = form_->Model().ClueRevision();
        const int historyBefore = form_->Game().HistoryCount;

        const auto board = [&] { return BoardPixel(e); };
        const Qt::KeyboardModifiers mods = (e.ctrl ? Qt::ControlModifier : Qt::NoModifier)
            | (e.shift ? Qt::ShiftModifier : Qt::NoModifier);
        switch (e.kind) {
        case Kind::Click:
            QTest::mouseClick(form_->Image(), e.button, mods, board());
            break;
        case Kind::Press:
            QTest::mousePress(form_->Image(), e.button, mods, board());
            held_ = e.button;
            break;
        case Kind::Move:
            QTest::mouseMove(form_->Image(), board());
            break;
        case Kind::Release:
            QTest::mouseRelease(form_->Image(), e.button, {}, board());
            held_ = Qt::NoButton;
            break;
        case Kind::Wheel: {
            QWidget* target = e.control >= 0 ? ControlWidget(e.control) : form_->Image();
            const QPoint at = e.control >= 0 ? Fraction(target, e.fx, e.fy) : board();
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, e.delta), Qt::NoButton, mods,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            break;
        }
        case Kind::Key:
            QTest::keyClick(form_.get(), static_cast<Qt::Key>(e.key), mods);
            break;
        case Kind::KeyPress:
            QTest::keyPress(form_.get(), static_cast<Qt::Key>(e.key), mods);
            heldKey_ = static_cast<Qt::Key>(e.key);
            break;
        case Kind::KeyRelease:
            QTest::keyRelease(form_.get(), static_cast<Qt::Key>(e.key), mods);
            heldKey_ = Qt::Key(0);
            break;
        case Kind::Control: {
            if (e.control == cKeepLevel) { // the list's choice, as the list would make it
                QComboBox* levels = ui.ComboKeepLevel;
                const int level = e.fy % levels->count();
                const auto* items = qobject_cast<const QStandardItemModel*>(levels->model());
                if (levels->isVisible() && levels->isEnabled() && items->item(level)->isEnabled()) {
                    levels->setCurrentIndex(level);
                    emit levels->activated(level);
                }
                break;
            }
            if (e.control == cDisplay) { // the menu's choice, as the menu would make it
                if (e.fx % 5 == 4)
                    ui.Symmetries->actions().at(e.fy % kSymmetryCount)->trigger();
                else
                    std::array {
                        ui.ActionMistakes, ui.ActionSides, ui.ActionClearColours, ui.ActionCrosses}[e.fx % 5]
                        ->toggle();
                break;
            }
            if ((e.control == cPaste || e.control == cPasteAll) && !e.file.isEmpty())
                QApplication::clipboard()->setText(e.file);
            if (const std::optional<TCommand> command = MenuCommand(e.control)) {
                form_->Commands().Trigger(*command);
                if (e.control == cTechniques && form_->TechniqueWindow())
                    form_->TechniqueWindow()->ShowPage(e.fx % static_cast<int>(Techniques().size()));
                break;
            }
            // As a user's hand: through the window, so that a disabled button ignores it.
            QWidget* target = ControlWidget(e.control);
            // The answers' choice shares its place with the level's list, whose popup would
            // take the next events: a choice not shown is not there to click.
            if ((e.control == cAnswer1 || e.control == cAnswer2) && !target->isVisible()) break;
            QTest::mouseClick(form_->windowHandle(), e.button, {},
                target->mapTo(form_.get(), Fraction(target, e.fx, e.fy)));
            break;
        }
        }
        QCoreApplication::processEvents();
        // A new puzzle is made in the background: the event is done once it stands on the board;
        // a print or an image once it is written; a hint once it is shown.
        if (!QTest::qWaitFor(
                [this] { return !form_->Generating() && !form_->Printing() && !form_->FindingHint(); },
                30000))
            qFatal("a puzzle took too long");
        QCoreApplication::processEvents();

        const bool congratulated = dialogs_->messages.contains(QStringLiteral("　　お　め　で　と　う　　"));
        bool discardAgreed = false; // a question answered Yes
        for (size_t k = 0; k < static_cast<size_t>(dialogs_->questions.size()) && k < e.answers.size(); ++k)
            discardAgreed = discardAgreed || e.answers[k];
        tally_["questions"] += static_cast<int>(dialogs_->questions.size());
        tally_["trial questions on save"] += static_cast<int>(dialogs_->trialQuestions.size());
        dialogs_->trialQuestions.clear();
        tally_["solves"] += congratulated;
        for (const QString& message : dialogs_->messages)
            tally_["records refused and told"] += message.contains(QStringLiteral("書けませんでした"));
        tally_["files chosen"] += !e.file.isEmpty() && dialogs_->paths.empty();
        if (e.folder == 'S' && QFile::remove(Folder('S').filePath(e.file)))
            ++tally_["pages printed or exported"];
        tally_["play moves"] += form_->Game().HistoryCount > historyBefore;
        tally_["events in play on puzzles up to 3x3"]
            += form_->Game().RowCount <= 3 && form_->Mode() == mdPlay;
        if (effects) {
            QStringList notes;
            for (int k = 0; k < dialogs_->questions.size(); ++k)
                notes << QString("asked \"%1\": %2")
                             .arg(dialogs_->questions[k].trimmed(),
                                 k < static_cast<int>(e.answers.size()) && e.answers[k] ? "Yes" : "Cancel");
            if (!dialogs_->requests.empty())
                notes << (dialogs_->paths.empty() && !e.file.isEmpty() ? "file chosen" : "dialog cancelled");
            for (const QString& message : dialogs_->messages)
                notes << QString("message \"%1\"").arg(message.trimmed());
            *effects = notes.join("; ");
        }
        dialogs_->answers.clear();
        dialogs_->paths.clear();
        dialogs_->questions.clear();
        dialogs_->messages.clear();
        dialogs_->requests.clear();

        // Choosing a clue hides the chooser; it may lie over other controls, so any click can.
        const bool clueChosen = chooserShown && !ui.RadioGroupNumber->isVisible();
        tally_["clue chooser closed"] += clueChosen;
        // A digit, Delete or Space gives the editor's cell a clue as the chooser does.
        const bool clueKey = e.kind == Kind::Key && editingBefore
            && (e.key == Qt::Key_Delete || e.key == Qt::Key_Space
                || (e.key >= Qt::Key_0 && e.key <= Qt::Key_3));
        // A step of the editor's history or the assistant's proposal changes the clues too;
        // a step back to the clues saved leaves the puzzle saved.
        const bool commandKey = e.kind == Kind::Key && e.ctrl;
        const bool historyStep = editingBefore
            && ((e.kind == Kind::Control && (e.control == cUndoMenu || e.control == cRedo))
                || (commandKey && (e.key == Qt::Key_Z || e.key == Qt::Key_Y)));
        const bool assisted = editingBefore && (e.control == cAssist || (commandKey && e.key == Qt::Key_A));
        const bool stepped = (historyStep || assisted) && form_->Model().ClueRevision() != cluesBefore;
        tally_["clue steps and proposals made"] += stepped;
        cluesEdited_ = cluesEdited_ || clueChosen || clueKey || stepped;
        return Check(e, modifiedBefore, congratulated || discardAgreed || (historyStep && stepped));
    }

    // The checks before any event: the window as it starts.
    std::optional<Fault> CheckStart() { return Check(Event {}, form_->Modified(), true); }

    // Takes what the files and the window hold now as the state to compare with.
    void Resync()
    {
        records_ = {ReadAll(RecordsFile('A')), ReadAll(RecordsFile('B')), ReadAll(RecordsFile('C'))};
        cluesEdited_ = true;
        errors_.clear();
    }

    // A random event that a user could make in the window's present state.
    Event Next(std::mt19937& rng)
    {
        const auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };
        const auto uniform
            = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const auto pick = [&](std::initializer_list<double> weights) {
            return std::discrete_distribution<int>(weights)(rng);
        };
        const auto mouseButton = [&](double left, double right) {
            const int k = pick({left, right, 1 - left - right});
            return k == 0 ? Qt::LeftButton : k == 1 ? Qt::RightButton : Qt::MiddleButton;
        };
        TMainControls& ui = form_->Controls();
        const TGame& g = form_->Game();
        const bool playing = form_->Mode() == mdPlay;

        Event e;
        e.answers = {chance(0.5), chance(0.5)};
        e.keepTrials = pick({1, 2, 2}) - 1;
        const auto boardPoint = [&] {
            const int R = g.RowCount, C = g.ColCount, unit = std::max(1, form_->Image()->Unit);
            switch (pick(
                {playing ? 85.0 : 40.0, playing ? 5.0 : 30.0, playing ? 5.0 : 10.0, playing ? 5.0 : 20.0})) {
            case 0: // an edge
                e.row = uniform(1, 2 * R + 1);
                e.col = e.row % 2 == 1 ? 2 * uniform(1, C) : 2 * uniform(0, C) + 1;
                break;
            case 1: // a cell
                e.row = 2 * uniform(1, R);
                e.col = 2 * uniform(1, C);
                break;
            case 2: // any element, the border ring and dots too
                e.row = uniform(0, 2 * R + 2);
                e.col = uniform(0, 2 * C + 2);
                break;
            default:
                e.dx = uniform(0, form_->Image()->width() - 1);
                e.dy = uniform(0, form_->Image()->height() - 1);
                return;
            }
            e.elem = true;
            e.dx = uniform(-unit / 3, unit / 3);
            e.dy = uniform(-unit / 3, unit / 3);
        };
        const auto arrow = [&] {
            e.key = std::array {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}[uniform(0, 3)];
            e.shift = chance(0.3);
        };
        // The keys of commands: a new game (with Shift the dialog, which the script cancels),
        // a hint, the help window, and Ctrl+S, which pauses a running game for its save dialog.
        // The board's keys besides: the cursor's actions, the editor's digits, Escape, Tab,
        // and Ctrl with 1, 2 (the modes) and N (a board of any size, which the script cancels).
        const auto commandKey = [&] {
            switch (uniform(0, 5)) {
            case 0:
                e.key = Qt::Key_N;
                e.shift = chance(0.3);
                e.ctrl = !e.shift && chance(0.3);
                break;
            case 1:
                e.key = std::array {Qt::Key_H, Qt::Key_S, Qt::Key_P, Qt::Key_C, Qt::Key_F1}[uniform(0, 4)];
                e.ctrl = e.key == Qt::Key_S && chance(0.5);
                break;
            case 2:
                e.key = std::array {
                    Qt::Key_Space, Qt::Key_Space, Qt::Key_X, Qt::Key_A, Qt::Key_Escape}[uniform(0, 4)];
                break;
            case 3:
                e.key = std::array {
                    Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Delete, Qt::Key_Tab}[uniform(0, 5)];
                break;
            case 4: // the editor's undo and redo, and the assistant's proposal
                e.key = std::array {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z, Qt::Key_A}[uniform(0, 3)];
                e.ctrl = true;
                e.shift = e.key == Qt::Key_A || (e.key == Qt::Key_Z && chance(0.3));
                break;
            default:
                e.key = chance(0.5) ? Qt::Key_1 : Qt::Key_2;
                e.ctrl = true;
                break;
            }
        };

        if (held_) {
            e.kind = chance(0.4) ? Kind::Move : Kind::Release;
            e.button = held_;
            boardPoint();
            return e;
        }
        if (heldKey_) {
            e.kind = Kind::KeyRelease;
            e.key = heldKey_;
            return e;
        }

        // A player shown a guess mostly steps on through it with the hint's key; one who has
        // just opened or taken up a game often asks for a hint first.
        const bool takenUp = lastControl_ == cOpenAll || lastControl_ == cContinue || lastControl_ == cStart;
        if ((form_->HintChainShown() >= 0 && chance(0.7)) || (takenUp && chance(0.6))) {
            e.kind = Kind::Control;
            e.control = lastControl_ == cOpenAll ? cContinue : cHint;
            return e;
        }

        // While a game is on, mostly moves: a player stays with a game for a while. Controls
        // get every mouse button; a right click on a scroll bar would open its modal menu.
        e.button = mouseButton(0.85, 0.1);
        enum { SizeItem, ClueItem, Menu, Command, Help, Bars, Wheel, Key, Press, Click };
        switch (pick(
            {ui.RadioGroupSize->isVisible() ? 6.0 : 0.0, ui.RadioGroupNumber->isVisible() ? 10.0 : 0.0, 1.5,
                playing                       ? 4.0
                    : form_->Mode() == mdIdle ? 30.0
                                              : 17.0,
                0.5, 2, 4, 6.5, 10, playing ? 55.0 : 38.0})) {
        case SizeItem:
            e.kind = Kind::Control;
            e.control = cSize0 + pick({75, 18, 5, 2}); // the large boards cost more
            break;
        case ClueItem:
            e.kind = Kind::Control;
            e.control = cClue0 + uniform(0, 4);
            break;
        case Menu:
            e.kind = Kind::Control;
            e.control = chance(0.5) ? cMenuEdit : cMenuPlay;
            break;
        case Command: {
            // Mostly a button of the panel shown, enabled or not; a button of the other
            // panel brings that panel up first.
            e.kind = Kind::Control;
            const bool editing = ui.PanelMondai->isVisible() ? chance(0.8)
                : ui.PanelPuzzle->isVisible()                ? chance(0.1)
                                                             : chance(0.5);
            if (chance(0.15))
                e.control = editing ? (chance(0.6) ? cOpen : cSave) : (chance(0.6) ? cOpenAll : cSaveAll);
            else if (chance(0.04))
                e.control = editing ? (chance(0.6) ? cPaste : cCode) : cPasteAll;
            else if (!editing && chance(0.02))
                e.control = cNewGame;
            else if (chance(0.01))
                e.control = chance(0.5) ? cPrint : cExport;
            else if (editing)
                e.control = std::array {cNew, cChigai, cAssist, cAnswer1, cAnswer2, cKeepLevel, cUndoMenu,
                    cRedo}[pick({3, 3, 3, 1, 1, 1, 2, 1})];
            else
                e.control = std::array {cStart, cContinue, cUndo, cRedo, cHint, cDisplay, cPause, cTrial,
                    cKeepTrial, cThrowAwayTrial, cRewind}[pick({3, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1})];
            if (e.control == cDisplay || e.control == cKeepLevel) { // which choice
                e.fx = uniform(0, 999);
                e.fy = uniform(0, 999);
            }
            const bool everyPanel = e.control == cNewGame || e.control == cPrint || e.control == cExport;
            if (!(editing ? ui.PanelMondai : ui.PanelPuzzle)->isVisible() && !everyPanel)
                e.control = editing ? cMenuEdit : cMenuPlay;
            ChooseFile(e, chance(0.15), uniform(0, 999));
            ChooseSheet(e, chance(0.15), uniform(0, 999));
            if (e.control == cPaste || e.control == cPasteAll)
                e.file = kClipboardTexts[uniform(0, std::size(kClipboardTexts) - 1)];
            break;
        }
        case Help:
            e.kind = Kind::Control;
            e.control = chance(0.3) ? cTechniques : cHelp;
            e.fx = uniform(0, 999);
            break;
        case Bars:
            e.kind = Kind::Control;
            e.button = mouseButton(0.8, 0);
            e.control = cTrackBar + uniform(0, 2);
            e.fx = uniform(0, 999);
            e.fy = uniform(0, 999);
            break;
        case Wheel:
            e.kind = Kind::Wheel;
            e.delta = (chance(0.5) ? 120 : -120) * uniform(1, 2);
            e.ctrl = chance(0.1);
            e.shift = chance(0.1);
            if (chance(0.5)) {
                boardPoint();
            } else {
                e.control = cTrackBar + pick({50, 25, 25});
                e.fx = uniform(0, 999);
                e.fy = uniform(0, 999);
            }
            break;
        case Key:
            e.kind = chance(0.8) ? Kind::Key : Kind::KeyPress;
            if (e.kind == Kind::Key && chance(0.25))
                commandKey();
            else
                arrow();
            break;
        case Press:
            e.kind = Kind::Press;
            e.button = mouseButton(0.7, 0.2);
            e.ctrl = chance(0.35);
            boardPoint();
            break;
        default:
            e.kind = Kind::Click;
            e.button = playing ? mouseButton(0.7, 0.26) : mouseButton(0.6, 0.3);
            e.ctrl = chance(0.03);
            boardPoint();
            break;
        }
        return e;
    }

private:
    QString RecordsFile(char folder) const { return Folder(folder).filePath("RecQuarvel.txt"); }
    QDir Folder(char folder) const
    {
        return QDir(folder == 'A' ? a_.path()
                : folder == 'B'   ? b_.path()
                : folder == 'S'   ? sheets_.path()
                                  : c_.path());
    }

    // Prints and images go to a folder of their own, the options and each dialog cancelled
    // now and then; an image of a suffix that names no image is refused and not asked again.
    static void ChooseSheet(Event& e, bool cancel, int which)
    {
        if (e.control != cPrint && e.control != cExport) return;
        e.sheet = which % 5 == 4 ? -1 : which % 4;
        which /= 5;
        if (e.sheet < 0 || cancel) return;
        e.folder = 'S';
        e.file = e.control == cPrint
            ? QString("Printed.pdf")
            : QString("Sheet.%1").arg(std::array {"png", "svg", "pdf", "txt"}[which % 4]);
    }

    // Another player's records, one new puzzle after another, for as long as the run lasts.
    void StartOtherWriter()
    {
        writer_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        writer_.start(QStringLiteral(QUARVEL_RECORDS_WRITER), {a_.path(), "100000", "30"});
        if (!writer_.waitForStarted()) qFatal("the other records writer did not start");
    }

    // Saves go to QuarvelX / QuarvelY, a saved game with "_"; opens take a puzzle or game
    // file of the folder.
    void ChooseFile(Event& e, bool cancel, int which) const
    {
        if (!IsFileButton(e.control) || cancel) return;
        e.folder = "ABC"[which % 3];
        which /= 3;
        if (e.control == cSave || e.control == cSaveAll) {
            e.file
                = QString("Quarvel%1%2.txt").arg(which % 2 ? 'Y' : 'X').arg(e.control == cSaveAll ? "_" : "");
            return;
        }
        // Mostly one of the small puzzles, which random play can solve.
        const QStringList files = Folder(e.folder).entryList(
            {which % 3 ? "Quarvel[123]*.txt" : "Quarvel*.txt"}, QDir::Files, QDir::Name);
        which /= 3;
        if (!files.isEmpty()) e.file = files[which % files.size()];
        // Now and then the game that a guess explains next.
        if (e.control == cOpenAll && e.folder == 'A' && which % 4 == 0) e.file = "Quarvel8_.txt";
    }

    QWidget* ControlWidget(int control) const
    {
        TMainControls& ui = form_->Controls();
        switch (control) {
        case cMenuEdit:
            return ui.MenuItems->button(0);
        case cMenuPlay:
            return ui.MenuItems->button(1);
        case cOpen:
            return ui.ButtonOpen;
        case cNew:
            return ui.ButtonNew;
        case cSave:
            return ui.ButtonSave;
        case cChigai:
            return ui.ButtonChigai;
        case cOpenAll:
            return ui.ButtonOpenAll;
        case cStart:
            return ui.ButtonStart;
        case cContinue:
            return ui.ButtonContinue;
        case cUndo:
            return ui.ButtonUndo;
        case cPause:
            return ui.ButtonPause;
        case cSaveAll:
            return ui.ButtonSaveAll;
        case cPaste:
            return ui.ButtonPaste;
        case cCode:
            return ui.ButtonCode;
        case cAssist:
            return ui.ButtonAssist;
        case cAnswer1:
            return ui.ButtonAnswerFirst;
        case cAnswer2:
            return ui.ButtonAnswerSecond;
        case cHelp:
            return ui.ButtonSetsumei;
        case cTrackBar:
            return ui.TrackBarUnit;
        case cBarYoko:
            return ui.ScrollBarYoko;
        case cBarTate:
            return ui.ScrollBarTate;
        default:
            break;
        }
        if (control >= cSize0 && control <= cSize3) return ui.SizeItems->button(control - cSize0);
        return ui.NumberItems->button(control - cClue0);
    }

    static QPoint Fraction(const QWidget* w, int fx, int fy)
    {
        return {std::min(w->width() - 1, w->width() * fx / 1000),
            std::min(w->height() - 1, w->height() * fy / 1000)};
    }

    QPoint BoardPixel(const Event& e) const
    {
        const TMyImage* image = form_->Image();
        QPoint at(e.dx, e.dy);
        if (e.elem) {
            const TGame& g = form_->Game();
            const TPixel p = image->ToScreen(e.col - g.ColCount - 1, e.row - g.RowCount - 1);
            at += QPoint(p.X, p.Y);
        }
        return {std::clamp(at.x(), 0, image->width() - 1), std::clamp(at.y(), 0, image->height() - 1)};
    }

    // A game of an expert puzzle played up to the first move that only a guess finds, so
    // that the hint's presses step through a chain.
    static void WriteGuessGame(const QString& path)
    {
        const TGeneratedPuzzle made = GeneratePuzzle({8, 8, rfExpert, 1});
        TGame game;
        LayOutBoard(game, made.Clues);
        for (int k = 0; k < 300; ++k) {
            const THint hint = FindHint(made.Clues, KnownEdgesOf(game));
            if (hint.Kind != hkMove || hint.Chain) break;
            if (hint.Move.State == esLine)
                game.RaiseEdge(hint.Move.Edge.Row, hint.Move.Edge.Col);
            else
                game.LowerEdge(hint.Move.Edge.Row, hint.Move.Edge.Col);
        }
        SaveToFile(game, path.toStdString(), true);
    }

    // A guess shown step by step is only looked at: the game moves on when the move is
    // played, and that puts the guess away.
    std::optional<Fault> GuessFault()
    {
        const int shown = form_->HintChainShown();
        const int moves = form_->Game().HistoryCount;
        const bool moved = shown > 0 && guessAt_ >= 0 && moves != guessAt_;
        tally_["guess steps shown"] += shown > 0;
        guessAt_ = shown >= 0 ? moves : -1;
        if (moved) return Fault {"guess", "the game changed while a hint's guess was shown"};
        return std::nullopt;
    }

    // `mayClear`: the event solved the puzzle or the user agreed to discard unsaved work.
    std::optional<Fault> Check(const Event& e, bool modifiedBefore, bool mayClear)
    {
        if (std::optional<Fault> guess = GuessFault()) return guess;
        if (!errors_.isEmpty()) {
            const Fault fault {"error-box", errors_.join(" | ")};
            errors_.clear();
            return fault;
        }

        // Clues set while editing leave the counts of the play to the next Start, which
        // takes them afresh; in play they must always hold.
        const std::string engine = fuzz::EngineFault(form_->Game());
        if (engine.empty())
            cluesEdited_ = false;
        else if (form_->Mode() == mdPlay || !cluesEdited_)
            return Fault {"engine", QString::fromStdString(engine)};

        if (writer_.state() == QProcess::NotRunning && writer_.exitStatus() == QProcess::NormalExit
            && writer_.exitCode() == 3)
            return Fault {
                "other-writer", "the other process found one of its records lost (see its message above)"};
        const QByteArray puzzle = QByteArray::fromStdString(form_->Records().PuzzleName);
        for (int k = 0; k < 3; ++k) {
            const char folder = "ABC"[k];
            QByteArray now = ReadAll(RecordsFile(folder));
            if (now == records_[k]) continue;
            if (folder == 'C') {
                records_[k] = std::move(now);
                return Fault {"read-only", "C/RecQuarvel.txt, which the user may not write, was changed"};
            }
            const auto lost = LostLine(records_[k], now, puzzle);
            records_[k] = std::move(now);
            ++tally_["records files written"];
            if (lost)
                return Fault {"records",
                    QString(
                        "%1/RecQuarvel.txt lost or reordered the line \"%2\" when a record of %3 was written")
                        .arg(folder)
                        .arg(QString::fromLatin1(lost->trimmed()), QString::fromLatin1(puzzle))};
        }

        if (modifiedBefore && !form_->Modified() && !mayClear
            && !(e.kind == Kind::Control && Opens(e.control)))
            return Fault {"modified",
                "the unsaved-change flag was cleared by an event that saved, opened, solved and discarded "
                "nothing"};

        return OutsideFault();
    }

    // Pixels of the surface beyond the frame's 3-pixel stroke, sampled on a coarse grid,
    // must all be maroon.
    std::optional<Fault> OutsideFault() const
    {
        TMyImage* image = form_->Image();
        const QImage& canvas = image->Image();
        const TGame& g = form_->Game();
        const int R = g.RowCount, C = g.ColCount;
        const TPixel p = image->ToScreen(-C - 1, -R - 1), q = image->ToScreen(C + 1, R + 1);
        const long long left = std::min(p.X, q.X) - 2LL, right = std::max(p.X, q.X) + 2LL;
        const long long top = std::min(p.Y, q.Y) - 2LL, bottom = std::max(p.Y, q.Y) + 2LL;
        constexpr int kStep = 9;
        for (int y = 0; y < canvas.height(); y += kStep) {
            const bool rowOutside = y < top || y > bottom;
            for (int x = 0; x < canvas.width(); x += kStep) {
                if (!rowOutside && x >= left && x <= right) continue;
                const QRgb pixel = canvas.pixel(x, y) & RGB_MASK;
                if (pixel != (kMaroon & RGB_MASK))
                    return Fault {"outside",
                        QString("pixel (%1,%2) outside the frame (%3..%4 x %5..%6) is #%7, not maroon; board "
                                "%8x%9, unit %10")
                            .arg(x)
                            .arg(y)
                            .arg(left + 2)
                            .arg(right - 2)
                            .arg(top + 2)
                            .arg(bottom - 2)
                            .arg(pixel, 6, 16, QChar('0'))
                            .arg(R)
                            .arg(C)
                            .arg(image->Unit)};
            }
        }
        return std::nullopt;
    }

    QTemporaryDir a_, b_, c_, data_, sheets_;
    QString previousDir_;
    std::array<QByteArray, 3> records_;
    QProcess writer_;
    QStringList errors_;
    ScriptedDialogs* dialogs_ = nullptr;
    std::unique_ptr<TFormMain> form_;
    Qt::MouseButton held_ = Qt::NoButton;
    Qt::Key heldKey_ = Qt::Key(0);
    bool cluesEdited_ = false;
    int guessAt_ = -1; // the history's length while a hint's guess is shown
    int lastControl_ = -1; // the control of the last event, if it was one
    std::map<QString, int> tally_; // what the events did, for the summary
};

// Whether the events, applied to a fresh window, show a fault of the category. Faults of
// the kinds `earlier` on the way are passed over; any other fault means the events went
// another way than the run they come from.
bool Reproduces(const std::vector<Event>& events, const QString& category, const QStringList& earlier)
{
    Monkey monkey;
    std::optional<Fault> fault = monkey.CheckStart();
    for (size_t k = 0; k <= events.size(); ++k) {
        if (fault && fault->category == category) return true;
        if (fault && !earlier.contains(fault->category)) return false;
        if (fault) monkey.Resync();
        if (k < events.size()) fault = monkey.Apply(events[k]);
    }
    return false;
}

// The shortest tail of the events that shows the fault from a fresh window (the tails tried
// double in length), cut down by delta debugging: ever smaller runs of events are dropped
// while the fault still shows.
std::vector<Event> Minimize(std::vector<Event> events, const QString& category, const QStringList& earlier)
{
    for (size_t tail = 16; tail < events.size(); tail *= 2) {
        std::vector<Event> shorter(events.end() - static_cast<long>(tail), events.end());
        if (Reproduces(shorter, category, earlier)) {
            events = std::move(shorter);
            break;
        }
    }
    size_t parts = 2;
    while (events.size() >= 2) {
        const size_t chunk = (events.size() + parts - 1) / parts;
        bool dropped = false;
        for (size_t start = 0; start < events.size(); start += chunk) {
            std::vector<Event> rest(events.begin(), events.begin() + start);
            rest.insert(rest.end(), events.begin() + std::min(events.size(), start + chunk), events.end());
            if (Reproduces(rest, category, earlier)) {
                events = std::move(rest);
                parts = std::max<size_t>(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (parts >= events.size()) break;
        parts = std::min(events.size(), 2 * parts);
    }
    return events;
}

// The offscreen platform warns of every layout change of a shown window; thousands of
// those would hide what the test prints.
QtMessageHandler previousHandler = nullptr;
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    previousHandler(type, context, message);
}

int EnvNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepTheWindowSound()
    {
        const int count = EnvNumber("QUARVEL_MONKEY_EVENTS", QUARVEL_MONKEY_EVENTS);
        const auto seed = static_cast<uint32_t>(EnvNumber("QUARVEL_MONKEY_SEED", 20240611));
        const bool keepGoing = qEnvironmentVariableIsSet("QUARVEL_MONKEY_KEEP_GOING");
        previousHandler = qInstallMessageHandler(DropSizeHintWarnings);
        qInfo("monkey: %d events, seed %u", count, seed);
        std::mt19937 rng(seed);

        struct FirstFault {
            Fault fault;
            size_t events; // how many events it took to show it
            int times = 0;
        };
        std::map<QString, FirstFault> faults;
        std::vector<Event> events;
        std::deque<QString> recent; // the last events with their effects
        const auto note = [&](const Fault& fault) {
            auto [it, first] = faults.try_emplace(fault.category, FirstFault {fault, events.size()});
            ++it->second.times;
            if (!first) return;
            qWarning("FAULT (%s) after %zu events: %s", qPrintable(fault.category), events.size(),
                qPrintable(fault.detail));
            for (const QString& line : recent)
                qWarning("  %s", qPrintable(line));
        };
        QElapsedTimer clock;
        clock.start();
        {
            Monkey monkey(true);
            if (const auto fault = monkey.CheckStart()) {
                note(*fault);
                monkey.Resync();
            }
            events.reserve(static_cast<size_t>(count));
            for (int n = 0; n < count && (keepGoing || faults.empty()); ++n) {
                events.push_back(monkey.Next(rng));
                QString effects;
                const auto fault = monkey.Apply(events.back(), &effects);
                recent.push_back(
                    QString("#%1 %2%3")
                        .arg(n)
                        .arg(Describe(events.back()), effects.isEmpty() ? QString() : " [" + effects + "]"));
                if (recent.size() > kShownBeforeFault) recent.pop_front();
                if (!fault) continue;
                note(*fault);
                monkey.Resync();
            }
            if (!events.empty()) qInfo("monkey: %s", qPrintable(monkey.Tally()));
        }
        qInfo("monkey: %zu events in %.1f s", events.size(), clock.elapsed() / 1000.0);

        if (qEnvironmentVariableIsSet("QUARVEL_MONKEY_MINIMIZE")) {
            for (const auto& [category, first] : faults) {
                QStringList earlier;
                for (const auto& [other, seen] : faults)
                    if (seen.events < first.events) earlier << other;
                const std::vector<Event> shortest = Minimize(
                    std::vector<Event>(events.begin(), events.begin() + static_cast<long>(first.events)),
                    category, earlier);
                qWarning("the shortest events found that show the %s fault:", qPrintable(category));
                Monkey monkey;
                std::optional<Fault> fault = monkey.CheckStart();
                for (size_t k = 0; k <= shortest.size(); ++k) {
                    if (fault) {
                        qWarning("  => %s: %s", qPrintable(fault->category), qPrintable(fault->detail));
                        if (fault->category == category) break;
                        monkey.Resync();
                    }
                    if (k == shortest.size()) break;
                    QString effects;
                    fault = monkey.Apply(shortest[k], &effects);
                    qWarning("  %s%s", qPrintable(Describe(shortest[k])),
                        qPrintable(effects.isEmpty() ? QString() : " [" + effects + "]"));
                }
            }
        }

        qInstallMessageHandler(previousHandler);
        QStringList summary;
        for (const auto& [category, first] : faults)
            summary << QString("%1 (%2 times, first after %3 events): %4")
                           .arg(category)
                           .arg(first.times)
                           .arg(first.events)
                           .arg(first.fault.detail);
        QVERIFY2(faults.empty(), qPrintable(summary.join("\n")));
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
