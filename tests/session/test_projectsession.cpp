// The session owns the series: it alone creates and deletes it, the chain and the shown
// exposure never outlive it, and every change is announced once, with what it changed to.
#include <QSignalSpy>
#include <QTest>

#include <cstdint>

#include "series/exposureseries.h"
#include "session/projectsession.h"

namespace {
// Stand-ins for a chain and an exposure: the session only keeps and hands back the pointers.
CPostProcessing* FakeChain(int i)
{
    return reinterpret_cast<CPostProcessing*>(std::uintptr_t(0x1000 * i));
}
}  // namespace

class TestProjectSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CExposureSeries*>();
        qRegisterMetaType<CPostProcessing*>();
        qRegisterMetaType<CExposure*>();
    }

    void newSeriesReplacesAndAnnounces()
    {
        CProjectSession session;
        QSignalSpy replaced(&session, &CProjectSession::seriesReplaced);
        QVERIFY(!session.Series());

        CExposureSeries& first = session.NewSeries();
        QCOMPARE(session.Series(), &first);
        QCOMPARE(g_pExposureSeries, &first);
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(replaced.takeFirst().at(0).value<CExposureSeries*>(), &first);

        // A second series replaces the first; the announcement names the new one, and the
        // old one is gone by then (the global read view follows the new series).
        session.SetChain(FakeChain(1));
        session.SetShownExposure(reinterpret_cast<CExposure*>(std::uintptr_t(0x2000)), true);
        CExposureSeries* pSeen = nullptr;
        connect(&session, &CProjectSession::seriesReplaced, this,
                [&pSeen](CExposureSeries* pSeries) { pSeen = g_pExposureSeries == pSeries ? pSeries : nullptr; });
        CExposureSeries& second = session.NewSeries();
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(pSeen, &second);
        QCOMPARE(session.Series(), &second);
        QVERIFY(!session.Chain());
        QVERIFY(!session.ShownExposure());
        QVERIFY(!session.ShownExposureColour());
    }

    void closeSeriesOnceWithWhatBelongsToIt()
    {
        CProjectSession session;
        session.NewSeries();
        session.SetChain(FakeChain(2));
        session.SetShownExposure(reinterpret_cast<CExposure*>(std::uintptr_t(0x3000)), false);
        QSignalSpy replaced(&session, &CProjectSession::seriesReplaced);

        session.CloseSeries();
        QCOMPARE(replaced.size(), 1);
        QVERIFY(!replaced.first().at(0).value<CExposureSeries*>());
        QVERIFY(!session.Series());
        QVERIFY(!g_pExposureSeries);
        QVERIFY(!session.Chain());
        QVERIFY(!session.ShownExposure());

        // Nothing open: nothing to close and nothing to announce.
        session.CloseSeries();
        QCOMPARE(replaced.size(), 1);
    }

    void destructorDeletesTheSeries()
    {
        {
            CProjectSession session;
            session.NewSeries();
            QVERIFY(g_pExposureSeries);
        }
        QVERIFY(!g_pExposureSeries);
    }

    // Each setter announces a change once and stays quiet when nothing changes.
    void changesAnnouncedOnce()
    {
        CProjectSession session;
        QSignalSpy chain(&session, &CProjectSession::chainChanged);
        QSignalSpy shown(&session, &CProjectSession::shownExposureChanged);
        QSignalSpy path(&session, &CProjectSession::projectPathChanged);
        QSignalSpy modified(&session, &CProjectSession::modifiedChanged);

        for (int i = 0; i < 2; ++i) {
            session.SetChain(FakeChain(3));
            session.SetShownExposure(reinterpret_cast<CExposure*>(std::uintptr_t(0x4000)), true);
            session.SetProjectPath("/p/a.Brivanto");
            session.MarkModified();
        }
        QCOMPARE(chain.size(), 1);
        QCOMPARE(chain.first().at(0).value<CPostProcessing*>(), FakeChain(3));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(1).toBool(), true);
        QCOMPARE(path.size(), 1);
        QCOMPARE(path.first().at(0).toString(), QStringLiteral("/p/a.Brivanto"));
        QCOMPARE(modified.size(), 1);
        QVERIFY(session.IsModified());

        // The same exposure in the other rendering is a change.
        session.SetShownExposure(reinterpret_cast<CExposure*>(std::uintptr_t(0x4000)), false);
        QCOMPARE(shown.size(), 2);
        session.SetModified(false);
        QCOMPARE(modified.size(), 2);
        QCOMPARE(modified.last().at(0).toBool(), false);
        QVERIFY(!session.IsModified());
    }

    // A phase is announced on every call: the docks follow it again even when it is the same.
    void phaseAnnouncedEveryTime()
    {
        CProjectSession session;
        QSignalSpy phase(&session, &CProjectSession::phaseChanged);
        QCOMPARE(session.Phase(), CProjectSession::eNoPhase);
        session.SetPhase(CProjectSession::ePresetsPhase);
        session.SetPhase(CProjectSession::ePresetsPhase);
        QCOMPARE(phase.size(), 2);
        QCOMPARE(session.Phase(), CProjectSession::ePresetsPhase);
    }
};

QTEST_GUILESS_MAIN(TestProjectSession)
#include "test_projectsession.moc"
