// The exposure panel: boxes for the series' exposures, the add-synthetic box, weight colours
// by hand and around the master, the box actions, the weight presets with the marker they
// hand the main window, and the project key.
#include "panels/hdrexposuredockwidget.h"

#include "services/seriesoptions.h"
#include "kernels/openclmanager.h"
#include "series/exposureseries.h"
#include "session/projectsession.h"
#include "testutil.h"
#include "widgets/hdrexposurelabel.h"
#include "widgets/hdrslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

// A parent with the main window's slots. Its weight slot does what the main window's does:
// the preset combo goes to custom unless the stored weight is the preset marker, the value is
// stored, and the series is fused again.
class ExposureHost : public QMainWindow
{
    Q_OBJECT

public:
    // The weight slot uses this to reset the preset combo, so it must be set before any weight
    // signal arrives.
    HDRExposureDockWidget* m_pPanel = nullptr;
    // When set, each weight change fuses the current global series right away, the same way the
    // main window does.
    bool m_bFuse = false;
    // Each list records its signal's arguments in the order they arrive, so a test can check
    // counts and exact pointers.
    QList<QPair<CExposure*, bool>> m_Activated;
    QList<CExposure*> m_Synthetic, m_Deleted, m_Colour, m_Weightmap;
    // m_StoredBefore holds the exposure's weight just before the slot overwrote it. A -1 there
    // shows the panel had put the preset marker in place before emitting.
    QList<float> m_Weights, m_StoredBefore;

public slots:
    void activateExposure(CExposure* pExposure, bool bActive) { m_Activated.append({pExposure, bActive}); }
    void syntheticExposure(CExposure* pExposure) { m_Synthetic.append(pExposure); }
    void deleteExposure(CExposure* pExposure) { m_Deleted.append(pExposure); }
    void displayExposureColour(CExposure* pExposure) { m_Colour.append(pExposure); }
    void displayExposureWeightmap(CExposure* pExposure) { m_Weightmap.append(pExposure); }
    void globalWeightChanged(CExposure* pExposure, f32 fWeight)
    {
        m_StoredBefore.append(pExposure->m_fGlobalWeight);
        m_Weights.append(fWeight);
        // A previous value of -1 means a preset is writing, so the combo keeps its choice. Any
        // other previous value counts as a change by hand and moves the combo to index 0. For
        // example, choosing preset 1 stores -1 first, so the index stays 1.
        if (pExposure->m_fGlobalWeight != -1.0f)
            m_pPanel->ResetPresetToIndex(0);
        pExposure->m_fGlobalWeight = fWeight;
        // The global series can be null, for example after a batch series was freed, so fusing is
        // skipped then.
        if (m_bFuse && g_pExposureSeries)
            g_pExposureSeries->HDR();
    }
    // Does nothing; it only has to exist so the signal can be connected.
    void synExposureValueChanged(CExposure*, f32) {}
};

// A parent whose weight slots are spelled with float.
class FloatHost : public QMainWindow
{
    Q_OBJECT

public:
    // Records the float-spelled slots' arguments, so the test can check that connecting them to
    // the panel's signals works.
    QList<float> m_Weights, m_Values;

public slots:
    void globalWeightChanged(CExposure*, float fWeight) { m_Weights.append(fWeight); }
    void synExposureValueChanged(CExposure*, float fValue) { m_Values.append(fValue); }
};

namespace
{
// An exposure of w x h whose pictures rise from dark to bright, scaled by gain.
CExposure* MakeExposure(const QString& strName, float fGain, int w = 24, int h = 16)
{
    // The full and preview buffers get the same size and the same values. Each value rises with x,
    // y and channel: at gain 1, pixel (0, 0) channel 0 is 800 and channel 2 is 4800, clamped at
    // 65535. CreateBuffer needs the sizes set first.
    auto* e = new CExposure;
    e->m_iWidth = e->m_iPreviewWidth = w;
    e->m_iHeight = e->m_iPreviewHeight = h;
    e->CreateBuffer();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const double v = (800.0 + 150.0 * x + 900.0 * y + 2000.0 * c) * fGain;
                e->m_pBuffer[(size_t(y) * w + x) * 3 + c] = e->m_pPreviewBuffer[(size_t(y) * w + x) * 3 + c] =
                    (unsigned short)std::min(65535.0, v);
            }
    // Average luminance is 0.1 × gain, capped at 1.0.
    e->m_fAvgLuminance = std::min(1.0f, 0.1f * fGain);
    e->m_strFileName = strName;
    e->m_strFilePath = "/series/" + strName;
    return e;
}

// A series of n exposures in order, master in the middle unless given.
void Fill(CExposureSeries& series, int n, int iMaster = -1)
{
    for (int i = 0; i < n; ++i)
    {
        // Gains are 0.3, 0.55, 0.8, …, so exposures get brighter with their index.
        CExposure* e = MakeExposure(QString("IMG_%1.JPG").arg(i), 0.3f + 0.25f * float(i));
        // The series size is taken only from the first exposure ever added. A second Fill on the
        // same series just appends more exposures.
        if (series.m_Exposures.isEmpty())
        {
            series.m_iWidth = e->m_iWidth;
            series.m_iHeight = e->m_iHeight;
            series.m_iPreviewWidth = e->m_iPreviewWidth;
            series.m_iPreviewHeight = e->m_iPreviewHeight;
        }
        series.m_Exposures.append(e);
    }
    // The default master is n / 2: index 1 for three exposures, index 2 for five. With n == 0 no
    // master is set.
    const int m = iMaster >= 0 ? iMaster : n / 2;
    if (n > 0)
    {
        series.m_Exposures[m]->m_bMaster = true;
        series.m_pMaster = series.m_Exposures[m];
    }
    // The kernel name matches the one the observer in noFusionSeesTheMarker filters on.
    series.m_KernelName = "KQ_calcPixelHDRaverage";
    series.m_pfParameters[3][0] = 0.5f;
}

// Members are destroyed in reverse order, so the panel goes first through its unique_ptr while the
// host and session still exist. The host then has no panel child left to delete.
struct Fixture
{
    CProjectSession session;
    ExposureHost host;
    std::unique_ptr<HDRExposureDockWidget> pPanel;
    Fixture()
    {
        pPanel = std::make_unique<HDRExposureDockWidget>("Belichtungsreihe", &host);
        // The session is set before any series exists, so the panel can read the project's series
        // even when the global series pointer is null.
        pPanel->SetSession(&session);
        host.m_pPanel = pPanel.get();
        HDRExposureDockWidget* p = pPanel.get();
        QObject::connect(p, &HDRExposureDockWidget::activateExposure, &host, &ExposureHost::activateExposure);
        QObject::connect(p, &HDRExposureDockWidget::syntheticExposure, &host, &ExposureHost::syntheticExposure);
        QObject::connect(p, &HDRExposureDockWidget::deleteExposure, &host, &ExposureHost::deleteExposure);
        QObject::connect(p, &HDRExposureDockWidget::displayExposureColour, &host, &ExposureHost::displayExposureColour);
        QObject::connect(p, &HDRExposureDockWidget::displayExposureWeightmap, &host,
                         &ExposureHost::displayExposureWeightmap);
        QObject::connect(p, &HDRExposureDockWidget::globalWeightChanged, &host, &ExposureHost::globalWeightChanged);
        QObject::connect(p, &HDRExposureDockWidget::synExposureValueChanged, &host,
                         &ExposureHost::synExposureValueChanged);
    }
};

// Weight colours of the first n boxes, in box order.
QList<EWeightColor> Colours(const HDRExposureDockWidget& panel, int n)
{
    QList<EWeightColor> colours;
    for (int i = 0; i < n; ++i)
        colours << panel.Box(i)->GetWeightColor();
    return colours;
}
}  // namespace

class TestExposureDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Run once before all test functions; every fixture relies on the library and the
        // installed series options.
        kqtest::InitLibrary(2);
        CProgramSeriesOptions::InstallInstance();
    }

    void construction()
    {
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        // Five presets, starting on index 1 (equal). Index 0 is the custom entry that the host's
        // weight slot falls back to.
        QCOMPARE(panel.m_pWeightPresetComboBox->count(), 5);
        QCOMPARE(panel.m_pWeightPresetComboBox->currentIndex(), 1);
        QCOMPARE(panel.m_pWeightPresetComboBox->itemText(1), QString("HDR WeightPreset equal"));
        // Before any series, every box is disabled, not checkable and uncoloured.
        for (int i = 0; i < HDRExposureDockWidget::BoxCount; ++i)
        {
            HDRExposureGroupBox* pBox = panel.Box(i);
            QVERIFY(!pBox->isCheckable());
            QVERIFY(!pBox->isEnabled());
            QCOMPARE(pBox->GetWeightColor(), eWeightColorNone);
            QCOMPARE(pBox->toolTip(), QString("<qt>tooltip Belichtungsreihenbild an/aus</qt>"));
        }
        HDRExposureGroupBox* pBox = panel.Box(0);
        QCOMPARE(pBox->m_pGlobalWeightSlider->minimum(), 0);
        QCOMPARE(pBox->m_pGlobalWeightSlider->maximum(), 100);
        QCOMPARE(pBox->m_pGlobalWeightSlider->singleStep(), 5);
        QCOMPARE(pBox->m_pExposureValueSlider->minimum(), -100);
        QCOMPARE(pBox->m_pExposureValueSlider->singleStep(), 1);
        QCOMPARE(pBox->m_pDeleteButton->maximumSize(), QSize(18, 18));
        QString sText;
        panel.GetInfoText(sText);
        QCOMPARE(sText, QString("HDRExposureDockWidget"));
    }

    void boxesInUse_data()
    {
        // Each row gives the number of exposures, how many boxes show, and the add-synthetic box's
        // index. The add-synthetic box follows the last exposure for 1 and 16 exposures, but not
        // for 0, 17 or 18.
        QTest::addColumn<int>("exposures");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("synthetic");  // the add-synthetic box, -1 none
        QTest::newRow("0") << 0 << 0 << -1;
        QTest::newRow("1") << 1 << 2 << 1;
        QTest::newRow("16") << 16 << 17 << 16;
        QTest::newRow("17") << 17 << 17 << -1;
        QTest::newRow("18") << 18 << 18 << -1;
    }

    void boxesInUse()
    {
        QFETCH(int, exposures);
        QFETCH(int, boxes);
        QFETCH(int, synthetic);
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        CExposureSeries& series = f.session.NewSeries();
        Fill(series, exposures);
        panel.UpdateDisplay(&series, false);
        QCOMPARE(panel.VisibleBoxCount(), unsigned(boxes));
        for (int i = 0; i < HDRExposureDockWidget::BoxCount; ++i)
        {
            HDRExposureGroupBox* pBox = panel.Box(i);
            // Only the first `boxes` boxes show, and only the add-synthetic box shows its spacer.
            QCOMPARE(!pBox->isHidden(), i < boxes);
            QCOMPARE(!pBox->m_pSpacer->isHidden(), i == synthetic);
            if (i < exposures)
            {
                QCOMPARE(pBox->m_pExposure, series.m_Exposures[i]);
                QCOMPARE(pBox->title(), series.m_Exposures[i]->m_strFileName);
                QVERIFY(pBox->isCheckable() && pBox->isChecked());
                // The master's box shows the master label and hides its delete button and
                // synthetic checkbox; every other exposure box does the reverse.
                const bool bMaster = series.m_Exposures[i]->m_bMaster;
                QCOMPARE(!pBox->m_pMasterLabel->isHidden(), bMaster);
                QCOMPARE(!pBox->m_pDeleteButton->isHidden(), !bMaster);
                QCOMPARE(!pBox->m_pSyntheticCheckBox->isHidden(), !bMaster);
                QVERIFY(!pBox->m_pExposureLabel->pixmap().isNull());
            }
            else if (i == synthetic)
            {
                QVERIFY(!pBox->m_pExposure);
                QCOMPARE(pBox->m_pSyntheticCheckBox->text(), QString("synthetisches Bild hinzufügen"));
                QVERIFY(pBox->m_pExposureLabel->isHidden() && pBox->m_pGlobalWeightSlider->isHidden());
                QVERIFY(!pBox->isCheckable() && pBox->isEnabled());
            }
            else
            {
                QVERIFY(!pBox->m_pExposure);
                QVERIFY(!pBox->isEnabled());
            }
        }
        // The title counts the exposures, for example "Belichtungsreihe mit 3 Bild(ern)" for
        // three.
        QCOMPARE(panel.m_strTitle, exposures == 0 ? QString("Belichtungsreihe")
                                                  : QString("Belichtungsreihe mit %1 Bild(ern)").arg(exposures));
        // Fewer exposures afterwards: the former add-synthetic box becomes a plain box again.
        if (exposures == 1)
        {
            // Fill appends two exposures, so the series now has three. Box 1 becomes an exposure
            // box with its checkbox text back to "Synthetisch", and box 3 becomes the
            // add-synthetic box.
            Fill(series, 2);
            panel.UpdateDisplay(&series, false);
            QVERIFY(panel.Box(1)->m_pSpacer->isHidden());
            QCOMPARE(panel.Box(1)->m_pSyntheticCheckBox->text(), QString("Synthetisch"));
            QVERIFY(!panel.Box(3)->m_pSpacer->isHidden());
        }
        // A null series empties the panel: the title reverts and box 0 is hidden.
        panel.UpdateDisplay(nullptr, false);
        QCOMPARE(panel.m_strTitle, QString("Belichtungsreihe"));
        QVERIFY(panel.Box(0)->isHidden());
    }

    void sliderValuesAndOnlyPixmaps()
    {
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        CExposureSeries& series = f.session.NewSeries();
        Fill(series, 3);
        // Weight 0.25 shows as 25 on the 0..100 weight slider. The test pins exposure value 0.75
        // to a slider value of 50.
        series.m_Exposures[0]->m_fGlobalWeight = 0.25f;
        series.m_Exposures[0]->m_fExposureValue = 0.75f;
        // A synthetic, inactive exposure: its checkbox is checked, its box is unchecked and its
        // delete button is disabled.
        series.m_Exposures[2]->m_bSynthetic = true;
        series.m_Exposures[2]->m_bActive = false;
        panel.UpdateDisplay(&series, false);
        QCOMPARE(panel.Box(0)->m_pGlobalWeightSlider->GetValueInt(), 25);
        QCOMPARE(panel.Box(0)->m_pExposureValueSlider->GetValueInt(), 50);
        QVERIFY(panel.Box(2)->m_pSyntheticCheckBox->isChecked());
        QVERIFY(!panel.Box(2)->isChecked());
        QVERIFY(!panel.Box(2)->m_pDeleteButton->isEnabled());
        // Only pixmaps: the sliders keep what they show.
        series.m_Exposures[0]->m_fGlobalWeight = 0.9f;
        // true refreshes only the pixmaps, so the slider keeps 25 although the weight is now 0.9.
        panel.UpdateDisplay(&series, true);
        QCOMPARE(panel.Box(0)->m_pGlobalWeightSlider->GetValueInt(), 25);
    }

    void boxActions()
    {
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        CExposureSeries& series = f.session.NewSeries();
        Fill(series, 3);
        panel.UpdateDisplay(&series, false);
        HDRExposureGroupBox* pBox = panel.Box(0);
        CExposure* e0 = series.m_Exposures[0];

        // Emitted directly, as an uncheck by the user: the host gets (e0, false) and the box
        // disables its delete button.
        emit pBox->clicked(false);
        QCOMPARE(f.host.m_Activated.size(), 1);
        QCOMPARE(f.host.m_Activated[0], qMakePair(e0, false));
        QVERIFY(!pBox->m_pDeleteButton->isEnabled());

        pBox->m_pSyntheticCheckBox->click();
        // Deactivation disabled the delete button, so it is enabled again by hand to test that it
        // emits.
        pBox->m_pDeleteButton->setEnabled(true);
        pBox->m_pDeleteButton->click();
        QCOMPARE(f.host.m_Synthetic, QList<CExposure*>{e0});
        QCOMPARE(f.host.m_Deleted, QList<CExposure*>{e0});

        // The add-synthetic box reports a null exposure.
        panel.Box(3)->m_pSyntheticCheckBox->click();
        QCOMPARE(f.host.m_Synthetic.last(), nullptr);

        // 70 on the slider becomes weight 0.7. The host finds a stored weight that is not -1 and
        // moves the combo to custom.
        pBox->m_pGlobalWeightSlider->SetValueInt(70);
        emit pBox->m_pGlobalWeightSlider->valueUpdated();
        QCOMPARE(f.host.m_Weights, QList<float>{0.7f});
        QCOMPARE(panel.m_pWeightPresetComboBox->currentIndex(), 0);  // the host's custom mark
    }

    void slotsSpelledWithFloatAreConnected()
    {
        FloatHost host;
        HDRExposureDockWidget panel("Belichtungsreihe", &host);
        QObject::connect(&panel, &HDRExposureDockWidget::globalWeightChanged, &host, &FloatHost::globalWeightChanged);
        QObject::connect(&panel, &HDRExposureDockWidget::synExposureValueChanged, &host,
                         &FloatHost::synExposureValueChanged);
        CExposureSeries series;
        Fill(series, 2);
        panel.UpdateDisplay(&series, false);
        HDRExposureGroupBox* pBox = panel.Box(1);
        // 20 on the weight slider arrives as 0.2; 100 on the exposure-value slider arrives as 1.0.
        pBox->m_pGlobalWeightSlider->SetValueInt(20);
        emit pBox->m_pGlobalWeightSlider->valueUpdated();
        pBox->m_pExposureValueSlider->SetValueInt(100);
        emit pBox->m_pExposureValueSlider->valueUpdated();
        QCOMPARE(host.m_Weights, QList<float>{0.2f});
        QCOMPARE(host.m_Values, QList<float>{1.0f});
    }

    void lastActiveExposureStaysOn()
    {
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        CExposureSeries& series = f.session.NewSeries();
        Fill(series, 2);
        // With exposure 1 inactive, exposure 0 is the only active one. Unchecking it is refused:
        // the panel checks the box again and emits nothing.
        series.m_Exposures[1]->m_bActive = false;
        panel.UpdateDisplay(&series, false);
        HDRExposureGroupBox* pBox = panel.Box(0);
        pBox->setChecked(false);  // as the user's click leaves it
        emit pBox->clicked(false);
        QVERIFY(pBox->isChecked());
        QVERIFY(f.host.m_Activated.isEmpty());
        // With two active exposures it may go.
        series.m_Exposures[1]->m_bActive = true;
        // Once exposure 1 is active again, the same click goes through and reaches the host.
        emit pBox->clicked(false);
        QCOMPARE(f.host.m_Activated.size(), 1);
    }

    // A batch window's series, made and freed on the GUI thread, leaves the current-series
    // pointer null; the panel still reads the project's series.
    void batchSeriesLeavesTheProjectsSeries()
    {
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        CExposureSeries& series = f.session.NewSeries();
        Fill(series, 3, 1);
        series.m_Exposures[2]->m_bActive = false;
        panel.UpdateDisplay(&series, false);
        // Building and freeing a series with this argument leaves g_pExposureSeries null, as the
        // next line checks.
        delete new CExposureSeries(false);
        QVERIFY(!g_pExposureSeries);
        // Master is index 1 and exposure 2 is inactive, so red goes below the master, green to the
        // master and no colour to exposure 2. The panel works here even with the global pointer
        // null.
        panel.AutoSelectWeightColors();
        QCOMPARE(Colours(panel, 3), (QList<EWeightColor>{eWeightColorRed, eWeightColorGreen, eWeightColorNone}));
        series.m_Exposures[1]->m_bActive = false;
        HDRExposureGroupBox* pBox = panel.Box(0);
        // Exposure 1 is now inactive too, so unchecking box 0 is refused just as in
        // lastActiveExposureStaysOn.
        pBox->setChecked(false);
        emit pBox->clicked(false);
        QVERIFY(pBox->isChecked());
        QVERIFY(f.host.m_Activated.isEmpty());
    }

    void thumbnailHighlights()
    {
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        CExposureSeries& series = f.session.NewSeries();
        Fill(series, 3);
        panel.UpdateDisplay(&series, false);
        HDRExposureLabel* pColour0 = panel.Box(0)->m_pExposureLabel;
        HDRExposureLabel* pWeights1 = panel.Box(1)->m_pWeightmapLabel;
        // Clicking box 0's colour thumbnail highlights it and reports exposure 0. Clicking box 1's
        // weight-map thumbnail then moves the highlight, so only one thumbnail across all boxes
        // stays highlighted in this sequence.
        QTest::mouseClick(pColour0, Qt::LeftButton);
        QVERIFY(pColour0->m_bChecked);
        QCOMPARE(f.host.m_Colour, QList<CExposure*>{series.m_Exposures[0]});
        QTest::mouseClick(pWeights1, Qt::LeftButton);
        QVERIFY(!pColour0->m_bChecked);
        QVERIFY(pWeights1->m_bChecked);
        QCOMPARE(f.host.m_Weightmap, QList<CExposure*>{series.m_Exposures[1]});
        // The same thumbnail twice: highlighted, then cleared.
        QTest::mouseClick(pWeights1, Qt::LeftButton);
        QVERIFY(!pWeights1->m_bChecked);
        // An empty box reports nothing.
        panel.Box(10)->labelClicked();
        QCOMPARE(f.host.m_Colour.size(), 1);
    }

    void coloursByHand()
    {
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        CExposureSeries& series = f.session.NewSeries();
        Fill(series, 5);
        panel.UpdateDisplay(&series, false);
        QSignalSpy spy(&panel, &HDRExposureDockWidget::weightColorSelected);
        // Four clicks on boxes 0 to 3 each emit weightColorSelected, giving four signals.
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(panel.Box(i)->m_pWeightColorLabel, Qt::LeftButton);
        QCOMPARE(spy.count(), 4);
        // Red, green, blue; the fourth box takes blue from the box that held it.
        QCOMPARE(Colours(panel, 5), (QList<EWeightColor>{eWeightColorRed, eWeightColorGreen, eWeightColorNone,
                                                          eWeightColorBlue, eWeightColorNone}));
        QCOMPARE(panel.GetExposureByWeightColor(eWeightColorBlue), series.m_Exposures[3]);
        // A coloured label clicked again loses its colour; the freed colour is the next one given.
        QTest::mouseClick(panel.Box(0)->m_pWeightColorLabel, Qt::LeftButton);
        QCOMPARE(panel.Box(0)->GetWeightColor(), eWeightColorNone);
        QVERIFY(!panel.GetExposureByWeightColor(eWeightColorRed));
        // Red was freed by the click on box 0, so box 4 receives red.
        QTest::mouseClick(panel.Box(4)->m_pWeightColorLabel, Qt::LeftButton);
        QCOMPARE(panel.Box(4)->GetWeightColor(), eWeightColorRed);
        panel.ClearAllWeightColors();
        QCOMPARE(Colours(panel, 5), QList<EWeightColor>(5, eWeightColorNone));
        // Emptying a box clears its colour.
        panel.Box(2)->SetWeightColor(eWeightColorGreen);
        panel.UpdateDisplay(nullptr, false);
        QCOMPARE(panel.Box(2)->GetWeightColor(), eWeightColorNone);
    }

    void coloursAroundTheMaster_data()
    {
        // Each row gives the master index, active flags and the colours expected after box 4 was
        // made blue by hand. In the first row, actives 0, 2, 3 and 4 around master 2 give red on
        // 0, green on 2 and blue on 3, and box 4 loses its hand-set blue. In the row with no
        // active exposure above an inactive master, every box ends up uncoloured.
        QTest::addColumn<int>("master");
        QTest::addColumn<QList<bool>>("active");
        QTest::addColumn<QList<EWeightColor>>("colours");
        const EWeightColor R = eWeightColorRed, G = eWeightColorGreen, B = eWeightColorBlue, N = eWeightColorNone;
        QTest::newRow("master 2, 1 off") << 2 << QList<bool>{true, false, true, true, true}
                                         << QList<EWeightColor>{R, N, G, B, N};
        QTest::newRow("master off") << 2 << QList<bool>{true, true, false, true, true}
                                    << QList<EWeightColor>{N, R, N, G, B};
        QTest::newRow("master first") << 0 << QList<bool>{true, true, true, true, true}
                                      << QList<EWeightColor>{G, B, N, N, N};
        QTest::newRow("none active above") << 3 << QList<bool>{true, true, true, false, false}
                                           << QList<EWeightColor>{N, N, N, N, N};
        QTest::newRow("no master") << -1 << QList<bool>{true, true, true, false, false}
                                   << QList<EWeightColor>{N, N, R, N, N};
    }

    void coloursAroundTheMaster()
    {
        QFETCH(int, master);
        QFETCH(QList<bool>, active);
        QFETCH(QList<EWeightColor>, colours);
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        CExposureSeries& series = f.session.NewSeries();
        // Fill needs a valid master index, so the no-master row uses 0 and then clears the master.
        Fill(series, 5, std::max(master, 0));
        if (master < 0)
        {
            series.m_Exposures[0]->m_bMaster = false;
            series.m_pMaster = nullptr;
        }
        for (int i = 0; i < 5; ++i)
            series.m_Exposures[i]->m_bActive = active[i];
        panel.UpdateDisplay(&series, false);
        // Box 4 is pre-coloured so each row shows whether auto-selection keeps, moves or drops a
        // colour set by hand.
        panel.Box(4)->SetWeightColor(eWeightColorBlue);
        panel.AutoSelectWeightColors();
        QCOMPARE(Colours(panel, 5), colours);
    }

    void weightPresetsAndTheMarker()
    {
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        // Without a series the choice is only shown.
        panel.m_pWeightPresetComboBox->setCurrentIndex(2);
        QVERIFY(f.host.m_Weights.isEmpty());
        {
            f.session.NewSeries();  // a series without exposures: nothing either
            panel.m_pWeightPresetComboBox->setCurrentIndex(3);
            QVERIFY(f.host.m_Weights.isEmpty());
        }
        CExposureSeries& series = f.session.NewSeries();
        Fill(series, 3);
        for (CExposure* e : series.m_Exposures)
            e->m_fGlobalWeight = 0.8f;
        panel.UpdateDisplay(&series, false);

        // Equal: every weight 0.5; the main window sees the marker and keeps the preset.
        panel.m_pWeightPresetComboBox->setCurrentIndex(1);
        // The host found -1 stored before the weight arrived, so it kept the preset. All three
        // weights become 0.5 and box 2's slider shows 50.
        QCOMPARE(f.host.m_StoredBefore, QList<float>{-1.0f});
        QCOMPARE(f.host.m_Weights, QList<float>{0.5f});
        QCOMPARE(panel.m_pWeightPresetComboBox->currentIndex(), 1);
        for (CExposure* e : series.m_Exposures)
            QCOMPARE(e->m_fGlobalWeight, 0.5f);
        QCOMPARE(panel.Box(2)->m_pGlobalWeightSlider->GetValueInt(), 50);

        // Custom computes nothing but still re-sends exposure 0's weight and stays custom.
        series.m_Exposures[1]->m_fGlobalWeight = 0.3f;
        panel.m_pWeightPresetComboBox->setCurrentIndex(0);
        // Only one new emission arrives, and exposure 1's 0.3 is left alone.
        QCOMPARE(f.host.m_Weights.size(), 2);
        QCOMPARE(panel.m_pWeightPresetComboBox->currentIndex(), 0);
        QCOMPARE(series.m_Exposures[1]->m_fGlobalWeight, 0.3f);
        QCOMPARE(series.m_Exposures[0]->m_fGlobalWeight, 0.5f);

        // After a preset, a weight slider dragged by hand turns the combo to custom.
        panel.m_pWeightPresetComboBox->setCurrentIndex(2);
        QCOMPARE(panel.m_pWeightPresetComboBox->currentIndex(), 2);
        panel.Box(1)->m_pGlobalWeightSlider->SetValueInt(10);
        emit panel.Box(1)->m_pGlobalWeightSlider->valueUpdated();
        QCOMPARE(panel.m_pWeightPresetComboBox->currentIndex(), 0);
        // Exposure 0's weight is its slider's value, a multiple of 0.01.
        const float w0 = series.m_Exposures[0]->m_fGlobalWeight;
        // Comparing with the slider value holds exactly because the stored weight is the slider's
        // value.
        QCOMPARE(w0, panel.Box(0)->m_pGlobalWeightSlider->GetValueF());
    }

    // The -1 marker never reaches a fusion: with the main window's slot, which fuses at once,
    // and with a parent that has no weight slot at all.
    void noFusionSeesTheMarker()
    {
        std::vector<float> weights;
        // Records parameter [2][0] of every averaging-kernel call. The checks below need each
        // recorded value to be at least 0.25, which a -1 marker would fail.
        OpenCLManager::setObserver([&weights](const OpenCLManager::SKernelCall& call) {
            if (call.name == "KQ_calcPixelHDRaverage")
                weights.push_back(call.params.p[2][0]);
        });
        {
            Fixture f;
            f.host.m_bFuse = true;
            CExposureSeries& series = f.session.NewSeries();
            Fill(series, 3);
            f.pPanel->UpdateDisplay(&series, false);
            // Five preset changes in mixed order. Each weight emission finds -1 stored, so the
            // host keeps the preset and, with m_bFuse set, fuses at once.
            for (int preset : {2, 1, 4, 0, 3})
                f.pPanel->m_pWeightPresetComboBox->setCurrentIndex(preset);
            QCOMPARE(f.host.m_StoredBefore.size(), 5);
            QVERIFY(std::all_of(f.host.m_StoredBefore.begin(), f.host.m_StoredBefore.end(),
                                [](float w) { return w == -1.0f; }));
        }
        QVERIFY(!weights.empty());
        QVERIFY(std::all_of(weights.begin(), weights.end(), [](float w) { return w >= 0.25f; }));
        weights.clear();
        {
            QMainWindow bare;  // no weight slot: the panel restores the weight itself
            HDRExposureDockWidget panel("Belichtungsreihe", &bare);
            CProjectSession session;
            panel.SetSession(&session);
            CExposureSeries& series = session.NewSeries();
            Fill(series, 3);
            panel.UpdateDisplay(&series, false);
            // With no slot to receive the weight, the panel restores it itself: every weight is
            // non-negative, exposure 0 matches its slider, and fusing succeeds.
            panel.m_pWeightPresetComboBox->setCurrentIndex(2);
            for (CExposure* e : series.m_Exposures)
                QVERIFY(e->m_fGlobalWeight >= 0.0f);
            QCOMPARE(series.m_Exposures[0]->m_fGlobalWeight, panel.Box(0)->m_pGlobalWeightSlider->GetValueF());
            QVERIFY(series.HDR());
        }
        // The observer is removed before the last checks, so later tests record nothing.
        OpenCLManager::setObserver({});
        QVERIFY(!weights.empty());
        QVERIFY(std::all_of(weights.begin(), weights.end(), [](float w) { return w >= 0.25f; }));
    }

    void projectKey()
    {
        QTemporaryDir dir;
        Fixture f;
        HDRExposureDockWidget& panel = *f.pPanel;
        // Preset 3 is set without computing weights, then saved under ExposureDock/Preset.
        panel.ResetPresetToIndex(3);
        {
            // Scoped so the settings object is destroyed and written to the file before it is
            // opened again.
            QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
            panel.SaveProject(settings, dir.path());
        }
        QSettings settings(dir.filePath("p.ini"), QSettings::IniFormat);
        QCOMPARE(settings.value("ExposureDock/Preset").toInt(), 3);
        Fixture g;
        CExposureSeries& series = g.session.NewSeries();
        Fill(series, 3);
        for (CExposure* e : series.m_Exposures)
            e->m_fGlobalWeight = 0.8f;
        // A second fixture loads the file: the combo shows 3, no weight is sent and the 0.8
        // weights stay.
        g.pPanel->LoadProject(settings, dir.path());
        QCOMPARE(g.pPanel->m_pWeightPresetComboBox->currentIndex(), 3);
        // Loading computes no preset.
        QVERIFY(g.host.m_Weights.isEmpty());
        QCOMPARE(series.m_Exposures[1]->m_fGlobalWeight, 0.8f);
        QSettings empty(dir.filePath("none.ini"), QSettings::IniFormat);
        // A file with no key makes loading fall back to index 0.
        g.pPanel->LoadProject(empty, dir.path());
        QCOMPARE(g.pPanel->m_pWeightPresetComboBox->currentIndex(), 0);
    }
};

// Builds the application and runs each private slot as a test. The moc include is needed because
// the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TestExposureDock)
#include "test_exposuredock.moc"
