// The player's choices outlast the window: each survives a restart, and a settings file
// that is damaged or of another's making starts the window with the defaults.
#include "app/preferences.h"
#include "window_fixture.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>

using namespace quarvel;
using namespace quarvel::test;

class PreferencesTest : public WindowFixture {
    Q_OBJECT

    QString SettingsFile() const { return InDir(QStringLiteral("config/quarvel/quarvel.ini")); }
    // Quits, which writes the window's place, and starts again with `settings` when given.
    void Restart(const std::optional<QByteArray>& settings = std::nullopt)
    {
        QVERIFY(Form().close());
        form_.reset();
        if (settings) {
            QVERIFY(QDir().mkpath(QFileInfo(SettingsFile()).path()));
            WriteAll(SettingsFile(), *settings);
        }
        MakeForm();
    }
    void VerifyDefaults()
    {
        QVERIFY(Form().isMaximized());
        for (const QAction* display :
            {Ui().ActionMistakes, Ui().ActionSides, Ui().ActionClearColours, Ui().ActionCrosses})
            QVERIFY(!display->isChecked());
        QCOMPARE(Ui().TrackBarUnit->value(), Form().Image()->Unit); // the fitted zoom
        Ui().ButtonOpen->show(); // asked for below through the playing panel's twin
        ChooseMode(1);
        QTest::keyClick(&Form(), Qt::Key_N, Qt::ShiftModifier); // cancelled
        QCOMPARE(dialogs_->proposed.back(), TGenerateChoice {});
        Ui().ButtonOpenAll->click(); // cancelled
        QCOMPARE(dialogs_->requests.back().folder, startDir_);
        dialogs_->sheets.push_back({});
        Give(TCommand::Export); // the options as offered, the file dialog cancelled
        QCOMPARE(dialogs_->sheetsProposed.back().second, TSheetChoice {});
        QCOMPARE(dialogs_->requests.back().folder, startDir_);
        QCOMPARE(dialogs_->requests.back().defaultSuffix, QStringLiteral("png"));
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void eachPreferenceSurvivesARestart()
    {
        Form().showNormal();
        const QRect place(QPoint(40, 30), Form().DesignClientSize() + QSize(20, 10));
        Form().setGeometry(place);
        Ui().ActionMistakes->trigger();
        Ui().ActionClearColours->trigger();
        Ui().ActionCrosses->trigger();
        Ui().TrackBarUnit->setValue(27); // as the slider's thumb moves it
        ChooseMode(1);
        dialogs_->generate.push_back({6, 9, rfHard, syMirrorY});
        QTest::keyClick(&Form(), Qt::Key_N, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!Form().Generating(), 20000);
        QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("games")));
        dialogs_->paths.push_back(InDir(QStringLiteral("games/Quarvel6_.txt")));
        Ui().ButtonSaveAll->click();
        QVERIFY(QFile::exists(InDir(QStringLiteral("games/Quarvel6_.txt"))));
        Ui().Languages->actions().at(1)->trigger(); // English, from the next start
        QCOMPARE(dialogs_->messages.size(), 1);
        QCOMPARE(Preferences::Language(), std::optional(TLanguage::English));
        Restart();

        QTRY_COMPARE(Form().geometry(), place);
        QVERIFY(!Form().isMaximized());
        QVERIFY(Ui().ActionMistakes->isChecked() && Ui().ActionClearColours->isChecked());
        QVERIFY(Ui().ActionCrosses->isChecked());
        QVERIFY(!Ui().ActionSides->isChecked());
        const QPoint nearCorner = CellPixel(1, 1) + QPoint(1, 1) * (Form().Image()->Unit / 2 - 3);
        QCOMPARE(
            Form().Image()->PixelColor(nearCorner.x(), nearCorner.y()) & 0xFFFFFF, kClearPalette.Background);
        QCOMPARE(Ui().TrackBarUnit->value(), 27);
        QCOMPARE(Form().Image()->Unit, 27);
        ChooseMode(1);
        QTest::keyClick(&Form(), Qt::Key_N, Qt::ShiftModifier); // the dialog offers the last choice
        QCOMPARE(dialogs_->proposed.back(), (TGenerateChoice {6, 9, rfHard, syMirrorY}));
        Ui().ButtonSaveAll->click(); // cancelled; it opens where the last save went
        QCOMPARE(dialogs_->requests.back().folder, InDir(QStringLiteral("games")));
        Ui().ButtonOpenAll->click(); // nothing opened yet: the folder of the records
        QCOMPARE(dialogs_->requests.back().folder, startDir_);
    }

    void aMaximisedWindowStaysMaximisedWithItsNormalPlace()
    {
        Form().showNormal();
        const QRect place(QPoint(60, 20), Form().DesignClientSize());
        Form().setGeometry(place);
        QTRY_COMPARE(Form().geometry(), place);
        Form().showMaximized();
        QTRY_VERIFY(Form().isMaximized());
        Restart();
        QVERIFY(Form().isMaximized());
        Form().showNormal();
        QTRY_COMPARE(Form().geometry(), place);
    }

    // Garbage, values of the wrong kind or out of range, and a place on no screen.
    void aDamagedOrForeignSettingsFileGivesTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("text");
        static constexpr char kJunk[] = "\x00\xff\xfe[[[\x01=\n\x80\x81";
        QTest::newRow("binary") << QByteArray(kJunk, sizeof kJunk - 1);
        QTest::newRow("wrong kinds") << QByteArray("[view]\nzoom=huge\nmistakes=maybe\nclear-colours=2\n"
                                                   "[window]\nnormal=nowhere\nmaximised=false\nlanguage=fr\n"
                                                   "[generate]\nrows=0\ncols=10\nlevel=9\n"
                                                   "[files]\nopen-folder=relative/path\nexport-folder=x\n"
                                                   "[sheet]\nanswer=1\ncolours=purple\nexport-format=jpg\n");
        QTest::newRow("out of range")
            << QByteArray("[view]\nzoom=400\n[generate]\nrows=126\ncols=5\nlevel=1\n"
                          "[files]\nopen-folder=/no/such/folder\nexport-folder=/no/such/folder\n"
                          "[sheet]\nanswer=true\ncolours=Clear\nexport-format=PNG\n");
        QTest::newRow("another program's") << QByteArray("[General]\ngeometry=@ByteArray(xyz)\ntheme=dark\n");
    }
    void aDamagedOrForeignSettingsFileGivesTheDefaults()
    {
        QFETCH(QByteArray, text);
        Restart(text);
        VerifyDefaults();
        QVERIFY(!Preferences::Language());
    }

    void aPlaceOffEveryScreenFallsBackToTheCentre()
    {
        Restart("[window]\nnormal=@Rect(40000 -30000 900 500)\nmaximised=false\n");
        QVERIFY(!Form().isMaximized());
        QTRY_COMPARE(Form().size(), Form().DesignClientSize());
        // Centred as the frame is known at the first show: some platforms tell it later.
        const QPoint off = Form().frameGeometry().center() - Form().screen()->availableGeometry().center();
        QVERIFY2(off.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
