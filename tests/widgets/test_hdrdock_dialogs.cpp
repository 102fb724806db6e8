// Dock base, information dock, dialog base, message and input boxes.
#include "hdrdialogs.h"
#include "hdrdockwidget.h"
#include "hdrkithost.h"
#include "calc/hosts.h"
#include "panels/hdrinfodockwidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace
{
// Gives the abstract dock a help text to report: GetInfoText appends m_sHelp to whatever the
// caller passed, so an empty m_sHelp adds nothing and leaves the caller's string unchanged. The
// highlight cases read that text back through the information dock.
class TestDock : public HDRDockWidget
{
public:
    using HDRDockWidget::HDRDockWidget;
    void GetInfoText(QString& sText) override { sText += m_sHelp; }
    QString m_sHelp;
};

// Stands in for the main window: the slot the dialog's information signal reaches and the
// show-information action.
class FakeMainWindow : public QWidget, public IHDRKitHost
{
    Q_OBJECT

public:
    QWidget* KitHostWindow() override { return this; }
    bool IsShowInfoActChecked() const override { return m_bShowInfo; }
    // Counts its calls as well as storing the value, so infoDialogFollowsAction can require that
    // closing the dialog writes the action state back exactly once.
    void SetShowInfoActChecked(bool bChecked) override
    {
        m_bShowInfo = bChecked;
        ++m_iSetCalls;
    }

    bool m_bShowInfo = false;
    int m_iSetCalls = 0;
    // Each bool the dialog's showInfo signal delivers, in order; one entry per click on the
    // information button.
    QList<bool> m_External;

public slots:
    void showInfoClickedExternal(bool bShow) { m_External << bShow; }
};

// Fixes the content at 200 x 150 so the dialog's size is predictable, and adds it to m_pMainLayout
// before CreateInfoArea is called, which is the order these cases exercise.
class SampleDialog : public HDRInfoDialog
{
public:
    explicit SampleDialog(QWidget* pParent) : HDRInfoDialog(pParent)
    {
        auto* pContent = new QLabel(QStringLiteral("content"), this);
        pContent->setFixedSize(200, 150);
        m_pMainLayout->addWidget(pContent);
        CreateInfoArea();
    }
};

// Runs f on the modal box once exec has shown it.
void WhenModal(std::function<void(QWidget*)> f)
{
    // A zero-delay single shot only runs once control is back in an event loop, so WhenModal must
    // be called before exec, whose modal loop then runs f. A failing QVERIFY inside the lambda
    // returns from the lambda only, so f is skipped and the failure is still recorded.
    QTimer::singleShot(0, [f] {
        QWidget* pModal = QApplication::activeModalWidget();
        QVERIFY(pModal);
        f(pModal);
    });
}
} // namespace

class TestHDRDockDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each case: every case gets a new information dock installed as the IHelpTextView
    // host, which is where SetHighlighted on a dock delivers its help text.
    void init()
    {
        m_pInfoDock = new HDRInfoDockWidget(QStringLiteral("Informationen"));
        InstallHost<IHelpTextView>(m_pInfoDock);
    }

    void cleanup()
    {
        // Runs after each case, so no dock or text carries over into the next case.
        delete m_pInfoDock;
    }

    void freshDock()
    {
        TestDock dock(QStringLiteral("HDR Algorithmen"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("HDR Algorithmen"));
        // Minimum and maximum are both 312, so the dock's width is fixed; the content widget below
        // is 302, 10 less.
        QCOMPARE(dock.minimumWidth(), 312);
        QCOMPARE(dock.maximumWidth(), 312);
        QCOMPARE(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        QCOMPARE(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        QCOMPARE(dock.widget(), dock.m_pScrollArea);
        QCOMPARE(dock.m_pScrollArea->widget(), dock.m_pContentWidget);
        QCOMPARE(dock.m_pContentWidget->layout(), dock.m_pContentLayout);
        QCOMPARE(dock.m_pContentWidget->width(), 302);
        QCOMPARE(dock.m_pScrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Neither scroll bar offers its default context menu.
        QCOMPARE(dock.m_pScrollArea->horizontalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(dock.m_pScrollArea->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
    }

    void contentStaysNarrow()
    {
        TestDock dock(QStringLiteral("Belichtungsreihe"));
        // A label that insists on 600 pixels, plus 40 rows, overflows the dock both ways; only the
        // vertical overflow is meant to scroll.
        auto* pWide = new QLabel(QStringLiteral("wide"));
        pWide->setMinimumWidth(600);
        dock.m_pContentLayout->addWidget(pWide);
        for (int i = 0; i < 40; ++i)
            dock.m_pContentLayout->addWidget(new QLabel(QStringLiteral("row %1").arg(i)));
        dock.m_pContentWidget->adjustSize();
        dock.resize(312, 300);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        // After showing, the content is still 302 wide despite the 600-pixel label, and no
        // horizontal scroll bar appears.
        QCOMPARE(dock.m_pContentWidget->width(), 302);
        QVERIFY(!dock.m_pScrollArea->horizontalScrollBar()->isVisible());
    }

    void highlightTwice()
    {
        TestDock dock(QStringLiteral("Voreinstellungen"));
        dock.m_sHelp = QStringLiteral("<b>Hilfe</b> zur Galerie");
        // Highlighting twice must not wrap the title twice: the result is a single ">> ... <<"
        // around the plain title.
        dock.SetHighlighted(true);
        dock.SetHighlighted(true);
        QCOMPARE(dock.windowTitle(), QStringLiteral(">> Voreinstellungen <<"));
        QCOMPARE(m_pInfoDock->m_sText, dock.m_sHelp);
        // The help is passed on as rich text; the browser shows it without the bold tags.
        QVERIFY(m_pInfoDock->m_pTextBrowser->toPlainText().contains(QStringLiteral("Hilfe zur Galerie")));
        dock.SetHighlighted(false);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Voreinstellungen"));
        // Unhighlighting leaves the information dock alone.
        QCOMPARE(m_pInfoDock->m_sText, dock.m_sHelp);
    }

    void highlightWithoutHelpClearsInfoDock()
    {
        // The earlier text must be replaced: a dock with no help clears the information dock
        // rather than leaving the previous page.
        m_pInfoDock->UpdateText(QStringLiteral("Startseite"));
        TestDock dock(QStringLiteral("HDR-Histogramm"));
        dock.SetHighlighted(true);
        QVERIFY(m_pInfoDock->m_sText.isEmpty());
        QVERIFY(m_pInfoDock->m_pTextBrowser->toPlainText().isEmpty());
    }

    void infoDockShape()
    {
        QCOMPARE(m_pInfoDock->allowedAreas(), Qt::AllDockWidgetAreas);
        QVERIFY(m_pInfoDock->features() & QDockWidget::DockWidgetClosable);
        QVERIFY(m_pInfoDock->m_pTextBrowser->isReadOnly());
        QVERIFY(m_pInfoDock->m_pTextBrowser->openExternalLinks());
        QCOMPARE(m_pInfoDock->m_pTextBrowser->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!m_pInfoDock->m_bFixedSize);
        QString sText = QStringLiteral("unchanged");
        // The information dock contributes no help of its own: the caller's string comes back
        // untouched.
        m_pInfoDock->GetInfoText(sText);
        QCOMPARE(sText, QStringLiteral("unchanged"));
    }

    void messageBoxButtons()
    {
        HDRMessageBox question(nullptr, QMessageBox::Question, QStringLiteral("Warnung"),
                               QStringLiteral("Projekt nicht gespeichert. Speichern?"), QStringLiteral("Ja"),
                               QStringLiteral("Nein"));
        QCOMPARE(question.buttons().size(), 2);
        // No is both the default button (what Return activates) and the escape button; Yes carries
        // YesRole.
        QCOMPARE(question.defaultButton(), question.m_pNoButton);
        QCOMPARE(question.escapeButton(), static_cast<QAbstractButton*>(question.m_pNoButton));
        QCOMPARE(question.buttonRole(question.m_pYesButton), QMessageBox::YesRole);
        QCOMPARE(question.buttonRole(question.m_pNoButton), QMessageBox::NoRole);
        QCOMPARE(question.styleSheet(), QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        QCOMPARE(question.icon(), QMessageBox::Question);
        QCOMPARE(question.windowTitle(), QStringLiteral("Warnung"));

        HDRMessageBox notice(nullptr, QMessageBox::Warning, QStringLiteral("Warnung"),
                             QStringLiteral("Projektdateien sind nicht kompatibel."), QString(), QStringLiteral("Ok"));
        QCOMPARE(notice.buttons().size(), 1);
        QVERIFY(notice.m_pYesButton == nullptr);
        QCOMPARE(notice.defaultButton(), notice.m_pNoButton);
        QCOMPARE(notice.m_pNoButton->text(), QStringLiteral("Ok"));
    }

    void messageBoxAnswers_data()
    {
        // Only clicking Yes makes YesClicked true; Return picks the default No button and Escape
        // maps to No, with or without a Yes button.
        QTest::addColumn<int>("action"); // 0 Return, 1 Escape, 2 click yes, 3 click no
        QTest::addColumn<bool>("withYes");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Return picks no") << 0 << true << false;
        QTest::newRow("Escape is no") << 1 << true << false;
        QTest::newRow("yes clicked") << 2 << true << true;
        QTest::newRow("no clicked") << 3 << true << false;
        QTest::newRow("single button Return") << 0 << false << false;
        QTest::newRow("single button Escape") << 1 << false << false;
    }

    void messageBoxAnswers()
    {
        QFETCH(int, action);
        QFETCH(bool, withYes);
        QFETCH(bool, yes);
        HDRMessageBox box(nullptr, QMessageBox::Question, QStringLiteral("Weightmaps löschen"),
                          QStringLiteral("Sollen die aktuellen Gewichte wirklich gelöscht werden?"),
                          withYes ? QStringLiteral("Ja") : QString(), QStringLiteral("Nein"));
        // The lambda holds box by reference; that is sound because exec blocks until the box is
        // done, so box outlives the callback.
        WhenModal([action, &box](QWidget* pModal) {
            QCOMPARE(pModal, &box);
            if (action == 0)
                QTest::keyClick(pModal, Qt::Key_Return);
            else if (action == 1)
                QTest::keyClick(pModal, Qt::Key_Escape);
            else if (action == 2)
                box.m_pYesButton->click();
            else
                box.m_pNoButton->click();
        });
        box.exec();
        QCOMPARE(box.YesClicked(), yes);
        // For every "no" outcome, Return and Escape included, clickedButton reports the No button.
        if (!yes)
            QCOMPARE(box.clickedButton(), static_cast<QAbstractButton*>(box.m_pNoButton));
    }

    void inputDialog()
    {
        HDRInputDialog dialog(nullptr, QStringLiteral("Voreinstellung kopieren"), QStringLiteral("Name:"),
                              QStringLiteral("Kopie"), QStringLiteral("OK"), QStringLiteral("Abbrechen"));
        // The label text carries 50 spaces after "Name:", so it is not the bare label.
        QCOMPARE(dialog.labelText(), QStringLiteral("Name:") + QString(50, QLatin1Char(' ')));
        QCOMPARE(dialog.textValue(), QStringLiteral("Kopie"));
        QCOMPARE(dialog.inputMode(), QInputDialog::TextInput);
        QCOMPARE(dialog.okButtonText(), QStringLiteral("OK"));
        QCOMPARE(dialog.cancelButtonText(), QStringLiteral("Abbrechen"));
        WhenModal([](QWidget* pModal) {
            auto* pEdit = pModal->findChild<QLineEdit*>();
            QVERIFY(pEdit);
            // Selecting all first makes the typed name replace the preset "Kopie" instead of
            // extending it.
            pEdit->selectAll();
            QTest::keyClicks(pEdit, QStringLiteral("Abendlicht"));
            QTest::keyClick(pEdit, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.textValue(), QStringLiteral("Abendlicht"));
    }

    void infoDialogFollowsAction_data()
    {
        QTest::addColumn<bool>("actionChecked");
        QTest::newRow("information hidden") << false;
        QTest::newRow("information shown") << true;
    }

    // Traces the information column through a dialog's life: the button starts in the host's
    // action state, a click toggles the browser and emits showInfo with the new state, and done
    // writes the toggled state back to the host once.
    void infoDialogFollowsAction()
    {
        QFETCH(bool, actionChecked);
        FakeMainWindow main;
        // Wholly on the (800 x 600) screen, so that the centred dialog is too.
        main.setGeometry(20, 20, 760, 560);
        main.m_bShowInfo = actionChecked;
        const CHostInstallation<IHDRKitHost> host(&main);
        m_pInfoDock->UpdateText(QStringLiteral("<p>Hilfe der RAW-Entwicklung</p>"));
        m_pInfoDock->show();
        SampleDialog dialog(&main);
        QObject::connect(&dialog, &HDRInfoDialog::showInfo, &main, &FakeMainWindow::showInfoClickedExternal);
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QVERIFY(dialog.m_pInfoButton->isCheckable());
        QCOMPARE(dialog.m_pInfoButton->size(), QSize(34, 34));
        QCOMPARE(dialog.m_pInfoButton->toolTip(), QStringLiteral("<qt>Informationen</qt>"));
        QCOMPARE(dialog.m_pInfoBrowser->maximumWidth(), 300);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.m_pInfoButton->isChecked(), actionChecked);
        QCOMPARE(dialog.m_pInfoBrowser->isVisible(), actionChecked);
        QVERIFY(dialog.m_pInfoBrowser->toPlainText().contains(QStringLiteral("Hilfe der RAW-Entwicklung")));
        // The information dock was shown just before, yet it is hidden while the dialog shows the
        // same help itself.
        QVERIFY(!m_pInfoDock->isVisible());
        // For the window at (20, 20, 760, 560): x = (20 + 779) / 2 = 399 and y = (20 + 579) / 2 =
        // 299; one pixel of slack absorbs rounding.
        const QPoint mainCentre((main.geometry().left() + main.geometry().right()) / 2,
                                (main.geometry().top() + main.geometry().bottom()) / 2);
        QVERIFY((dialog.frameGeometry().center() - mainCentre).manhattanLength() <= 1);

        // Example: with the button 34 wide, the step is 300 - 34 = 266, so the dialog grows by 266
        // when the browser appears and shrinks by 266 when it goes.
        const int iWidthBefore = dialog.width();
        dialog.m_pInfoButton->click();
        QCOMPARE(dialog.m_pInfoBrowser->isVisible(), !actionChecked);
        QCOMPARE(main.m_External, QList<bool>{!actionChecked});
        // The column is as wide as the button without the browser, as the
        // browser with it.
        const int iStep = 300 - dialog.m_pInfoButton->width();
        QCOMPARE(dialog.width(), iWidthBefore + (actionChecked ? -iStep : iStep));

        dialog.done(QDialog::Accepted);
        // Only done writes the action back: the click above did not call SetShowInfoActChecked,
        // and the single call carries the toggled state.
        QCOMPARE(main.m_iSetCalls, 1);
        QCOMPARE(main.m_bShowInfo, !actionChecked);
    }

    // Centred on a window that lies partly or wholly off the screen, a dialog still opens on
    // it, and stays on it when its information column widens it.
    void dialogOfAWindowOffTheScreenOpensOnIt_data()
    {
        // Two rows place the window far outside any screen; two others put its centre on an edge
        // of the primary screen's usable area, so a dialog centred on it would hang over that
        // edge.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QRect>("mainGeometry");
        QTest::newRow("far right, huge") << QRect(32672, 0, 32767, 32767);
        QTest::newRow("far left and below") << QRect(-40000, 50000, 900, 700);
        QTest::newRow("centre at the right edge") << QRect(available.right() - 200, available.top() + 50, 400, 300);
        QTest::newRow("centre at the bottom left") << QRect(available.left() - 150, available.bottom() - 100, 300, 200);
    }

    void dialogOfAWindowOffTheScreenOpensOnIt()
    {
        QFETCH(QRect, mainGeometry);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        FakeMainWindow main;
        main.setGeometry(mainGeometry);
        main.m_bShowInfo = false;
        const CHostInstallation<IHDRKitHost> host(&main);
        SampleDialog dialog(&main);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Formats a rectangle as "x,y wxh" so a failed containment check shows where the dialog
        // ended up.
        const auto text = [](const QRect& r) {
            return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(available.contains(dialog.frameGeometry()), qPrintable(text(dialog.frameGeometry())));
        const int iWidth = dialog.width();
        dialog.m_pInfoButton->click();
        // The click must widen the dialog, and the wider frame must still lie inside the usable
        // area.
        QVERIFY(dialog.width() > iWidth);
        QVERIFY2(available.contains(dialog.frameGeometry()), qPrintable(text(dialog.frameGeometry())));
    }

    void helpBrowserHasNoMenu()
    {
        FakeMainWindow main;
        SampleDialog dialog(&main);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.m_pInfoButton->click();
        bool bMenuSeen = false;
        int iLooks = 0;
        // Polls for an active popup every 20 ms and closes any it finds, so an unexpected menu is
        // both noticed and cannot hang the test.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, [&bMenuSeen, &iLooks] {
            ++iLooks;
            if (QWidget* pPopup = QApplication::activePopupWidget())
            {
                bMenuSeen = true;
                pPopup->close();
            }
        });
        watcher.start(20);
        QWidget* pViewport = dialog.m_pInfoBrowser->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), pViewport->mapToGlobal(QPoint(10, 10)));
        // sendEvent delivers the event synchronously, so any menu it opens exists before the
        // watcher's next look.
        QApplication::sendEvent(pViewport, &event);
        // The watcher has looked twice since the event: a menu opened by it would have been seen.
        const int iLooksBefore = iLooks;
        // QTRY_VERIFY keeps the event loop running until the timer has fired twice more, which
        // gives the watcher the chance to see a popup.
        QTRY_VERIFY(iLooks >= iLooksBefore + 2);
        QVERIFY(!bMenuSeen);
        // The browser's scroll bar offers no context menu either.
        QCOMPARE(dialog.m_pInfoBrowser->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
    }

private:
    // Created in init and deleted in cleanup, so it is valid only inside a test case.
    HDRInfoDockWidget* m_pInfoDock = nullptr;
};

// Builds the main function that creates the application object and runs every private slot as a
// case, with each _data slot feeding its case.
QTEST_MAIN(TestHDRDockDialogs)
#include "test_hdrdock_dialogs.moc"
