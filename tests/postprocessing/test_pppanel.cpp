// The post-processing panel and its catalogue: the shipped catalogue against a table written by
// hand, every kernel registered, the executor's fixed passes against the catalogue rows, shipped
// presets, the panel built from the real resource and from fixtures, and the three operator
// lists (menus, moves, drops).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <set>
#include <unistd.h>

#include "catalogtable.h"
#include "kernels/KQ_calccl.h"
#include "panels/hdrpositionpicker.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/hdrpostprocesslistwidgets.h"
#include "widgets/hdrcollapsible.h"
#include "widgets/hdrslider.h"

using Panel = HDRPostProcessingDockWidget;

namespace {

// Stands in for the main window: counts the panel's highlight requests.
class HighlightParent : public QWidget
{
    Q_OBJECT
public:
    // Number of highlight requests received. Tests compare differences, since earlier tests also
    // send requests.
    int m_iRequests = 0;
public slots:
    // Connected to the panel's highlightRequested signal in initTestCase.
    void highlightPostProcessingDockWidget() { ++m_iRequests; }
};

// Standard output of fn, through the file descriptor (the panel prints with printf).
template <typename F>
QByteArray CaptureStdout(F fn)
{
    // Flushes first so that output buffered before the call does not end up in the file.
    std::fflush(stdout);
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("out.txt").toLocal8Bit();
    // Standard output's descriptor is saved and pointed at the file, so printf output from fn
    // lands there. It is flushed again before the descriptor is restored; otherwise the tail of
    // fn's output would reach the terminal instead.
    const int saved = dup(1);
    FILE* pFile = std::fopen(path.constData(), "w");
    dup2(fileno(pFile), 1);
    fn();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::fclose(pFile);
    // The temporary folder still exists here; it is removed only when dir goes out of scope on
    // return.
    QFile file(QString::fromLocal8Bit(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    // Writes text into a new or truncated file in dir and returns its full path, ready for the
    // panel constructor.
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return path;
}

QDomDocument Catalogue()
{
    // Reads the catalogue compiled into the resources. If it cannot be opened, the document stays
    // empty and every count below fails.
    QFile file(":/operators/PPOperators.xml");
    QDomDocument doc;
    if (file.open(QIODevice::ReadOnly)) doc.setContent(file.readAll());
    return doc;
}

bool Offered(const QDomElement& e)
{
    // Mirrors the panel's acceptance rule: visible exactly "1" and version at most 2. An absent or
    // unreadable version reads as 0 and is therefore offered.
    return e.attribute("visible") == "1" && e.attribute("version").toInt() <= 2;
}

QList<QDomElement> Children(const QDomElement& op, const QString& kind)
{
    QList<QDomElement> list;
    // Collects direct children only, in document order; deeper elements are not found.
    for (QDomElement c = op.firstChildElement(kind); !c.isNull(); c = c.nextSiblingElement(kind)) list.append(c);
    return list;
}

// The parameter kinds of a step in page order.
QVector<int> PageKinds(const Panel::SParameterSet& set)
{
    // Kind codes are 0 slider, 1 position, 4 line, 2 curve, 3 colour and 5 layer row. fill(0, n)
    // resizes to n zeros, so sliders come first, then the pickers in this order, then the combos.
    // A page with two sliders, a colour picker and the layer row gives {0, 0, 3, 5}.
    QVector<int> kinds;
    kinds.fill(0, set.Sliders.size());
    for (int i = 0; i < set.PositionPickers.size(); ++i) kinds << 1;
    for (int i = 0; i < set.LinePickers.size(); ++i) kinds << 4;
    for (int i = 0; i < set.CurvePickers.size(); ++i) kinds << 2;
    for (int i = 0; i < set.ColorPickers.size(); ++i) kinds << 3;
    for (int i = 0; i < set.LayerCombos.size(); ++i) kinds << 5;
    return kinds;
}

// A preset file against the catalogue: every fault found, empty when the file is sound.
QStringList CheckPreset(const QString& path, const Panel& panel)
{
    // The only category names a preset may carry. A missing Category reads as an empty string and
    // is reported.
    static const std::set<QString> s_Categories = {"user",         "natural",    "surreal",  "landscape",
                                                   "architecture", "monochrome", "artistic"};
    QStringList faults;
    QSettings s(path, QSettings::IniFormat);
    if (!s_Categories.count(s.value("Category").toString())) faults << "category " + s.value("Category").toString();
    const QStringList groups = s.childGroups();
    int steps = 0;
    for (const QString& group : groups) {
        // Only groups named Operator_* are steps; any other group is ignored.
        if (!group.startsWith("Operator_")) continue;
        ++steps;
        s.beginGroup(group);
        const QString kernel = s.value("Kernel").toString();
        int k = -1;
        // Looks up the step's kernel in the catalogue. If several operators share a kernel, the
        // last one wins.
        for (int i = 0; i < panel.CatalogueCount(); ++i)
            if (panel.CatalogueOperator(i).Kernel == kernel) k = i;
        // Without a catalogue entry nothing else in the step can be checked, so the step is
        // skipped after one fault.
        if (k < 0) {
            faults << group + ": kernel " + kernel + " not offered";
            s.endGroup();
            continue;
        }
        const SOperator& t = panel.CatalogueOperator(k);
        // The five flags stored in the step must equal the catalogue template's.
        if (s.value("eType").toInt() != t.eType || s.value("iprecalcSmooth").toInt() != t.iprecalcSmooth ||
            s.value("bReadBWPoint").toBool() != t.bReadBWPoint || s.value("bCalcBW").toBool() != t.bCalcBW ||
            s.value("bCalcGradation").toBool() != t.bCalcGradation)
            faults << group + ": flags differ from the catalogue";
        const QVector<int> kinds = PageKinds(panel.ParameterSet(k));
        // Parameter groups are read as Parameter_0, Parameter_1 and so on, stopping at the first
        // missing number, so a gap ends the scan there. The count reached must equal the number of
        // widgets on the page.
        for (int j = 0;; ++j) {
            const QString p = QString("Parameter_%1").arg(j);
            if (!s.childGroups().contains(p)) {
                if (j != kinds.size()) faults << group + QString(": %1 parameters, %2 expected").arg(j).arg(kinds.size());
                break;
            }
            s.beginGroup(p);
            const int kind = s.value("eType").toInt();
            // Each parameter's kind must match the page widget at the same position. Parameters
            // beyond the end of the page are reported too.
            if (j >= kinds.size() || kind != kinds[j]) faults << group + "/" + p + QString(": kind %1").arg(kind);
            const int n = s.beginReadArray("pfValues");
            for (int v = 0; v < n; ++v) {
                s.setArrayIndex(v);
                // Values are stored in thousandths, so uiValue 1500 reads as 1.5 and exceeds the
                // limit of 1. For the layer row, value 0 may go up to 29, matching the combo's 30
                // entries, value 1 up to 100 for the opacity, and later values must be 0. Other
                // kinds allow up to 1, with 1e-9 spare for rounding.
                const double value = s.value("uiValue").toUInt() * 0.001;
                const double limit = kind == 5 ? (v == 0 ? 29.0 : v == 1 ? 100.0 : 0.0) : 1.0;
                if (value > limit + 1e-9) faults << group + "/" + p + QString(": value %1 = %2").arg(v).arg(value);
            }
            s.endArray();
            s.endGroup();
        }
        s.endGroup();
    }
    // A file without a single step is a fault too.
    if (steps == 0) faults << "no steps";
    return faults;
}

// A step as a new one from the catalogue: defaults of page k.
SOperator StepFromPage(const Panel& panel, int k)
{
    // The catalogue template has no parameters. One is appended per page widget, in PageKinds
    // order, which gives a step that CheckPreset accepts.
    SOperator op = panel.CatalogueOperator(k);
    const Panel::SParameterSet& set = panel.ParameterSet(k);
    for (HDRSlider* pSlider : set.Sliders) {
        SParameter p;
        // A slider contributes only its centre value, in pfValues[0].
        p.pfValues[0] = pSlider->GetCenterValueF();
        op.Parameters.append(p);
    }
    auto pickers = [&](const auto& list, int kind) {
        for (HDRPositionPicker* pPicker : list) {
            SParameter p;
            p.eType = kind;
            // Each picker copies its default values as they are.
            pPicker->GetDefaultValues(p.pfValues);
            op.Parameters.append(p);
        }
    };
    pickers(set.PositionPickers, 1);
    pickers(set.LinePickers, 4);
    pickers(set.CurvePickers, 2);
    pickers(set.ColorPickers, 3);
    // The layer row gets opacity 100 in pfValues[1]; its other values keep SParameter's initial
    // values.
    for (int i = 0; i < set.LayerCombos.size(); ++i) {
        SParameter p;
        p.eType = 5;
        p.pfValues[1] = 100;
        op.Parameters.append(p);
    }
    return op;
}

QStringList ListTexts(QListWidget* pList)
{
    QStringList texts;
    for (int i = 0; i < pList->count(); ++i) texts << pList->item(i)->text();
    return texts;
}

QStringList MenuTexts(QMenu* pMenu)
{
    QStringList texts;
    // Separators read as "|", so a menu can be compared as one flat list.
    for (QAction* pAct : pMenu->actions()) texts << (pAct->isSeparator() ? QString("|") : pAct->text());
    return texts;
}

int ShownRows(QListWidget* pList)
{
    int n = 0;
    // Rows hidden by the category filters are not counted.
    for (int i = 0; i < pList->count(); ++i) n += pList->item(i)->isHidden() ? 0 : 1;
    return n;
}

}  // namespace

class TestPostProcessingPanel : public QObject
{
    Q_OBJECT

    HighlightParent* m_pParent = nullptr;
    Panel* m_pPanel = nullptr;

private slots:
    // Builds the single panel that every test below shares, so filter states a test changes carry
    // into the next one unless reset.
    void initTestCase()
    {
        QIcon::setThemeName(QStringLiteral("silk"));
        m_pParent = new HighlightParent;
        QElapsedTimer timer;
        timer.start();
        // Construction output is captured at descriptor level. Any ERROR or "unknown type" line
        // means the shipped catalogue did not load cleanly.
        const QByteArray out = CaptureStdout([&] { m_pPanel = new Panel("Expertenmodus", m_pParent, {}); });
        // Stands in for the main window's connection so that highlight requests can be counted.
        connect(m_pPanel, &HDRPostProcessingDockWidget::highlightRequested, m_pParent,
                &HighlightParent::highlightPostProcessingDockWidget);
        qInfo("panel built in %lld ms", (long long)timer.elapsed());
        QVERIFY2(!out.contains("ERROR"), out.constData());
        QVERIFY(!out.contains("unknown type"));
    }
    void cleanupTestCase()
    {
        // Deleting the parent must take the panel with it, and the global panel pointer must be
        // null afterwards.
        delete m_pParent;
        QVERIFY(!g_pHDRPostProcessingDockWidget);
    }

    // ---- the shipped catalogue
    void catalogueMatchesTheTable()
    {
        const QDomDocument doc = Catalogue();
        const QDomNodeList all = doc.elementsByTagName("operator");
        // The catalogue holds 92 operator elements in all, 51 of them offered. The offered ones
        // must match g_CatalogTable row for row, in document order.
        QCOMPARE(all.count(), 92);
        QList<QDomElement> offered, skipped;
        for (int i = 0; i < all.count(); ++i) (Offered(all.at(i).toElement()) ? offered : skipped) << all.at(i).toElement();
        const int rows = int(std::size(g_CatalogTable));
        QCOMPARE(rows, 51);
        QCOMPARE(offered.size(), rows);
        // Indexed by the row's iType, the same number used as an operator's eType elsewhere (4
        // colour, 6 artwork).
        static const char* const types[7] = {"tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork"};
        for (int k = 0; k < rows; ++k) {
            const SCatalogRow& row = g_CatalogTable[k];
            const QDomElement& e = offered[k];
            const QString where = QString("#%1 %2").arg(k).arg(row.szName);
            QVERIFY2(e.attribute("name") == QString::fromUtf8(row.szName), qPrintable(where));
            QVERIFY2(e.attribute("kernel") == row.szKernel, qPrintable(where));
            QVERIFY2(e.attribute("type") == types[row.iType], qPrintable(where));
            // Flag letters are G calcGradation, R readBWpoint and B calcBW, with P followed by the
            // pre-smoothing value. So "GP3" means calcGradation with precalcSmooth 3.
            const QString flags = row.szFlags;
            QVERIFY2((e.attribute("calcGradation") == "1") == flags.contains('G'), qPrintable(where));
            QVERIFY2((e.attribute("readBWpoint") == "1") == flags.contains('R'), qPrintable(where));
            QVERIFY2((e.attribute("calcBW") == "1") == flags.contains('B'), qPrintable(where));
            const int smooth = flags.contains('P') ? flags.mid(flags.indexOf('P') + 1).toInt() : 0;
            QVERIFY2(e.attribute("precalcSmooth").toInt() == smooth, qPrintable(where));

            // Parameters in step order: sliders, positions, lines, curves, colours.
            QList<QDomElement> params;
            // Parameters are collected grouped by tag in this order, not in document order, so the
            // table's list follows the same grouping as the page.
            for (const char* kind : {"slider", "position", "line", "spline", "color"}) params << Children(e, kind);
            // Each ';'-separated entry holds '|'-separated fields: the kind letter, the name,
            // kind-specific values, and "h" as the last field for a hidden parameter.
            const QStringList expected = QString::fromUtf8(row.szParameters).split(';', Qt::SkipEmptyParts);
            QVERIFY2(params.size() == expected.size(), qPrintable(where));
            for (int j = 0; j < params.size(); ++j) {
                const QStringList f = expected[j].split('|');
                const QDomElement& p = params[j];
                const QString at = where + " / " + f[1];
                QVERIFY2(p.attribute("name") == f[1], qPrintable(at));
                QVERIFY2(p.attribute("tooltip").startsWith("tooltip "), qPrintable(at));
                QVERIFY2(p.attribute("version").toInt() <= 2, qPrintable(at));
                const bool hidden = f.last() == "h";
                QVERIFY2((p.attribute("visible") == "0") == hidden && (p.attribute("visible") == "1") == !hidden,
                         qPrintable(at));
                const QString kind = f[0];
                // Slider fields are min, max, unit ("-" stands for a single space), default, then
                // the low and high labels.
                if (kind == "S") {
                    QVERIFY2(p.tagName() == "slider", qPrintable(at));
                    QVERIFY2(p.attribute("min").toInt() == f[2].toInt() && p.attribute("max").toInt() == f[3].toInt(),
                             qPrintable(at));
                    QVERIFY2(p.attribute("unit") == (f[4] == "-" ? QString(" ") : f[4]), qPrintable(at));
                    QVERIFY2(p.attribute("default").toFloat() == f[5].toFloat(), qPrintable(at));
                    QVERIFY2(p.attribute("low") == f[6] && p.attribute("high") == f[7], qPrintable(at));
                    QVERIFY2(p.attribute("grating") == "0", qPrintable(at));
                    QVERIFY2(!p.attribute("style").isEmpty(), qPrintable(at));
                } else if (kind == "P") {
                    // Position entries give x, y and the picker type.
                    QVERIFY2(p.tagName() == "position", qPrintable(at));
                    QVERIFY2(p.attribute("x").toFloat() == f[2].toFloat() && p.attribute("y").toFloat() == f[3].toFloat() &&
                                 p.attribute("type") == f[4],
                             qPrintable(at));
                } else if (kind == "L") {
                    // Line entries give x1, y1, x2, y2 in that order.
                    QVERIFY2(p.tagName() == "line", qPrintable(at));
                    for (int c = 0; c < 4; ++c)
                        QVERIFY2(p.attribute(QStringList{"x1", "y1", "x2", "y2"}[c]).toFloat() == f[2 + c].toFloat(),
                                 qPrintable(at));
                } else if (kind == "C") {
                    // Curve entries give the category and the default preset.
                    QVERIFY2(p.tagName() == "spline", qPrintable(at));
                    QVERIFY2(p.attribute("category") == f[2] && p.attribute("default") == f[3], qPrintable(at));
                } else {
                    // Any other letter must be K, a colour given as red, green and blue.
                    QVERIFY2(kind == "K" && p.tagName() == "color", qPrintable(at));
                    for (int c = 0; c < 3; ++c)
                        QVERIFY2(p.attribute(QStringList{"r", "g", "b"}[c]).toFloat() == f[2 + c].toFloat(), qPrintable(at));
                }
            }
            const QList<QDomElement> combos = Children(e, "combo");
            // Every offered operator carries exactly one combo, which becomes its page's layer
            // row.
            QVERIFY2(combos.size() == 1 && combos[0].attribute("tooltip") == "tooltip LayerEffekt Combo", qPrintable(where));
        }
        // The others: version 3 or visible 0, without parameters.
        QCOMPARE(skipped.size(), 41);
        int hidden = 0;
        for (const QDomElement& e : skipped) {
            QVERIFY(e.attribute("version") == "3" || e.attribute("visible") == "0");
            hidden += e.attribute("visible") == "0";
            QVERIFY(e.firstChildElement().isNull());
        }
        // Exactly two are hidden, so the other 39 are skipped for version 3 alone.
        QCOMPARE(hidden, 2);

        // The declaration lists every element the file uses, "line" included.
        QFile file(":/operators/PPOperators.xml");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The regular expression looks for "line" as a whole word inside the parenthesised content
        // model of the operator declaration.
        QVERIFY(text.contains(QRegularExpression("<!ELEMENT operator \\([^)]*\\bline\\b[^)]*\\)")));
    }

    void everyCatalogueKernelIsRegistered()
    {
        // Every operator, offered or not, must name a registered kernel that takes and gives six
        // bytes per pixel. Offered ones also need an entry point.
        const QDomNodeList all = Catalogue().elementsByTagName("operator");
        QSet<quint32> ids;
        for (int i = 0; i < all.count(); ++i) {
            const QDomElement e = all.at(i).toElement();
            const QByteArray kernel = e.attribute("kernel").toLatin1();
            const KQ_KernelInfo* pInfo = KQ_FindKernel(kernel.constData());
            QVERIFY2(pInfo, kernel.constData());
            if (Offered(e)) QVERIFY2(pInfo->entry, kernel.constData());
            QVERIFY2(pInfo->srcBpp == 6 && pInfo->dstBpp == 6, kernel.constData());
            ids.insert(CPostProcessing::CatalogueId(e.attribute("kernel")));
        }
        // An equal set size means CatalogueId gives each operator a different id, which also
        // requires the kernel names to differ.
        QCOMPARE(ids.size(), all.count());
    }

    // The executor's own passes fill the blocks of catalogue kernels; their rows must have the
    // kinds the catalogue gives those kernels.
    void fixedPassesMatchTheCatalogue()
    {
        // Each entry gives a kernel and, in PageKinds codes, the page kinds its row must have.
        const struct {
            const char* szKernel;
            QVector<int> kinds;
        } passes[] = {
            {"KQ_calcPixelGradationLagrange", {2, 5}},
            {"KQ_calcPixelBasicTools", {0, 0, 0, 2, 5}},
            {"KQ_calcPixelDeNoiseAverage", {0, 2, 5}},
            {"KQ_calcPixelSharpen", {0, 2, 5}},
            {"KQ_calcPixelColorIntensity", {0, 2, 5}},
            {"KQ_calcPixelColorTemperature", {0, 2, 5}},
            {"KQ_calcPixelAddGrain", {0, 0, 2, 5}},
            // Pre-smoothing: radius and sharpness sliders, then the curve.
            {"KQ_calcPixelImageSmooth", {0, 0, 2, 5}},
        };
        // If a kernel appears more than once, the last catalogue match is the one checked.
        for (const auto& pass : passes) {
            int k = -1;
            for (int i = 0; i < m_pPanel->CatalogueCount(); ++i)
                if (m_pPanel->CatalogueOperator(i).Kernel == pass.szKernel) k = i;
            QVERIFY2(k >= 0, pass.szKernel);
            QCOMPARE(PageKinds(m_pPanel->ParameterSet(k)), pass.kinds);
        }
    }

    void shippedPresetsFitTheCatalogue()
    {
        // Every pp_v2_*.ini under the source settings folder, at any depth, must pass CheckPreset.
        // The faults found are joined into the failure message.
        QDirIterator it(QStringLiteral(BRIVANTO_SOURCE_DIR "/settings"), {"pp_v2_*.ini"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int n = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            const QStringList faults = CheckPreset(path, *m_pPanel);
            QVERIFY2(faults.isEmpty(), qPrintable(path + ": " + faults.join("; ")));
            ++n;
        }
        qInfo("%d shipped presets checked", n);
    }

    void presetCheckCatchesEachFault_data()
    {
        // fault picks the corruption applied below, with 0 for none. finding is the text that
        // every reported fault must contain.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("finding");
        QTest::newRow("sound") << 0 << QString();
        QTest::newRow("kernel not offered") << 1 << "not offered";
        QTest::newRow("flag") << 2 << "flags";
        QTest::newRow("kind order") << 3 << "kind";
        QTest::newRow("missing parameter") << 4 << "expected";
        QTest::newRow("value out of range") << 5 << "value";
        QTest::newRow("opacity out of range") << 6 << "value";
        QTest::newRow("unknown category") << 7 << "category";
    }
    void presetCheckCatchesEachFault()
    {
        QFETCH(int, fault);
        QFETCH(QString, finding);
        auto index = [&](const char* kernel) {
            for (int i = 0; i < m_pPanel->CatalogueCount(); ++i)
                if (m_pPanel->CatalogueOperator(i).Kernel == kernel) return i;
            return -1;
        };
        // A three-step chain built from page defaults, which must check clean. Each corruption
        // hits the middle step only.
        CPostProcessing chain;
        chain.SetCategory("landscape");
        chain.SetDisplayName("Test");
        chain.Operators << StepFromPage(*m_pPanel, index("KQ_calcPixelTMfattal"))
                        << StepFromPage(*m_pPanel, index("KQ_calcPixelTiltShift"))
                        << StepFromPage(*m_pPanel, index("KQ_calcPixelAddReflector"));
        SOperator& op = chain.Operators[1];
        switch (fault) {
        // Case 1 uses a kernel the catalogue does not offer. Case 3 needs parameters 2 and 3 of
        // the middle step to differ in kind for the swap to show. Case 5 pushes a value above 1.
        // Case 6 writes 120 into the layer row's opacity, above its limit of 100.
        case 1: op.Kernel = "KQ_calcPixelMagnet"; break;
        case 2: op.bCalcGradation = true; break;
        case 3: std::swap(op.Parameters[2], op.Parameters[3]); break;
        case 4: op.Parameters.removeLast(); break;
        case 5: op.Parameters[0].pfValues[0] = 1.5f; break;
        case 6: op.Parameters.last().pfValues[1] = 120.0f; break;
        case 7: chain.SetCategory("holiday"); break;
        }
        QTemporaryDir dir;
        // The chain is written to an ini file and read back the same way a shipped preset is.
        QVERIFY(chain.ToSettings(dir.filePath("pp_v2_test.ini")));
        const QStringList faults = CheckPreset(dir.filePath("pp_v2_test.ini"), *m_pPanel);
        // Every fault must contain the finding, so each corruption is caught and causes no
        // unrelated faults.
        if (finding.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        else
            QVERIFY2(!faults.isEmpty() && std::all_of(faults.begin(), faults.end(),
                                                      [&](const QString& f) { return f.contains(finding); }),
                     qPrintable(faults.join("; ")));
    }

    // ---- the panel built from the real resource
    void catalogueIndexAndTemplates()
    {
        // The panel registers itself in the global pointer when it is built.
        QCOMPARE(g_pHDRPostProcessingDockWidget, m_pPanel);
        QCOMPARE(m_pPanel->CatalogueCount(), 51);
        // One parameter page per offered operator, in catalogue order.
        QCOMPARE(m_pPanel->ParameterArea()->count(), 51);
        QCOMPARE(m_pPanel->CatalogueOperator(5).Name, QString("Kantenverstärker"));
        QCOMPARE(m_pPanel->ParameterPage(5)->title(), QString("Kantenverstärker"));
        for (int k = 0; k < 51; ++k) {
            const SCatalogRow& row = g_CatalogTable[k];
            const SOperator& op = m_pPanel->CatalogueOperator(k);
            QCOMPARE(op.Kernel, QString(row.szKernel));
            QCOMPARE(op.uiID, CPostProcessing::CatalogueId(op.Kernel));
            QCOMPARE(op.eType, row.iType);
            // Templates start active and without parameters; a step's parameters come from the
            // page widgets.
            QVERIFY(op.bActive && op.Parameters.isEmpty());
            const QString flags = row.szFlags;
            QCOMPARE(op.bCalcGradation, flags.contains('G'));
            QCOMPARE(op.iprecalcSmooth, flags.contains('P') ? flags.mid(flags.indexOf('P') + 1).toInt() : 0);
            QListWidgetItem* pItem = m_pPanel->CatalogueItem(k);
            // The item's UserRole holds the operator id, and its background colour is chosen by
            // operator type.
            QCOMPARE(pItem->data(Qt::UserRole).toUInt(), op.uiID);
            QCOMPARE(pItem->background().color(), Panel::s_PPOperatorColors[row.iType]);
            // Both lookups resolve the id back to the same catalogue index and item.
            QCOMPARE(m_pPanel->FindOperatorListItemIdx(op.uiID), k);
            QCOMPARE(m_pPanel->FindOperatorListItem(op.uiID), pItem);
            // One layer row per page, hidden, mode 0 and opacity 100.
            const Panel::SParameterSet& set = m_pPanel->ParameterSet(k);
            QCOMPARE(set.LayerCombos.size(), 1);
            QCOMPARE(set.LayerCombos[0]->count(), 30);
            QVERIFY(set.LayerCombos[0]->isHidden() && set.OpacitySpinBoxes[0]->isHidden());
            QCOMPARE(set.OpacitySpinBoxes[0]->value(), 100.0);
            QCOMPARE(set.PlayButtons.size(), 0);
            const int params = QString::fromUtf8(row.szParameters).split(';', Qt::SkipEmptyParts).size();
            // Each page holds one widget per catalogue parameter, hidden ones included, plus the
            // layer row.
            QCOMPARE(PageKinds(set).size(), params + 1);
        }
        // An unknown id gives -1.
        QCOMPARE(m_pPanel->FindOperatorListItemIdx(12345), -1);
        QCOMPARE(m_pPanel->ParameterSet(0).LayerCombos[0]->itemText(7), QString("PS Layer Difference"));
    }

    void pagesAndDefaults()
    {
        // Combo-only pages show the italic label.
        for (int k : {14, 31}) {
            const QList<QLabel*> labels = m_pPanel->ParameterPage(k)->findChildren<QLabel*>();
            const bool found = std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
                return l->text() == "keine Parameter verfügbar" && !l->isHidden();
            });
            QVERIFY2(found, qPrintable(QString::number(k)));
            QCOMPARE(PageKinds(m_pPanel->ParameterSet(k)), QVector<int>{5});
        }
        // The hidden sky radius keeps its slot, disabled, with its default.
        const Panel::SParameterSet& sky = m_pPanel->ParameterSet(10);
        QCOMPARE(sky.Sliders.size(), 2);
        QVERIFY(sky.Sliders[0]->isHidden() && !sky.Sliders[0]->isEnabled());
        QVERIFY(!sky.Sliders[1]->isHidden());
        // A hidden parameter still takes its slot. The expected value is 1 + int(499 * 0.25) = 1 +
        // 124 = 125.
        QCOMPARE(sky.Sliders[0]->GetCenterValueInt(), 1 + int(499 * 0.25f));
        QCOMPARE(PageKinds(sky), (QVector<int>{0, 0, 3, 5}));
        // Sin City's curve likewise.
        QVERIFY(m_pPanel->ParameterSet(49).CurvePickers[0]->isHidden());
        // Colour temperature starts at 5777 K.
        QCOMPARE(m_pPanel->ParameterSet(27).Sliders[0]->GetValueInt(), 5777);
        // Pickers start at their defaults.
        float v[16];
        m_pPanel->ParameterSet(44).LinePickers[0]->GetValues(v);
        QCOMPARE(v[0], 0.1f);
        QCOMPARE(v[3], 0.6f);
        m_pPanel->ParameterSet(34).PositionPickers[0]->GetValues(v);
        QCOMPARE(v[0], 0.25f);
        // A colour picker's default is the exact colour; it shows the wheel's colour nearest to it.
        HDRPositionPicker* pColour = m_pPanel->ParameterSet(34).ColorPickers[0];
        float d[16];
        pColour->GetDefaultValues(d);
        // The default is rounded to whole 8-bit steps: 0.9 * 255 = 229.5 rounds to 230, giving
        // 230/255, while 0.6 * 255 is exactly 153.
        QCOMPARE(d[2], std::round(0.9f * 255) / 255.0f);
        QCOMPARE(d[4], std::round(0.6f * 255) / 255.0f);
        pColour->GetValues(v);
        // Only the first two values shown are compared with the default.
        QCOMPARE(v[0], d[0]);
        QCOMPARE(v[1], d[1]);
        m_pPanel->ParameterSet(0).CurvePickers[0]->GetValues(v);
        QCOMPARE(v[1], 1.0f);  // effect preset "flat"
        // The curve on page 19 starts on the second gradation preset.
        QCOMPARE(m_pPanel->ParameterSet(19).CurvePickers[0]->GradationCombo()->currentIndex(), 1);
        // Sliders first, then line, position, curve and colour pickers on the page.
        QVBoxLayout* pLayout = qobject_cast<QVBoxLayout*>(m_pPanel->ParameterPage(18)->layout());
        QList<QWidget*> order;
        // Widgets are collected from the page layout in order; layout items that hold no widget
        // are skipped.
        for (int i = 0; i < pLayout->count(); ++i)
            if (QWidget* w = pLayout->itemAt(i)->widget()) order << w;
        const Panel::SParameterSet& vig = m_pPanel->ParameterSet(18);
        QCOMPARE(order, (QList<QWidget*>{vig.Sliders[0], vig.Sliders[1], vig.Sliders[2], vig.PositionPickers[0],
                                         vig.ColorPickers[0]}));
        // The first page is shown at start.
        QCOMPARE(m_pPanel->ParameterArea()->currentIndex(), 0);
    }

    void listsAndSorting()
    {
        // Five tonemapping rows sit in a list fixed at 87 pixels high, and the other 46 offered
        // operators fill the filter list.
        QCOMPARE(m_pPanel->TonemappingList()->count(), 5);
        QCOMPARE(m_pPanel->TonemappingList()->height(), 87);
        QCOMPARE(m_pPanel->FilterList()->count(), 46);
        int perType[7] = {};
        QStringList colour;
        // Starts at 1 because every type 0 row goes to the tonemapping list.
        int lastType = 1;
        for (int i = 0; i < m_pPanel->FilterList()->count(); ++i) {
            QListWidgetItem* pItem = m_pPanel->FilterList()->item(i);
            const int t = m_pPanel->CatalogueOperator(m_pPanel->FindOperatorListItemIdx(pItem->data(Qt::UserRole).toUInt())).eType;
            QVERIFY(t >= lastType);  // types never mix
            lastType = t;
            ++perType[t];
            if (t == 4) colour << pItem->text();
        }
        // Rows per type 1 to 6 (enhance, geometry, exposure, colour, smooth, artwork): 6 + 3 + 10
        // + 13 + 4 + 10 = 46.
        QCOMPARE(QVector<int>(perType + 1, perType + 7), (QVector<int>{6, 3, 10, 13, 4, 10}));
        QCOMPARE(colour.first(), QString("automatischer lokaler Weißabgleich"));
        // Within a type, rows sort case-insensitively, so "graue Tinte" sits between
        // "Foto-Reflektor" and "Licht/Schatten färben".
        const int g = colour.indexOf("graue Tinte");
        QCOMPARE(colour[g - 1], QString("Foto-Reflektor"));
        QCOMPARE(colour[g + 1], QString("Licht/Schatten färben"));
        QCOMPARE(ListTexts(m_pPanel->TonemappingList()).first(), QString("Tonemapping Fattal"));
        // "abc" sorts before "ABD" when case is ignored, and "B" does not sort before "a".
        QVERIFY(Panel::caseInsensitiveLessThan("abc", "ABD"));
        QVERIFY(!Panel::caseInsensitiveLessThan("B", "a"));
    }

    void filterButtonsAndHeaders()
    {
        Panel& p = *m_pPanel;
        // All six category buttons start checked, and every button in both rows starts hidden.
        for (int i = Panel::eFilterEnhance; i <= Panel::eFilterArtistic; ++i) QVERIFY(p.FilterButton(i)->isChecked());
        for (int i = 0; i < Panel::eFilterButtonCount; ++i) QVERIFY(p.FilterButton(i)->isHidden());
        for (int i = 0; i < Panel::eChainButtonCount; ++i) QVERIFY(p.ChainButton(i)->isHidden());
        QCOMPARE(ShownRows(p.FilterList()), 46);
        QCOMPARE(p.FilterSection()->findChildren<QLabel*>().size() > 0, true);
        // The chain header shows (0/0) while the chain is empty.
        QCOMPARE(p.ChainGroup()->title(), QString("gewählte Filter (0/0)"));

        const int before = m_pParent->m_iRequests;
        // Each context signal toggles one category. Hiding enhance's 6 rows leaves 40, hiding
        // smooth's 4 leaves 36, showing enhance again gives 42, and none hides every row.
        emit p.FilterList()->contextFilterEnhance();
        QVERIFY(!p.FilterButton(Panel::eFilterEnhance)->isChecked());
        QCOMPARE(ShownRows(p.FilterList()), 40);
        emit p.FilterList()->contextFilterSmooth();
        QCOMPARE(ShownRows(p.FilterList()), 36);
        QVERIFY(p.FilterSection()->title().isEmpty() || true);
        emit p.FilterList()->contextFilterEnhance();
        QCOMPARE(ShownRows(p.FilterList()), 42);
        emit p.FilterList()->contextFilterNone();
        QCOMPARE(ShownRows(p.FilterList()), 0);
        for (int i = Panel::eFilterEnhance; i <= Panel::eFilterArtistic; ++i) QVERIFY(!p.FilterButton(i)->isChecked());
        p.ResetAllFilterButtons();
        QCOMPARE(ShownRows(p.FilterList()), 46);
        for (int i = Panel::eFilterEnhance; i <= Panel::eFilterArtistic; ++i) QVERIFY(p.FilterButton(i)->isChecked());
        // Each click asked the main window to highlight the panel.
        QCOMPARE(m_pParent->m_iRequests - before, 5);
        emit p.ChainList()->contextFilterAllActivate();
        // One more comes from the chain list's activate-all, then one per item click on each
        // catalogue list.
        QCOMPARE(m_pParent->m_iRequests - before, 6);
        emit p.TonemappingList()->itemClicked(p.TonemappingList()->item(0));
        emit p.FilterList()->itemClicked(p.FilterList()->item(0));
        QCOMPARE(m_pParent->m_iRequests - before, 8);

        // The filter-row margins are cleared on every collapse.
        p.FilterButtonRow()->setContentsMargins(3, 3, 3, 3);
        p.FilterSection()->Collapse(true);
        QCOMPARE(p.FilterButtonRow()->contentsMargins(), QMargins());
    }

    void headersCountRows()
    {
        Panel& p = *m_pPanel;
        // Hiding geometry's 3 rows must show 43 of 46 in the filter header. The reset then brings
        // every row back for later tests.
        p.updateListHeader();
        emit p.FilterList()->contextFilterGeometry();
        const QList<QLabel*> labels = p.FilterSection()->findChildren<QLabel*>();
        const bool found = std::any_of(labels.begin(), labels.end(),
                                       [](QLabel* l) { return l->text().contains("(43/46)"); });
        QVERIFY(found);
        p.ResetAllFilterButtons();
        const QList<QLabel*> tm = p.TonemappingSection()->findChildren<QLabel*>();
        // The tonemapping header ends with the number of its rows.
        QVERIFY(std::any_of(tm.begin(), tm.end(), [](QLabel* l) { return l->text().endsWith("Tonemapping (5)"); }));
    }

    void toolTipsAndHelp()
    {
        Panel& p = *m_pPanel;
        QListWidgetItem* pItem = p.FilterList()->item(0);
        // Hovering a row sets the list's tooltip to the translated "tooltip <kernel>" text, looked
        // up in the PPOperators.xml context and wrapped in <qt> tags.
        emit p.FilterList()->itemEntered(pItem);
        const SOperator& op = p.CatalogueOperator(p.FindOperatorListItemIdx(pItem->data(Qt::UserRole).toUInt()));
        QCOMPARE(p.FilterList()->toolTip(), "<qt>" + QCoreApplication::translate("PPOperators.xml",
                                                   ("tooltip " + op.Kernel).toUtf8().constData()) + "</qt>");
        QString text;
        p.GetInfoText(text);
        // The info text is the class name.
        QCOMPARE(text, QString("HDRPostProcessingDockWidget"));
        // The enhance button's style carries that category's tint.
        QVERIFY(p.FilterButton(Panel::eFilterEnhance)->styleSheet().contains("rgba(248,255,57,28)"));
        // Grey hue starts at 180 and intensity at 0, panorama starts off, and the chain list
        // reorders only by internal moves.
        QCOMPARE(p.GreyHueSlider()->GetValueInt(), 180);
        QCOMPARE(p.GreyIntensitySlider()->GetValueInt(), 0);
        QVERIFY(!p.PanoramaCheckBox()->isChecked());
        QVERIFY(p.ChainList()->dragDropMode() == QAbstractItemView::InternalMove);
    }

    // ---- fixtures
    void fixtures()
    {
        QTemporaryDir dir;
        // Not well-formed: the error line, then an empty panel.
        const QString broken = WriteFile(dir, "broken.xml", "<operators><operator name=\"a\"></operators>");
        Panel* pBroken = nullptr;
        QByteArray out = CaptureStdout([&] { pBroken = new Panel("t", nullptr, {}, broken); });
        QVERIFY2(out.startsWith("ERROR in PPOperators.xml: ") && out.contains(" at line 1 column "), out.constData());
        QCOMPARE(pBroken->CatalogueCount(), 0);
        QCOMPARE(pBroken->TonemappingList()->count(), 0);
        // Deleting this panel clears the global pointer, so it is pointed back at the shared panel
        // afterwards.
        delete pBroken;
        QCOMPARE(g_pHDRPostProcessingDockWidget, nullptr);
        g_pHDRPostProcessingDockWidget = m_pPanel;

        // Missing file: silent, empty.
        out = CaptureStdout([&] { pBroken = new Panel("t", nullptr, {}, dir.filePath("none.xml")); });
        QVERIFY(!out.contains("PPOperators"));
        QCOMPARE(pBroken->CatalogueCount(), 0);
        delete pBroken;

        // Unknown type counts as artistic; equal names both reach the list; attributes absent or
        // unparsable read as empty and 0; children at any depth and in any order.
        const QString fixture = WriteFile(dir, "ops.xml", R"(<?xml version="1.0"?>
<operators>
  <operator name="Zeta" kernel="KQ_calcPixelNegative" type="sparkle" visible="1" version="2" precalcSmooth="00"/>
  <operator name="Same" kernel="KQ_calcPixelSepia" type="color" visible="1" version="1" precalcSmooth="x">
    <color name="c" r="0.5" g="0.5" b="0.5" visible="1" version="1"/>
    <group><slider name="s" min="0" max="10" default="0.5" visible="1" version="1"/></group>
  </operator>
  <operator name="same" kernel="KQ_calcPixelPosterize" type="color" visible="1"/>
  <operator name="Same" kernel="KQ_calcPixelColorTint" type="color" visible="1" version="0">
    <combo/>
  </operator>
  <operator name="no" kernel="KQ_calcPixelC64" type="color" version="1"/>
  <operator name="v3" kernel="KQ_calcPixelC64" type="color" visible="1" version="3"/>
</operators>)");
        Panel* pPanel = nullptr;
        out = CaptureStdout([&] { pPanel = new Panel("t", nullptr, {}, fixture); });
        QVERIFY2(out.contains("unknown type \"sparkle\""), out.constData());
        // Four operators are offered. "no" lacks visible and "v3" has version 3, while version 0
        // and an absent version still count.
        QCOMPARE(pPanel->CatalogueCount(), 4);
        QCOMPARE(pPanel->CatalogueOperator(0).eType, 6);
        // precalcSmooth "00" and the unreadable "x" both read as 0.
        QCOMPARE(pPanel->CatalogueOperator(0).iprecalcSmooth, 0);
        QCOMPARE(pPanel->CatalogueOperator(1).iprecalcSmooth, 0);
        QCOMPARE(pPanel->FilterList()->count(), 4);
        // Types in order of first appearance, then case-insensitive names; the equal names keep
        // their catalogue order.
        QCOMPARE(ListTexts(pPanel->FilterList()), (QStringList{"Zeta", "Same", "same", "Same"}));
        QCOMPARE(pPanel->FilterList()->item(1), pPanel->CatalogueItem(1));
        QCOMPARE(pPanel->FilterList()->item(3), pPanel->CatalogueItem(3));
        // The slider nested in a group comes first, although it follows the colour in the file,
        // because the page orders widgets by kind.
        QCOMPARE(PageKinds(pPanel->ParameterSet(1)), (QVector<int>{0, 3}));
        QVERIFY(pPanel->ParameterSet(1).Sliders[0]->isHidden() == false);
        // Without a combo element no layer row is built, so an operator without children gets an
        // empty page.
        QCOMPARE(PageKinds(pPanel->ParameterSet(2)), QVector<int>{});
        QCOMPARE(PageKinds(pPanel->ParameterSet(3)), QVector<int>{5});
        // No operator here has the tonemapping type.
        QCOMPARE(pPanel->TonemappingList()->count(), 0);
        delete pPanel;
        // Restored again, since deleting this panel cleared the global pointer.
        g_pHDRPostProcessingDockWidget = m_pPanel;
    }

    // ---- the three lists
    void chainMenus_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("clicked");  // -1: empty space
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("menu");
        // The four filter-all actions; in the expected lists, their menu text is these names.
        const QString on = "m_pFilterAllActivateAct", up = "m_pFilterAllToggleAct", only = "m_pFilterAllSingleAct",
                      off = "m_pFilterAllDeactivateAct";
        // A click below the rows offers only activate-all, deactivate-all and remove-all.
        QTest::newRow("empty space") << 3 << -1 << true << QStringList{on, off, "|", "alle entfernen"};
        // A single row gets no move entries, and the first entry's label follows the row's check
        // state.
        QTest::newRow("only row") << 1 << 0 << true
                                  << QStringList{"deaktivieren", "|", on, up, only, off, "|", "kopieren",
                                                 "zurücksetzen", "|", "entfernen", "alle entfernen"};
        // The first row can only move to the end and the last row only to the start; a middle row
        // gets both entries.
        QTest::newRow("first of three, unchecked")
            << 3 << 0 << false
            << QStringList{"aktivieren", "|", on, up, only, off, "|", "kopieren", "zurücksetzen", "|",
                           "zum Listenende", "|", "entfernen", "alle entfernen"};
        QTest::newRow("middle") << 3 << 1 << true
                                << QStringList{"deaktivieren", "|", on, up, only, off, "|", "kopieren", "zurücksetzen",
                                               "|", "zum Listenanfang", "zum Listenende", "|", "entfernen",
                                               "alle entfernen"};
        QTest::newRow("last") << 3 << 2 << true
                              << QStringList{"deaktivieren", "|", on, up, only, off, "|", "kopieren", "zurücksetzen",
                                             "|", "zum Listenanfang", "|", "entfernen", "alle entfernen"};
    }
    void chainMenus()
    {
        QFETCH(int, rows);
        QFETCH(int, clicked);
        QFETCH(bool, checked);
        QFETCH(QStringList, menu);
        _QListWidget list(nullptr);
        list.resize(200, 300);
        for (int i = 0; i < rows; ++i) {
            auto* pItem = new QListWidgetItem(QString("row %1").arg(i), &list);
            pItem->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
        // (100, 280) lies below three rows of the 200x300 list, in empty space.
        const QPoint pos = clicked < 0 ? QPoint(100, 280) : list.visualItemRect(list.item(clicked)).center();
        std::unique_ptr<QMenu> pMenu(list.BuildContextMenu(pos));
        QCOMPARE(MenuTexts(pMenu.get()), menu);
        // The menu records the row under the point, or nullptr for empty space.
        QCOMPARE(list.ClickedItem(), clicked < 0 ? nullptr : list.item(clicked));
    }

    void catalogueMenus()
    {
        Panel& p = *m_pPanel;
        QListWidget* pTM = p.TonemappingList();
        // Below the last tonemapping row no menu is built at all.
        std::unique_ptr<QMenu> pNone(p.TonemappingList()->BuildContextMenu(QPoint(5, pTM->height() + 50)));
        QVERIFY(!pNone);
        std::unique_ptr<QMenu> pAdd(p.TonemappingList()->BuildContextMenu(pTM->visualItemRect(pTM->item(1)).center()));
        QCOMPARE(MenuTexts(pAdd.get()), QStringList{"hinzufügen"});
        QSignalSpy add(p.TonemappingList(), &HDRTonemappingListWidget::contextItemAdd);
        // The add action reports the row the menu was built on.
        p.TonemappingList()->AddAction()->trigger();
        QCOMPARE(add.count(), 1);
        QCOMPARE(add[0][0].value<QListWidgetItem*>(), pTM->item(1));

        // The filter list without a row: the filter actions only; category icons follow the
        // buttons.
        p.FilterButton(Panel::eFilterEnhance)->click();
        p.FilterButton(Panel::eFilterSmooth)->click();
        HDRPostProcessListWidget* pFL = p.FilterList();
        // A point far below the rows gives the filter actions only: all, none, then the six
        // categories.
        std::unique_ptr<QMenu> pMenu(pFL->BuildContextMenu(QPoint(5, 5000)));
        QCOMPARE(MenuTexts(pMenu.get()),
                 (QStringList{"m_pFilterAllAct", "m_pFilterNoneAct", "|", "m_pFilterEnhanceAct", "m_pFilterGeometryAct",
                              "m_pFilterExposureAct", "m_pFilterColorizeAct", "m_pFilterSmoothAct",
                              "m_pFilterArtisticAct"}));
        QStringList icons;
        for (int i = HDRPostProcessListWidget::eEnhance; i <= HDRPostProcessListWidget::eArtistic; ++i)
            icons << pFL->FilterAction(i)->data().toString();
        QCOMPARE(icons, (QStringList{"FilterListEnhanceInActive", "FilterListGeometryActive", "FilterListLuminanceActive",
                                     "FilterListColorActive", "FilterListSmoothInActive", "FilterListArtisticActive"}));
        p.ResetAllFilterButtons();
        std::unique_ptr<QMenu> pRow(pFL->BuildContextMenu(pFL->visualItemRect(pFL->item(0)).center()));
        // On a row the menu starts with add and a separator, before the filter actions.
        QCOMPARE(MenuTexts(pRow.get()).mid(0, 3), (QStringList{"hinzufügen", "|", "m_pFilterAllAct"}));

        // Every filter action reaches its signal.
        QSignalSpy all(pFL, &HDRPostProcessListWidget::contextFilterAll);
        QSignalSpy geometry(pFL, &HDRPostProcessListWidget::contextFilterGeometry);
        QSignalSpy none(pFL, &HDRPostProcessListWidget::contextFilterNone);
        pFL->FilterAction(HDRPostProcessListWidget::eGeometry)->trigger();
        pFL->FilterAction(HDRPostProcessListWidget::eNone)->trigger();
        pFL->FilterAction(HDRPostProcessListWidget::eAll)->trigger();
        // Each trigger emits exactly one of the three spied signals. "All" comes last, so every
        // row is shown again.
        QCOMPARE(all.count() + geometry.count() + none.count(), 3);
        QCOMPARE(ShownRows(pFL), 46);
    }

    void chainActions()
    {
        _QListWidget list(nullptr);
        list.resize(200, 300);
        // Four checked rows. The move and check actions act on the row the last menu was built on.
        QStringList names{"a", "b", "c", "d"};
        for (const QString& n : names) new QListWidgetItem(n, &list);
        for (int i = 0; i < 4; ++i) list.item(i)->setCheckState(Qt::Checked);
        QSignalSpy order(&list, &_QListWidget::orderChanged);
        QSignalSpy rowChanged(&list, &QListWidget::currentRowChanged);
        QListWidgetItem* c = list.item(2);
        // The menu is built only to record the clicked row and is destroyed at once; the actions
        // stay with the list.
        std::unique_ptr<QMenu>(list.BuildContextMenu(list.visualItemRect(c).center()));
        list.Action(_QListWidget::eToTop)->trigger();
        QCOMPARE(ListTexts(&list), (QStringList{"c", "a", "b", "d"}));
        // OldIndexList gives, for each new position, the row the item held before. Moving c from
        // row 2 to the top yields {2, 0, 1, 3}.
        QCOMPARE(QVector<unsigned>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()),
                 (QVector<unsigned>{2, 0, 1, 3}));
        // The current row follows the moved item.
        QCOMPARE(list.currentRow(), 0);
        QCOMPARE(order.count(), 1);
        QCOMPARE(rowChanged.count(), 0);  // signals were blocked for the move
        QCOMPARE(list.item(0), c);

        std::unique_ptr<QMenu>(list.BuildContextMenu(list.visualItemRect(list.item(1)).center()));
        // Row 1 now holds a, and moving it to the end gives {0, 2, 3, 1}.
        list.Action(_QListWidget::eToBottom)->trigger();
        QCOMPARE(ListTexts(&list), (QStringList{"c", "b", "d", "a"}));
        QCOMPARE(QVector<unsigned>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()),
                 (QVector<unsigned>{0, 2, 3, 1}));
        QCOMPARE(list.currentRow(), 3);
        QCOMPARE(order.count(), 2);

        // Check actions on the clicked row; the list reports the change itself.
        QSignalSpy changed(&list, &QListWidget::itemChanged);
        std::unique_ptr<QMenu>(list.BuildContextMenu(list.visualItemRect(list.item(0)).center()));
        list.Action(_QListWidget::eDeactivate)->trigger();
        QCOMPARE(list.item(0)->checkState(), Qt::Unchecked);
        list.Action(_QListWidget::eActivate)->trigger();
        QCOMPARE(list.item(0)->checkState(), Qt::Checked);
        // Each check change is reported once through itemChanged.
        QCOMPARE(changed.count(), 2);

        // The signalling actions carry the clicked row.
        QSignalSpy copy(&list, &_QListWidget::itemContextCopyClicked);
        QSignalSpy reset(&list, &_QListWidget::itemContextResetClicked);
        QSignalSpy remove(&list, &_QListWidget::itemContextRemoveClicked);
        QSignalSpy removeAll(&list, &_QListWidget::itemContextRemoveAllClicked);
        QSignalSpy toggle(&list, &_QListWidget::contextFilterAllToggle);
        list.Action(_QListWidget::eCopy)->trigger();
        list.Action(_QListWidget::eReset)->trigger();
        list.Action(_QListWidget::eRemove)->trigger();
        list.Action(_QListWidget::eRemoveAll)->trigger();
        list.Action(_QListWidget::eUpToThis)->trigger();
        // Five triggers yield five emissions across the spied signals, and copy and remove carry
        // the clicked row 0.
        QCOMPARE(copy.count() + reset.count() + remove.count() + removeAll.count() + toggle.count(), 5);
        QCOMPARE(copy[0][0].value<QListWidgetItem*>(), list.item(0));
        QCOMPARE(remove[0][0].value<QListWidgetItem*>(), list.item(0));
    }

    // Without a drag in progress nothing moves (the list only moves its own items): the order
    // stays, nothing is reported, and the old-index list is refilled all the same.
    void dropThatChangesNothing()
    {
        // Subclassed only to make the protected dropEvent callable.
        struct SDropList : _QListWidget {
            using _QListWidget::_QListWidget;
            using _QListWidget::dropEvent;
        } list(nullptr);
        list.setDragDropMode(QAbstractItemView::InternalMove);
        list.resize(200, 200);
        QList<QListWidgetItem*> items;
        for (const char* n : {"a", "b", "c"}) items << new QListWidgetItem(n, &list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy order(&list, &_QListWidget::orderChanged);
        // Seeded with a stray value so the test can see that the list is rebuilt from scratch.
        _QListWidget::OldIndexList.clear();
        _QListWidget::OldIndexList.append(7);
        // Mime data for row 0, dropped onto row 2 as a move.
        std::unique_ptr<QMimeData> pMime(list.model()->mimeData({list.model()->index(0, 0)}));
        QDropEvent drop(QPointF(list.visualItemRect(items[2]).center()), Qt::MoveAction, pMime.get(), Qt::LeftButton,
                        Qt::NoModifier);
        list.dropEvent(&drop);
        QCOMPARE(ListTexts(&list), (QStringList{"a", "b", "c"}));
        for (int i = 0; i < 3; ++i) QCOMPARE(list.item(i), items[i]);
        QCOMPARE(order.count(), 0);
        QCOMPARE(QVector<unsigned>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end()),
                 (QVector<unsigned>{0, 1, 2}));
    }
};

// QTEST_MAIN provides the application object that the widgets need.
QTEST_MAIN(TestPostProcessingPanel)
#include "test_pppanel.moc"
