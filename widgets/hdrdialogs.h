#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The help browser of the sub-windows: no context menu.
class _QTextBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
};

// Base of the modal sub-windows: one row that the subclass fills, then
// CreateInfoArea appends the information column (toggle button and help
// browser), which stays in step with the main window's show-information action.
class HDRInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HDRInfoDialog(QWidget* pParent = nullptr);

    void CreateInfoArea();
    // Fits the dialog to its contents; with bCenter also centres it on the main window.
    void Resize(bool bCenter);

    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;

signals:
    void showInfo(bool bShow);

public slots:
    void done(int r) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
};

// The program's question and message box: the no button is the default and
// answers Escape; the yes button exists only for a non-empty yes text.
class HDRMessageBox : public QMessageBox
{
public:
    HDRMessageBox(QWidget* pParent, QMessageBox::Icon icon, const QString& sTitle, const QString& sText,
                  const QString& sYesText, const QString& sNoText);

    bool YesClicked() const;

    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

// The program's one single-line text prompt.
class HDRInputDialog : public QInputDialog
{
public:
    HDRInputDialog(QWidget* pParent, const QString& sTitle, const QString& sLabel, const QString& sText,
                   const QString& sOkText, const QString& sCancelText);
};

// A plain file dialog window for the parent; the remaining arguments are not used.
class HDRFileDialog : public QFileDialog
{
public:
    HDRFileDialog(QWidget* pParent, const QString& sCaption, const QString& sDirectory, const QString& sFilter,
                  QFileDialog::FileMode mode, QFileDialog::Option option);
};
