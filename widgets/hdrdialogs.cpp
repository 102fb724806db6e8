/*
 * Implements the program's dialogs on top of Qt's own. HDRInfoDialog builds a fixed-size
 * horizontal row, and CreateInfoArea appends a divider and a column holding a checkable help
 * button and a help browser. On show, the dialog takes the button state from the kit host and the
 * help HTML from the help view, hides that view, then sizes and centres itself. done writes the
 * button state back to the host. The message, input and file dialogs only set flags, texts and
 * buttons in their constructors.
 */
#include "hdrdialogs.h"

#include "hdrkithost.h"
#include "calc/hosts.h"
#include "widgets/hdrdockwidget.h"
#include "widgets/windowfit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

// An empty override: right-clicking the browser opens no menu.
void _QTextBrowser::contextMenuEvent(QContextMenuEvent*)
{
}

HDRInfoDialog::HDRInfoDialog(QWidget* pParent)
    : QDialog(pParent, Qt::WindowFlags())
{
    // These flags replace the ones given to the base constructor. CustomizeWindowHint leaves only
    // the title and the close button, and the size is fixed on Windows.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);
    m_pMainLayout = new QHBoxLayout;
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // SetFixedSize makes the dialog take its layout's size hint, so adjustSize in Resize follows
    // contents that are shown or hidden.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(m_pMainLayout);
}

void HDRInfoDialog::CreateInfoArea()
{
    auto* pSeparator = new QWidget(this);
    m_pMainLayout->addWidget(pSeparator);
    // A column two pixels wide with a black border draws a vertical divider between the subclass's
    // row and the information column.
    pSeparator->setFixedWidth(2);
    pSeparator->setStyleSheet(QStringLiteral("border: 2px solid black;"));

    m_pInfoLayout = new QVBoxLayout;
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pInfoLayout);

    m_pInfoButton = new QPushButton(this);
    m_pInfoLayout->addWidget(m_pInfoButton);
    m_pInfoButton->setIcon(QIcon::fromTheme(QStringLiteral("help")));
    m_pInfoButton->setFixedSize(34, 34);
    // The button is checkable, so its checked state is the show-information state itself, and
    // infoButtonClicked and done read it.
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(QStringLiteral("<qt>") + tr("Informationen") + QStringLiteral("</qt>"));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoLayout->addWidget(m_pInfoBrowser);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
}

void HDRInfoDialog::showEvent(QShowEvent* pEvent)
{
    // Dialogs that never called CreateInfoArea have no button and no browser, and skip this block.
    if (m_pInfoButton)
    {
        if (IHDRKitHost* pHost = Host<IHDRKitHost>())
            m_pInfoButton->setChecked(pHost->IsShowInfoActChecked());
        if (IHelpTextView* pView = Host<IHelpTextView>())
            m_pInfoBrowser->setHtml(pView->HelpHtml());
        // The browser's visibility follows the button, whether that state came from the host just
        // now or was kept from the last show.
        m_pInfoBrowser->setVisible(m_pInfoButton->isChecked());
    }
    // This runs for every dialog, with or without an information area of its own.
    if (IHelpTextView* pView = Host<IHelpTextView>())
        pView->HideHelpView();
    // The dialog is centred on each show, after the browser's visibility is settled, so the size
    // already includes it.
    Resize(true);
    QDialog::showEvent(pEvent);
}

void HDRInfoDialog::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    // Contents that settle after the dialog is shown may grow it past a screen's edge.
    if (isVisible()) FitWindowToScreens(*this);
}

void HDRInfoDialog::infoButtonClicked()
{
    // The click has already toggled the checkable button, so its state is the new state.
    const bool bChecked = m_pInfoButton->isChecked();
    m_pInfoBrowser->setVisible(bChecked);
    emit showInfo(bChecked);
    // No re-centring here: the dialog grows or shrinks in place.
    Resize(false);
}

void HDRInfoDialog::done(int r)
{
    // Without a host, or without an information area, the state is kept only in the button.
    IHDRKitHost* pHost = Host<IHDRKitHost>();
    if (pHost && m_pInfoButton)
        pHost->SetShowInfoActChecked(m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::Resize(bool bCenter)
{
    adjustSize();
    if (bCenter) {
        adjustSize();
        IHDRKitHost* pHost = Host<IHDRKitHost>();
        if (QWidget* pMain = pHost ? pHost->KitHostWindow() : parentWidget()) {
            QRect frame = frameGeometry();
            const QRect mainRect = pMain->geometry();
            // The centre is the midpoint of the inclusive edges. A main window at left 100 with
            // width 800 has right 899, so its x centre is 499.
            const int iCenterX = (mainRect.left() + mainRect.right()) / 2;
            const int iCenterY = (mainRect.top() + mainRect.bottom()) / 2;
            frame.moveCenter(QPoint(iCenterX, iCenterY));
            move(frame.topLeft());
        }
    }
    // Centred on a window partly off the screens, or grown by the information column.
    FitWindowToScreens(*this);
}

HDRMessageBox::HDRMessageBox(QWidget* pParent, QMessageBox::Icon icon, const QString& sTitle, const QString& sText,
                             const QString& sYesText, const QString& sNoText)
    : QMessageBox(pParent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(sTitle);
    setText(sText);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // An empty yes text leaves m_pYesButton null, so YesClicked then always returns false.
    if (!sYesText.isEmpty())
        m_pYesButton = addButton(sYesText, QMessageBox::YesRole);
    m_pNoButton = addButton(sNoText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
    // Escape and the close button answer no.
    setEscapeButton(m_pNoButton);
}

bool HDRMessageBox::YesClicked() const
{
    // Before any click, clickedButton is null. The null check keeps a box that has no yes button
    // from matching it.
    return m_pYesButton != nullptr && clickedButton() == m_pYesButton;
}

HDRInputDialog::HDRInputDialog(QWidget* pParent, const QString& sTitle, const QString& sLabel, const QString& sText,
                               const QString& sOkText, const QString& sCancelText)
    : QInputDialog(pParent, Qt::WindowFlags())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(sTitle);
    // The trailing blanks widen the prompt.
    setLabelText(sLabel + QString(50, QLatin1Char(' ')));
    setTextValue(sText);
    setOkButtonText(sOkText);
    setCancelButtonText(sCancelText);
}

HDRFileDialog::HDRFileDialog(QWidget* pParent, const QString&, const QString&, const QString&, QFileDialog::FileMode,
                             QFileDialog::Option)
    : QFileDialog(pParent, Qt::Dialog)
{
}
