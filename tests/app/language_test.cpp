// The window's language: chosen from the locale variables and the command line, and
// installed for the window's texts, Qt's own and the default locale.
#include "app/command_line.h"
#include "app/dialogs.h"
#include "app/language.h"
#include "app/main_controls.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QTest>

using namespace quarvel;

// Checks how a language is picked from three locale strings and an optional request, how the
// command line is read, and what UseLanguage installs. The first two are tested on values that
// ChooseLanguage and TCommandLine::Read return; the later tests install a language first and then
// look at strings, boxes and dialogs built after it. The installed language is shared by the whole
// process, so the order matters: install, then build, then compare, with Japanese put back
// afterwards.
Q_DECLARE_METATYPE(quarvel::TLanguage)
Q_DECLARE_METATYPE(std::optional<quarvel::TLanguage>)

namespace {
constexpr auto ja = TLanguage::Japanese;
constexpr auto en = TLanguage::English;
} // namespace

// Qt Test runs each private slot as a test, except the reserved names such as cleanup() and those
// ending in _data. A slot with a _data partner runs once for each row of that table, so the two
// must be renamed together.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row as well as every plain test, also when a failed comparison has left the
    // test early, so no test starts in the English of another.
    void cleanup() { UseLanguage(ja); }

    // The rows fix this rule: a request wins; otherwise the first non-empty string of LC_ALL,
    // LC_MESSAGES and LANG decides. Japanese, C, POSIX and nothing at all give Japanese, another
    // language gives English.
    void theSystemOrTheCommandLineChooses_data()
    {
        // Rows are streamed in the order of these columns, and QFETCH finds a column by this name
        // and type.
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<std::optional<TLanguage>>("asked");
        QTest::addColumn<TLanguage>("chosen");
        // A typed empty value: a bare std::nullopt would not have the column's type.
        const std::optional<TLanguage> none;
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "" << none << ja;
        QTest::newRow("Japanese") << ""
                                  << ""
                                  << "ja_JP.UTF-8" << none << ja;
        QTest::newRow("Japanese, EUC") << ""
                                       << ""
                                       << "ja_JP.eucJP" << none << ja;
        QTest::newRow("Japanese, bare") << ""
                                        << ""
                                        << "ja" << none << ja;
        QTest::newRow("C") << ""
                           << ""
                           << "C" << none << ja;
        QTest::newRow("C.UTF-8") << ""
                                 << ""
                                 << "C.UTF-8" << none << ja;
        QTest::newRow("POSIX") << ""
                               << ""
                               << "POSIX" << none << ja;
        QTest::newRow("English") << ""
                                 << ""
                                 << "en_US.UTF-8" << none << en;
        QTest::newRow("German") << ""
                                << ""
                                << "de_DE.UTF-8" << none << en;
        // Shares its first letter with "ja", so a test of that letter alone would fail here.
        QTest::newRow("Javanese is not Japanese") << ""
                                                  << ""
                                                  << "jv_ID" << none << en;
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << "en_GB.UTF-8"
                                               << "ja_JP.UTF-8" << none << en;
        QTest::newRow("LC_ALL over both") << "ja_JP.UTF-8"
                                          << "en_GB.UTF-8"
                                          << "fr_FR.UTF-8" << none << ja;
        // C counts as set, so the search stops at LC_ALL and never reaches the English in LANG.
        QTest::newRow("LC_ALL=C over English") << "C"
                                               << ""
                                               << "en_US.UTF-8" << none << ja;
        // If the empty LC_ALL counted as a choice, the result would be Japanese, as in the first
        // row; French in LANG must still be reached and give English.
        QTest::newRow("empty is unset") << ""
                                        << ""
                                        << "fr_FR.UTF-8" << none << en;
        QTest::newRow("--lang en on Japanese") << "ja_JP.UTF-8"
                                               << ""
                                               << "" << std::optional(en) << en;
        QTest::newRow("--lang ja on English") << ""
                                              << ""
                                              << "en_US.UTF-8" << std::optional(ja) << ja;
    }
    void theSystemOrTheCommandLineChooses()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(std::optional<TLanguage>, asked);
        QFETCH(TLanguage, chosen);
        QCOMPARE(ChooseLanguage({lcAll, lcMessages, lang}, asked), chosen);
    }

    void theCommandLineAsksForALanguageOrHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<TLanguage>>("language");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("error");
        const std::optional<TLanguage> none;
        QTest::newRow("nothing") << QStringList {} << none << false << false;
        QTest::newRow("--lang en") << QStringList {"--lang", "en"} << std::optional(en) << false << false;
        QTest::newRow("--lang=ja") << QStringList {"--lang=ja"} << std::optional(ja) << false << false;
        QTest::newRow("--help") << QStringList {"--help"} << none << true << false;
        // Help does not end the reading: the language after -h is still taken.
        QTest::newRow("-h with --lang")
            << QStringList {"-h", "--lang", "en"} << std::optional(en) << true << false;
        // In each error row the language stays empty, so a refused value is not replaced by a
        // default.
        QTest::newRow("unknown language") << QStringList {"--lang", "fr"} << none << false << true;
        QTest::newRow("language in capitals") << QStringList {"--lang", "EN"} << none << false << true;
        QTest::newRow("no value") << QStringList {"--lang"} << none << false << true;
        QTest::newRow("unknown option") << QStringList {"--colour"} << none << false << true;
    }
    void theCommandLineAsksForALanguageOrHelp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<TLanguage>, language);
        QFETCH(bool, help);
        QFETCH(bool, error);
        // Read expects the program's name first, so the row "nothing" passes a list of one string.
        const TCommandLine line = TCommandLine::Read(QStringList {"quarvel"} + arguments);
        QCOMPARE(line.Language, language);
        QCOMPARE(line.Help, help);
        // Only the presence of an error is compared here, since its wording depends on the
        // installed language.
        QCOMPARE(!line.Error.isEmpty(), error);
    }

    void aRefusedLanguageIsNamedInTheMessage()
    {
        // The message is compared word for word in English, while cleanup() leaves Japanese
        // installed.
        UseLanguage(en);
        QCOMPARE(TCommandLine::Read({"quarvel", "--lang", "fr"}).Error,
            QStringLiteral("--lang takes ja or en, not “fr”"));
        QVERIFY(TCommandLine::HelpText().contains("--lang <ja|en>"));
    }

    // Each language brings the window's texts, Qt's own and a locale that speaks it.
    void eachLanguageInstallsItsTexts_data()
    {
        QTest::addColumn<TLanguage>("language");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QLocale::Language>("locale");
        QTest::newRow("ja") << ja << "開く"
                            << "はい(&Y)"
                            << "キャンセル" << QLocale::Japanese;
        QTest::newRow("en") << en << "Open..."
                            << "&Yes"
                            << "Cancel" << QLocale::English;
    }
    void eachLanguageInstallsItsTexts()
    {
        QFETCH(TLanguage, language);
        QFETCH(QString, open);
        QFETCH(QString, yes);
        QFETCH(QString, cancel);
        QFETCH(QLocale::Language, locale);
        // For the row "en" this installs Japanese and then English, so a text left from the first
        // language would show in the comparisons below.
        UseLanguage(en == language ? ja : en); // replaced, not added to
        UseLanguage(language);
        // The key is itself the Japanese text, so the row "ja" expects it back unchanged and "en"
        // expects "Open...".
        QCOMPARE(TMainControls::tr("開く"), open);
        const auto box = MakeQuestionBox(nullptr, QStringLiteral("?"));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), yes);
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), cancel);
        const auto dialog
            = MakeFileDialog(nullptr, {QStringLiteral("a|*.txt"), 1, QString(), QString(), QString()}, false);
        QCOMPARE(dialog->labelText(QFileDialog::Reject), cancel);
        // A default-constructed QLocale is the default locale, which UseLanguage must have set.
        QCOMPARE(QLocale().language(), locale);
    }

    // The congratulation is a short text; its box must still be wide enough for the title
    // bar to show the program's name whole, in either language.
    void aShortMessageKeepsItsTitleWhole()
    {
        for (const TLanguage language : {ja, en}) {
            UseLanguage(language);
            const auto box = MakeMessageBox(nullptr, QStringLiteral("　　お　め　で　と　う　　"));
            // The title bar is not drawn by the box, so its text is measured in a bold copy of the
            // box's font.
            QFont bold = box->font();
            bold.setBold(true);
            const int title = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
            // The box gets its final width from its layout when shown, so it is measured only
            // after this.
            box->show();
            QVERIFY2(box->width() >= title + 120, qPrintable(box->windowTitle()));
            box->hide();
        }
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
