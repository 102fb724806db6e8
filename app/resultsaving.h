// Saving the result: the save dialog with the remembered format, the question before saving a
// preview-size picture (yes computes it at full size for this save alone), the writer; the
// export of the series' exposures; and handing results to an outside editor.
// Reads: the session's series and busy token; the options window's results folder and outside
// editor, the dialog parent and the window's replaceable dialogs.
// Announces: nothing. Requests: the end of painting before a save, the result at the working
// size (for a save at full size), the current chain's result outside the HDR phase.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class CExposureSeries;
class CProjectSession;
class HDROptionsWindow;

class ResultSaving {
    // Its texts are the main window's: the translations know them there.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    // What saving reaches of the window.
    struct SServices {
        QWidget* pParent = nullptr;  // parent of the dialogs and message boxes
        HDROptionsWindow* pOptions = nullptr;  // the results folder and the outside editor; may be null
        const QString* pSaveFilter = nullptr;  // the save dialog's filter list
        // The window's replaceable dialogs (tests set them); an empty one means the real dialog.
        const std::function<QString(const QString&, const QString&, const QString&, QString&)>* pSaveFileDialog = nullptr;
        const std::function<bool(const QString&)>* pAskRecompute = nullptr;
    };

    ResultSaving(CProjectSession& session, SServices services);

    void SaveResultImage(QString FilePath, bool bSendTo);
    void SendResultImageTo();
    void ExportExposureSeries(QString FilePath);
    void StartExternalProgram(QString program, QStringList files);
    // The format code "lastsaveformat.ini" holds (1 without the file, 0 without the key).
    static int LastSavedFormat();

private:
    QString ProposedResultName() const;
    // Runs work with the series computed at full size when preview mode is on: the preview
    // mode is off meanwhile, and the preview keeps what it shows.
    void AtFullSize(bool bFullSize, const std::function<void()>& work);

    CProjectSession& m_Session;
    SServices m_Services;
};
