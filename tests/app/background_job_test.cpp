// The background job: what reaches the window's thread, and what never does. A run's end
// is watched through a token its work holds: the job destroys the work on the worker after
// the outcome is posted, so once the token has gone, whatever the run sent is in the event
// queue, and sendPostedEvents() delivers it.
#include "app/background_job.h"
#include "app/error_text.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <future>
#include <memory>
#include <stdexcept>

using namespace quarvel;

namespace {

struct TToken {
    std::shared_ptr<int> held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
};

// A work that reports and returns `value` once `go` is ready, taking no notice of stops.
TBackgroundJob::TWork WaitingWork(std::shared_future<void> go, int value, TToken& token)
{
    return [go, value, held = std::move(token.held)](std::stop_token, const TProgressReport& report) {
        go.wait();
        report(1, 1);
        return QVariant(value);
    };
}

// Everything the ended runs have sent, delivered.
bool DrainWhenEnded(const std::weak_ptr<int>& watch)
{
    if (!QTest::qWaitFor([&] { return watch.expired(); })) return false;
    QCoreApplication::sendPostedEvents();
    return true;
}

} // namespace

class BackgroundJobTest : public QObject {
    Q_OBJECT

private slots:
    void progressArrivesOnTheWindowThreadAndEndsBeforeTheResult()
    {
        TBackgroundJob job;
        QStringList events;
        bool onWindowThread = true;
        quint64 last = 0;
        bool rising = true;
        connect(&job, &TBackgroundJob::Progress, this, [&](quint64 done, quint64 total) {
            onWindowThread = onWindowThread && QThread::currentThread() == QCoreApplication::instance()->thread();
            rising = rising && done >= last && total == 1000;
            last = done;
            events << QStringLiteral("progress %1").arg(done);
        });
        connect(&job, &TBackgroundJob::Finished, this,
            [&](const QVariant& result) { events << QStringLiteral("result %1").arg(result.toInt()); });
        job.Restart([](std::stop_token, const TProgressReport& report) {
            for (uint64_t k = 1; k <= 1000; ++k)
                report(k, 1000);
            return QVariant(42);
        });
        QVERIFY(job.Running());
        QTRY_VERIFY(!job.Running());
        QVERIFY(onWindowThread);
        QVERIFY(rising);
        QVERIFY(events.size() >= 2);
        QCOMPARE(events.mid(events.size() - 2), (QStringList {"progress 1000", "result 42"}));
    }

    void aCancelStopsALongRunAndNothingOfItArrives()
    {
        TBackgroundJob job;
        QSignalSpy progress(&job, &TBackgroundJob::Progress);
        QSignalSpy finished(&job, &TBackgroundJob::Finished);
        QSignalSpy failed(&job, &TBackgroundJob::Failed);
        TToken token;
        job.Restart([held = std::move(token.held)](std::stop_token stop, const TProgressReport& report) {
            for (uint64_t k = 0; !stop.stop_requested(); ++k)
                report(k, 0);
            throw std::runtime_error("stopped"); // a failure too must not arrive
            return QVariant();
        });
        QTRY_VERIFY(progress.count() > 0); // running, and heard from
        job.Cancel();
        QVERIFY(!job.Running());
        const qsizetype heard = progress.count();
        QVERIFY(DrainWhenEnded(token.watch)); // the run saw the stop and ended
        QCOMPARE(progress.count(), heard);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 0);
    }

    void aRestartDeliversOnlyTheNewestResult_data()
    {
        QTest::addColumn<bool>("olderEndsFirst");
        QTest::newRow("the older run ends first") << true;
        QTest::newRow("the newer run ends first") << false;
    }
    void aRestartDeliversOnlyTheNewestResult()
    {
        QFETCH(bool, olderEndsFirst);
        TBackgroundJob job;
        QSignalSpy finished(&job, &TBackgroundJob::Finished);
        QSignalSpy progress(&job, &TBackgroundJob::Progress);
        std::promise<void> goOlder;
        std::promise<void> goNewer;
        TToken older;
        TToken newer;
        job.Restart(WaitingWork(goOlder.get_future().share(), 1, older));
        job.Restart(WaitingWork(goNewer.get_future().share(), 2, newer));
        (olderEndsFirst ? goOlder : goNewer).set_value();
        QVERIFY(DrainWhenEnded(olderEndsFirst ? older.watch : newer.watch));
        (olderEndsFirst ? goNewer : goOlder).set_value();
        QVERIFY(DrainWhenEnded(older.watch));
        QVERIFY(DrainWhenEnded(newer.watch));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).value<QVariant>().toInt(), 2);
        QCOMPARE(progress.count(), 1);
        QVERIFY(!job.Running());
    }

    void aResultOnItsWayIsDroppedByACancelOrARestart_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("cancel") << false;
        QTest::newRow("restart") << true;
    }
    void aResultOnItsWayIsDroppedByACancelOrARestart()
    {
        QFETCH(bool, restart);
        TBackgroundJob job;
        QSignalSpy finished(&job, &TBackgroundJob::Finished);
        TToken older;
        job.Restart(
            [held = std::move(older.held)](std::stop_token, const TProgressReport&) { return QVariant(1); });
        // Ended and posted, but not delivered: no events are processed while waiting.
        for (int k = 0; k < 10000 && !older.watch.expired(); ++k)
            QThread::msleep(1);
        QVERIFY(older.watch.expired());
        std::promise<void> go;
        go.set_value();
        TToken newer;
        if (restart)
            job.Restart(WaitingWork(go.get_future().share(), 2, newer));
        else
            job.Cancel();
        QVERIFY(DrainWhenEnded(restart ? newer.watch : older.watch));
        QCOMPARE(finished.count(), restart ? 1 : 0);
        if (restart) QCOMPARE(finished.at(0).at(0).value<QVariant>().toInt(), 2);
    }

    void anExceptionOfTheWorkIsAFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a standard exception gives its message")
            << 0 << TErrorText::Of(std::invalid_argument("out of clues"));
        QTest::newRow("out of memory") << 1 << TErrorText::Of(std::bad_alloc());
        QTest::newRow("anything else is a failure without a reason") << 2 << QString();
        QTest::newRow("the program's own error gives its words")
            << 3 << TErrorText::Of(TErrorInfo {.Kind = TErrorKind::UrlCluesMissing});
    }
    void anExceptionOfTheWorkIsAFailure()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        TBackgroundJob job;
        QSignalSpy finished(&job, &TBackgroundJob::Finished);
        QSignalSpy failed(&job, &TBackgroundJob::Failed);
        job.Restart([kind](std::stop_token, const TProgressReport&) -> QVariant {
            if (kind == 0) throw std::invalid_argument("out of clues");
            if (kind == 1) throw std::bad_alloc();
            if (kind == 3)
                throw ConvertError(
                    {.Kind = TErrorKind::UrlCluesMissing}, "Puzzle URL: the clues are missing");
            throw 7;
        });
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), reason);
        if (kind == 0) QVERIFY(reason.contains(QStringLiteral("out of clues")));
        QCOMPARE(finished.count(), 0);
        QVERIFY(!job.Running());
    }

    void destructionStopsTheRunAndWaitsForIt()
    {
        auto job = std::make_unique<TBackgroundJob>();
        std::promise<void> started;
        TToken token;
        job->Restart([&started, held = std::move(token.held)](std::stop_token stop, const TProgressReport&) {
            started.set_value();
            while (!stop.stop_requested())
                QThread::yieldCurrentThread();
            return QVariant(1);
        });
        started.get_future().wait();
        job.reset();
        QVERIFY(token.watch.expired()); // the work is gone with its thread
        QCoreApplication::sendPostedEvents();
    }
};

QTEST_GUILESS_MAIN(BackgroundJobTest)
#include "background_job_test.moc"
