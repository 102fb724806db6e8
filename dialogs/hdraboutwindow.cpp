#include "dialogs/hdraboutwindow.h"

#include "services/programtexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#ifndef BRIVANTO_BUILD_VERSION
#error "BRIVANTO_BUILD_VERSION must come from the build"
#endif

namespace
{
// A read-only browser that opens its links outside and has no context menu.
_QTextBrowser* NewBrowser(QWidget* pParent, int iHeight, const QString& sHtml)
{
    auto* pBrowser = new _QTextBrowser(pParent);
    pBrowser->setReadOnly(true);
    pBrowser->setFixedHeight(iHeight);
    pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    pBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    pBrowser->setOpenExternalLinks(true);
    pBrowser->setHtml(sHtml);
    return pBrowser;
}

// Moves the content into the group, so the group owns it rather than the dialog it was made with;
// every box is 520 pixels wide.
QGroupBox* NewGroup(QWidget* pParent, const QString& sTitle, QWidget* pContent)
{
    auto* pGroup = new QGroupBox(sTitle, pParent);
    pGroup->setFixedWidth(520);
    auto* pLayout = new QVBoxLayout(pGroup);
    pContent->setParent(pGroup);
    pLayout->addWidget(pContent);
    return pGroup;
}
} // namespace

QString HDRAboutWindow::VersionText()
{
    return QStringLiteral("<H4>%1 %2 %3%4 - ")
        .arg(ProgramTexts::Name(), ProgramTexts::Edition(), QStringLiteral(BRIVANTO_BUILD_VERSION), QString());
}

HDRAboutWindow::HDRAboutWindow(QWidget* pParent)
    : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("about_window"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About")));
    setWindowTitle(tr("Über Brivanto"));
    auto* pColumn = new QVBoxLayout;
    pColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(pColumn);

    pColumn->addWidget(NewGroup(this, tr("About Groupbox Version"),
                                NewBrowser(this, 80, VersionText() + tr("About copyright text & links"))));
    pColumn->addWidget(
        NewGroup(this, tr("About Groupbox Credits"), NewBrowser(this, 120, tr("About credits Liste"))));
    pColumn->addWidget(
        NewGroup(this, tr("About Groupbox License"), NewBrowser(this, 80, tr("About License Liste"))));

    auto* pButtonRow = new QHBoxLayout;
    pColumn->addLayout(pButtonRow);
    m_pConfirmButton = new QPushButton(tr("OK"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(QStringLiteral("<qt>") + tr("About verlassen") + QStringLiteral("</qt>"));
    pButtonRow->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

void HDRAboutWindow::confirmClicked()
{
    close();
}

// Plain dialog behaviour: no information area, the information dock stays as it is. Placed
// as the other sub-windows are, on the main window and the screen.
void HDRAboutWindow::showEvent(QShowEvent* pEvent)
{
    Resize(true);
    QDialog::showEvent(pEvent);
}

// Passes straight to QDialog::done rather than to HDRInfoDialog, as showEvent does with
// QDialog::showEvent.
void HDRAboutWindow::done(int r)
{
    QDialog::done(r);
}
