// The error boxes of the Japanese window: every kind worded in Japanese with its data, and
// no English word left beside the paths, names and numbers.
#include "error_samples.h"

#include <cstring>

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Two Latin letters in a row: a word of the English texts, or of the system's.
const QRegularExpression kLatinWord(QStringLiteral("[A-Za-z]{2,}"));
const QRegularExpression kJapanese(
    QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));

} // namespace

class JapaneseErrorsTest : public ErrorWindowFixture {
    Q_OBJECT

    void VerifyJapaneseOnly(const QString& text)
    {
        QVERIFY2(text.contains(kJapanese), qPrintable(text));
        QVERIFY2(!Wording(text).contains(kLatinWord), qPrintable(text));
    }

private slots:
    void initTestCase() { language_ = TLanguage::Japanese; }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void everyKindOfErrorIsWordedInJapanese()
    {
        const std::vector<TErrorInfo> samples = OneErrorOfEachKind();
        QCOMPARE(samples.size(), kErrorKinds);
        for (const TErrorInfo& sample : samples) {
            const QString text = TErrorText::Of(sample);
            for (const QString& datum : DataOf(sample))
                QVERIFY2(Keeps(text, datum), qPrintable(text + " / " + datum));
            VerifyJapaneseOnly(WithoutData(text, DataOf(sample)));
        }
    }

    void theSystemsReasonsInJapanese()
    {
        QCOMPARE(
            TErrorText::SystemReason(ENOENT), QStringLiteral("そのようなファイルやフォルダーはありません"));
        QCOMPARE(TErrorText::SystemReason(EACCES), QStringLiteral("許可がありません"));
        QCOMPARE(TErrorText::SystemReason(ENOSPC), QStringLiteral("ディスクに空きがありません"));
        for (const int error : {EPERM, EROFS, EDQUOT, EISDIR, ENOTDIR, ELOOP, ENAMETOOLONG, EEXIST, EIO,
                 EMFILE, EFBIG, EBUSY, ENOMEM, EINVAL})
            VerifyJapaneseOnly(TErrorText::SystemReason(error));
        // One without words of the window's own: the system's, with its number.
        QVERIFY2(IsTheSystemsOwnReason(TErrorText::SystemReason(ECHILD), ECHILD),
            qPrintable(TErrorText::SystemReason(ECHILD)));
    }

    // The error boxes and messages of a user's mistakes name the file in full, the line and
    // the cause, in Japanese.
    void errorBoxesSpeakJapanese()
    {
        const QStringList texts = MakeErrorBoxes();
        QCOMPARE(texts.size(), 5);
        QCOMPARE(texts[0],
            QStringLiteral("“%1”を読めません：そのようなファイルやフォルダーはありません．")
                .arg(InDir("missing.txt")));
        QCOMPARE(texts[1],
            QStringLiteral("“%1”の 3 行目：盤の 2 行目は 2 文字ですが，問題の幅は 3 です．")
                .arg(InDir("QuarvelBad.txt")));
        QVERIFY2(texts[2].contains(QStringLiteral("1 文字目の数字 4")), qPrintable(texts[2]));
        QVERIFY2(texts[3].startsWith(QStringLiteral("“%1”：").arg(InDir("faulty.txt")))
                && texts[3].contains(QStringLiteral("3 文字目の数字 4")),
            qPrintable(texts[3]));
        QVERIFY2(texts[4].contains(
                     QStringLiteral("“%1”を読めません：フォルダーです．").arg(InDir("RecQuarvel.txt"))),
            qPrintable(texts[4]));
        for (QString text : texts)
            VerifyJapaneseOnly(text.remove(dir_->path()));
    }
};

QTEST_MAIN(JapaneseErrorsTest)
#include "japanese_errors_test.moc"
