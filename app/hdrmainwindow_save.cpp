// Saving the result: the window's save commands forward to the result-saving workflow; the
// writer's entry points stay reachable through the window for its callers.
#include "app/hdrmainwindow.h"

#include "app/resultsaving.h"
#include "services/resultwriter.h"

// Must run after the options window and the save dialog exist, since the workflow keeps their
// pointers; the save slots below require it to have run.
void HDRMainWindow::createResultSaving()
{
    ResultSaving::SServices services;
    services.pParent = this;
    services.pOptions = m_pOptionsWindow;
    services.pSaveFilter = &m_strSaveFilter;
    services.pSaveFileDialog = &m_SaveFileDialog;
    services.pAskRecompute = &m_AskRecompute;
    m_pResultSaving = std::make_unique<ResultSaving>(m_Session, std::move(services));
}

int HDRMainWindow::LastSavedFormat()
{
    // A static call, so it answers even before createResultSaving has run.
    return ResultSaving::LastSavedFormat();
}

bool HDRMainWindow::SaveImageFile(QString strPath, unsigned short* pPicture, int iWidth, int iHeight,
                                  QString strMasterPath)
{
    // The writer functions are static on ResultWriter; these members only let callers reach them
    // through the window, without any state of their own.
    return ResultWriter::SaveImageFile(strPath, pPicture, iWidth, iHeight, strMasterPath);
}

void HDRMainWindow::add_tags(FIBITMAP* pBitmap)
{
    ResultWriter::AddTags(pBitmap);
}

void HDRMainWindow::add_tag(FREE_IMAGE_MDMODEL eModel, FIBITMAP* pBitmap, const char* szKey, const char* szValue)
{
    ResultWriter::AddTag(eModel, pBitmap, szKey, szValue);
}

bool HDRMainWindow::ExportExposureFile(QString strPath, unsigned short* pPicture, unsigned short* pWeights,
                                       short* pOffsets, int iWidth, int iHeight, int iAlpha)
{
    return ResultWriter::ExportExposureFile(strPath, pPicture, pWeights, pOffsets, iWidth, iHeight, iAlpha);
}

void HDRMainWindow::saveResultImage(QString FilePath, bool bSendTo)
{
    // The path is moved into the workflow, and bSendTo passes unchanged.
    m_pResultSaving->SaveResultImage(std::move(FilePath), bSendTo);
}

void HDRMainWindow::sendResultImageTo()
{
    m_pResultSaving->SendResultImageTo();
}

void HDRMainWindow::exportExposureSeries(QString FilePath)
{
    m_pResultSaving->ExportExposureSeries(std::move(FilePath));
}

void HDRMainWindow::startExternalProgram(QString program, QStringList files)
{
    // Both the program and the file list are moved into the workflow.
    m_pResultSaving->StartExternalProgram(std::move(program), std::move(files));
}
