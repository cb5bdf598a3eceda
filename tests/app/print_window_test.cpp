// Print and Export image from the window: the options and the dialogs in turn, the search
// for the answer in the background, and what reaches the file or the printer; a cancel at
// any step and a puzzle without one answer leave nothing behind. The real options dialog
// and the system's print dialog are filled in and accepted as a user would.
#include "app/error_text.h"
#include "app/help_sections.h"
#include "app/preferences.h"
#include "app/sheet_dialog.h"
#include "board/board_geometry.h"
#include "print/puzzle_sheet.h"
#include "print/sheet_layout.h"
#include "ordinary_user.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTimer>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quarvel;
using namespace quarvel::test;

Q_DECLARE_METATYPE(quarvel::TSheetChoice)

namespace {

// One answer; its loop and its clues are known below.
const QByteArray kPuzzle44 = "   4   4\r\n31..\r\n3.30\r\n.121\r\n.2..\r\n";

constexpr TSheetChoice kAnswerClear {true, true};
constexpr TSheetChoice kBareClear {false, true};
const QString kTwoAnswersWords = QStringLiteral("答えが 2 個以上あります");
constexpr int kPdfDpi = 100;

// A poppler tool's output on `pdf`; empty when the tool is missing.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty()) return {};
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A sheet as pixels, and where a world point of its board lies on them.
struct TSheetPixels {
    QImage Image;
    std::function<QPointF(const TWorldPoint&)> Pixel;
    QRgb At(const TWorldPoint& point) const
    {
        const QPointF p = Pixel(point);
        return Image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }
};

// The file as a picture: a PNG read, an SVG rendered at its size, a PDF's page rendered by
// poppler, each at the place the print library's layout gives the board.
TSheetPixels Rendered(const QString& path, const TSheetPuzzle& puzzle)
{
    const TSheetPicture picture = SheetPicture(puzzle.Clues);
    const TSheetLayout layout = LayOutSheet(picture.Box, puzzle, {});
    const auto onPicture
        = [layout](const TWorldPoint& p) { return layout.Centre + QPointF(p.X, p.Y) * layout.Unit; };
    if (path.endsWith(QLatin1String(".png")))
        return {QImage(path).convertToFormat(QImage::Format_RGB32), onPicture};
    if (path.endsWith(QLatin1String(".svg"))) {
        QImage image(picture.Size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QSvgRenderer(path).render(&painter);
        return {image, onPicture};
    }
    const QPageLayout page = SheetPageLayout(BoardWidthUnits(puzzle.Clues) > BoardHeightUnits(puzzle.Clues));
    const TSheetLayout onPage
        = LayOutSheet(QRectF(QPointF(0, 0), page.paintRectPixels(kPdfResolution).size()), puzzle, {});
    const QPointF margin = page.paintRectPoints().topLeft();
    Poppler(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
            QString::number(kPdfDpi), path, path});
    return {QImage(path + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32),
        [=](const TWorldPoint& p) {
            const QPointF device = onPage.Centre + QPointF(p.X, p.Y) * onPage.Unit;
            return (margin + device * 72.0 / kPdfResolution) * kPdfDpi / 72.0;
        }};
}

// Within a few steps of colour: the renderers smooth edges their own ways.
bool Near(QRgb pixel, TColor colour)
{
    constexpr int kTolerance = 48;
    return std::abs(qRed(pixel) - RedOf(colour)) <= kTolerance
        && std::abs(qGreen(pixel) - GreenOf(colour)) <= kTolerance
        && std::abs(qBlue(pixel) - BlueOf(colour)) <= kTolerance;
}

// Some pixel of the cell's middle, half a unit each way, has the ink.
bool InkAround(const TSheetPixels& sheet, const TWorldPoint& centre, TColor ink)
{
    const QPointF a = sheet.Pixel({centre.X - 0.5, centre.Y - 0.5}),
                  b = sheet.Pixel({centre.X + 0.5, centre.Y + 0.5});
    for (int y = static_cast<int>(a.y()); y <= static_cast<int>(b.y()); ++y)
        for (int x = static_cast<int>(a.x()); x <= static_cast<int>(b.x()); ++x)
            if (Near(sheet.Image.pixel(x, y), ink)) return true;
    return false;
}

int PdfPages(const QString& pdf)
{
    for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

QString PdfText(const QString& pdf)
{
    return Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

// The options and the print dialog as the window shows them; the print dialog's printer
// prints to `pdf`, as the dialog of a machine without printers offers.
struct RealSheetDialogs : ScriptedDialogs {
    QString pdf;
    std::optional<TSheetChoice> AskSheet(
        QWidget* parent, TSheetUse use, const TSheetChoice& proposed) override
    {
        return TQtDialogs().AskSheet(parent, use, proposed);
    }
    bool AskPrinter(QWidget* parent, QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return TQtDialogs().AskPrinter(parent, printer);
    }
};

} // namespace

class PrintWindowTest : public WindowFixture {
    Q_OBJECT

    void Open44()
    {
        WriteAll(InDir("Quarvel44.txt"), kPuzzle44);
        dialogs_->paths.push_back(InDir("Quarvel44.txt"));
        ChooseMode(0);
        Ui().ButtonOpen->click();
        QCOMPARE(QString::fromStdString(Form().Records().PuzzleName), QStringLiteral("Quarvel44"));
    }
    // The file holds the board's puzzle in the palette chosen: its first clue, a 3, in the ink
    // of a met clue with the answer and of an open one without; the answer's first edge a
    // line, or a blank edge of the grid.
    void VerifySheet(const QString& path, const TSheetChoice& choice)
    {
        const TClueGrid clues = CluesOf(Form().Game());
        const std::optional<TSheetPuzzle> puzzle = MakeSheetPuzzle("Quarvel44", clues, true);
        QVERIFY(puzzle && puzzle->Answer);
        TSheetPuzzle drawn = *puzzle;
        if (!choice.WithAnswer) drawn.Answer.reset();
        const TSheetPixels sheet = Rendered(path, drawn);
        QVERIFY(!sheet.Image.isNull());
        const TBoardPalette& palette = choice.ClearColours ? kClearPalette : kPlainPalette;
        const TBoardGeometry geometry(clues.Rows(), clues.Cols());
        QCOMPARE(clues.Clue(1, 1), uint8_t {3});
        QVERIFY(InkAround(
            sheet, geometry.ElemPoint(2, 2), choice.WithAnswer ? palette.ClueMet : palette.ClueOpen));
        // The edges of the open clue's strokes may shade towards the met ink, not the other way.
        if (choice.WithAnswer) QVERIFY(!InkAround(sheet, geometry.ElemPoint(2, 2), palette.ClueOpen));
        const TEdgePos edge = puzzle->Answer->front();
        const QRgb middle = sheet.At(geometry.ElemPoint(edge.Row, edge.Col));
        QVERIFY2(Near(middle, choice.WithAnswer ? palette.Line : palette.Grid),
            qPrintable(QString::number(middle, 16)));
    }
    void Open901()
    {
        WriteAll(InDir("Quarvel901.txt"), kPuzzle901);
        dialogs_->paths.push_back(InDir("Quarvel901.txt"));
        ChooseMode(0);
        Ui().ButtonOpen->click();
    }
    // Gives the command with the options and the file or printer given, and waits for its work.
    void Export(const TSheetChoice& choice, const QString& path)
    {
        dialogs_->sheets.push_back(choice);
        dialogs_->paths.push_back(path);
        Give(TCommand::Export);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Printing(), 20000);
    }
    void Print(const TSheetChoice& choice, const QString& pdf)
    {
        dialogs_->sheets.push_back(choice);
        dialogs_->printFiles.push_back(pdf);
        Give(TCommand::Print);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Printing(), 20000);
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Both commands in either panel, by their keys and in the Game menu; during a game they
    // pause it first, as its save does.
    void printAndExportAreOfferedInEitherPanel()
    {
        for (const int panel : {0, 1}) {
            ChooseMode(panel);
            emit Ui().MenuGame->aboutToShow();
            for (const TCommand command : {TCommand::Print, TCommand::Export}) {
                QVERIFY(Form().Commands().Available(command));
                QVERIFY(Ui().MenuGame->actions().contains(Form().Commands().Action(command)));
            }
        }
        QTest::keyClick(&Form(), Qt::Key_P, Qt::ControlModifier); // the options cancelled
        QTest::keyClick(&Form(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(dialogs_->sheetsProposed.size(), size_t {2});
        QCOMPARE(dialogs_->sheetsProposed[0].first, TSheetUse::Print);
        QCOMPARE(dialogs_->sheetsProposed[1].first, TSheetUse::Export);
        QCOMPARE(dialogs_->sheetsProposed[1].second, kBareClear); // the clear colours, for paper
        const QString keys = THelpSections::Sections(Form().Commands())[2].Html;
        for (const TCommand command : {TCommand::Print, TCommand::Export})
            QVERIFY(keys.contains(TCommandActions::Description(command).toHtmlEscaped()));
        QVERIFY(keys.contains(QStringLiteral("Ctrl+P")) && keys.contains(QStringLiteral("Ctrl+E")));

        StartPlay901();
        Click(Qt::LeftButton, ElemPixel(1, 2));
        const size_t asked = dialogs_->requests.size();
        QTest::keyClick(&Form(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(Form().Mode(), mdIdle);
        QVERIFY(Enabled(TCommand::Continue));
        QCOMPARE(dialogs_->requests.size(), asked); // the options cancelled, no file asked for
    }

    void exportWritesEachFormatWithAndWithoutTheAnswer_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<TSheetChoice>("choice");
        QTest::newRow("png") << "png" << kBareClear;
        QTest::newRow("png with answer") << "png" << kAnswerClear;
        QTest::newRow("png with answer, board's colours") << "png" << TSheetChoice {true, false};
        QTest::newRow("svg") << "svg" << kBareClear;
        QTest::newRow("svg with answer, board's colours") << "svg" << TSheetChoice {true, false};
        QTest::newRow("pdf") << "pdf" << kBareClear;
        QTest::newRow("pdf with answer") << "pdf" << kAnswerClear;
    }
    void exportWritesEachFormatWithAndWithoutTheAnswer()
    {
        QFETCH(QString, suffix);
        QFETCH(TSheetChoice, choice);
        Open44();
        const QString path = InDir(QStringLiteral("Sheet.") + suffix);
        Export(choice, path);
        QCOMPARE(dialogs_->messages, QStringList());
        QVERIFY(QFile::exists(path));
        VerifySheet(path, choice);
        if (suffix == QLatin1String("pdf")) QCOMPARE(PdfPages(path), 1);
        QVERIFY(Ui().LabelStatus->isVisible());
        QVERIFY(Ui().LabelStatus->text().contains(path));
    }

    // The answer is asked for, and the puzzle has two: it says so, and nothing is written or
    // printed. Without the answer the same puzzle goes out.
    void aPuzzleOfTwoAnswersSaysSoAndWritesNothing()
    {
        Open901();
        Export(kAnswerClear, InDir("Two.png"));
        Print(kAnswerClear, InDir("Two.pdf"));
        QCOMPARE(dialogs_->messages.size(), 2);
        for (const QString& message : dialogs_->messages)
            QVERIFY2(message.contains(kTwoAnswersWords), qPrintable(message));
        QCOMPARE(QDir(dir_->path()).entryList({"Two*"}, QDir::Files), QStringList());
        Export(kBareClear, InDir("Two.png"));
        QVERIFY(QFile::exists(InDir("Two.png")));
    }

    // The options, the file, the print dialog and the search each cancelled: nothing written,
    // and nothing asked after the step cancelled.
    void aCancelAtAnyStepWritesNothing()
    {
        Open44();
        const size_t asked = dialogs_->requests.size();
        Give(TCommand::Export); // the options cancelled
        QCOMPARE(dialogs_->requests.size(), asked);
        dialogs_->sheets.push_back(kBareClear);
        Give(TCommand::Export); // the file dialog cancelled
        QCOMPARE(dialogs_->requests.size(), asked + 1);
        QVERIFY(!Form().Printing());
        dialogs_->sheets.push_back(kBareClear);
        Give(TCommand::Print); // the print dialog cancelled
        QVERIFY(!Form().Printing());

        for (const TCommand command : {TCommand::Export, TCommand::Print}) {
            dialogs_->sheets.push_back(kAnswerClear);
            (command == TCommand::Export ? dialogs_->paths : dialogs_->printFiles)
                .push_back(InDir("Stopped.pdf"));
            Give(command);
            QVERIFY(Form().Printing());
            QVERIFY(Form().PrintProgress());
            Form()
                .PrintProgress()
                ->findChild<QPushButton*>()
                ->click(); // its cancel, however far the search got
            QVERIFY(!Form().Printing());
            QTest::qWait(200);
        }
        QCOMPARE(QDir(dir_->path()).entryList({"*.png", "*.svg", "*.pdf"}, QDir::Files), QStringList());
        QCOMPARE(dialogs_->messages, QStringList());
    }

    // A name that ends in no image's suffix is refused and asked again; the name typed is
    // never taken for another kind of file.
    void anImageNeedsTheSuffixOfItsKind()
    {
        Open44();
        const size_t asked = dialogs_->requests.size();
        dialogs_->sheets.push_back(kBareClear);
        dialogs_->paths = {InDir("Sheet.txt"), InDir("Sheet.svg")};
        Give(TCommand::Export);
        QTRY_VERIFY(!Form().Printing());
        QCOMPARE(dialogs_->requests.size(), asked + 2);
        QCOMPARE(dialogs_->messages.size(), 1);
        QVERIFY(dialogs_->messages[0].contains(QStringLiteral("Sheet.txt")));
        QVERIFY(!QFile::exists(InDir("Sheet.txt")));
        QVERIFY(ReadAll(InDir("Sheet.svg")).contains("<svg"));
    }

    // An image that cannot replace the old one names the file and the cause, and the old
    // file stays as it was.
    void aFailedWriteKeepsTheOldFile()
    {
        if (!OrdinaryUser::Possible()) QSKIP("cannot take the rights of an ordinary user");
        Open44();
        QVERIFY(QDir(dir_->path()).mkdir("locked"));
        const QString path = InDir("locked/Old.png");
        WriteAll(path, "old");
        chmod(QFile::encodeName(InDir("locked")).constData(), 0555);
        {
            OrdinaryUser user;
            if (faccessat(AT_FDCWD, QFile::encodeName(InDir("locked")).constData(), W_OK, AT_EACCESS) == 0)
                QSKIP("the folder stays writable here");
            Export(kBareClear, path);
        }
        QCOMPARE(errors_.size(), 1);
        QVERIFY2(errors_[0].contains(path), qPrintable(errors_[0]));
        QVERIFY2(errors_[0].contains(TErrorText::SystemReason(EACCES)), qPrintable(errors_[0]));
        errors_.clear();
        QCOMPARE(ReadAll(path), QByteArray("old"));
        QCOMPARE(QDir(InDir("locked")).entryList(QDir::Files | QDir::Hidden), QStringList {"Old.png"});
    }

    // The options, the folder and the kind of the last image are offered again after a restart.
    void theChoicesTheFolderAndTheKindAreKept()
    {
        Open44();
        QVERIFY(QDir(dir_->path()).mkdir("images"));
        Export({true, false}, InDir("images/Kept.svg"));
        QVERIFY(QFile::exists(InDir("images/Kept.svg")));
        QVERIFY(Form().close());
        form_.reset();
        MakeForm();
        Give(TCommand::Export);
        QCOMPARE(dialogs_->sheetsProposed.back().second, (TSheetChoice {true, false}));
        dialogs_->sheets.push_back(kBareClear);
        Give(TCommand::Export); // the file dialog cancelled
        const FileRequest& request = dialogs_->requests.back();
        QCOMPARE(request.folder, InDir("images"));
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.defaultSuffix, QStringLiteral("svg"));
        QVERIFY(request.fileName.endsWith(QStringLiteral(".svg")));
        QCOMPARE(QtNameFilters(request.filter).size(), 3);
    }

    // Print draws on the printer the dialog set up: a page of the puzzle, titled with its
    // name and level in the window's language, and when asked a page of its answer.
    void printPrintsThePuzzleAndItsAnswerOnPagesOfTheirOwn()
    {
        Open44();
        Print(kBareClear, InDir("Puzzle.pdf"));
        Print(kAnswerClear, InDir("Answer.pdf"));
        QCOMPARE(dialogs_->messages, QStringList());
        QCOMPARE(PdfPages(InDir("Puzzle.pdf")), 1);
        QCOMPARE(PdfPages(InDir("Answer.pdf")), 2);
        const QString text = PdfText(InDir("Answer.pdf"));
        QVERIFY2(text.contains(QStringLiteral("Quarvel44")) && text.contains(QStringLiteral("易しい")),
            qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("解答")), qPrintable(text));
        QVERIFY(!PdfText(InDir("Puzzle.pdf")).contains(QStringLiteral("解答")));
        QVERIFY(Ui().LabelStatus->text().contains(QStringLiteral("Quarvel44")));
    }

    // The answer printed during a game helps it as a hint does; the bare puzzle does not.
    void theAnswerDuringAGameCountsAsAHint()
    {
        Open44();
        ChooseMode(1);
        Ui().ButtonStart->click();
        Export(kBareClear, InDir("Bare.png"));
        QVERIFY(!Form().Model().HintUsed());
        Ui().ButtonContinue->click();
        Print(kAnswerClear, InDir("Answer.pdf"));
        QVERIFY(QFile::exists(InDir("Answer.pdf")));
        QVERIFY(Form().Model().HintUsed());
    }

    // The window's own options dialog and Qt's print dialog, filled in and accepted as a
    // user would: the board's colours without the answer, printed to a PDF of one page. The
    // next print offers the choice made.
    void theRealDialogsPrintAPage()
    {
        form_.reset();
        auto dialogs = std::make_unique<RealSheetDialogs>();
        dialogs->pdf = InDir("Real.pdf");
        dialogs_ = dialogs.get();
        form_ = std::make_unique<TFormMain>(std::move(dialogs));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTRY_VERIFY(form_->Image() != nullptr);
        Open44();

        QStringList seen;
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* sheet = qobject_cast<TSheetDialog*>(modal)) {
                seen << QStringLiteral("options");
                sheet->AnswerBox()->setChecked(false);
                sheet->PlainButton()->setChecked(true);
                sheet->accept();
            } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
                seen << QStringLiteral("print");
                QCOMPARE(print->printer()->outputFileName(), InDir("Real.pdf"));
                print->accept();
            }
        });
        answering.start(20);
        Give(TCommand::Print);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Printing(), 20000);
        answering.stop();
        QCOMPARE(seen, (QStringList {"options", "print"}));
        QCOMPARE(PdfPages(InDir("Real.pdf")), 1);

        bool offered = false;
        QTimer::singleShot(0, this, [&] {
            auto* sheet = qobject_cast<TSheetDialog*>(QApplication::activeModalWidget());
            QVERIFY(sheet);
            offered = !sheet->AnswerBox()->isChecked() && sheet->PlainButton()->isChecked();
            sheet->reject();
        });
        Give(TCommand::Print);
        QVERIFY(offered);
    }
};

QTEST_MAIN(PrintWindowTest)
#include "print_window_test.moc"
