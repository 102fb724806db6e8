// A workflow test's record of what the workflow said to the session: the requests the other
// workflows would serve and the announcements whose order matters (series, phase), in order,
// one line each. The window's hooks of a fixture write into the same list, so the order of
// everything the workflow does is one list. The requests with an answer answer as the test
// sets; where the test stands in for the project workflow, a new project is answered by
// closing the series when it is accepted.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "session/projectsession.h"

struct SSessionLog {
    QStringList lines;
    bool bFusionAnswer = true;
    bool bNewProjectAccepted = true;
    QObject context;  // the subscriptions end with the log

    SSessionLog(CProjectSession& session, bool bServeNewProject)
    {
        auto flag = [](bool b) { return QString::number(int(b)); };
        CProjectSession* pSession = &session;
        QObject::connect(&session, &CProjectSession::seriesReplaced, &context, [this](CExposureSeries* pSeries) {
            lines << (pSeries ? "series new" : "series closed");
        });
        QObject::connect(&session, &CProjectSession::phaseChanged, &context,
                         [this](CProjectSession::EPhase ePhase) { lines << QString("phase %1").arg(int(ePhase)); });
        QObject::connect(&session, &CProjectSession::fusionRequested, &context, [this](bool* pbFused) {
            lines << "fusion";
            *pbFused = bFusionAnswer;
        });
        QObject::connect(&session, &CProjectSession::exposureDisplayRequested, &context,
                         [this, flag](bool bKeep, bool bRedraw, bool bThumbnailsOnly) {
                             lines << "exposureDisplay " + flag(bKeep) + flag(bRedraw) + flag(bThumbnailsOnly);
                         });
        QObject::connect(&session, &CProjectSession::resultShownRequested, &context, [this] { lines << "resultShown"; });
        QObject::connect(&session, &CProjectSession::exposureEditingRequested, &context,
                         [this] { lines << "exposureEditing"; });
        QObject::connect(&session, &CProjectSession::postProcessingPhaseRequested, &context,
                         [this] { lines << "postProcessingPhase"; });
        QObject::connect(&session, &CProjectSession::endPaintingRequested, &context, [this] { lines << "endPainting"; });
        QObject::connect(&session, &CProjectSession::weightColorUpdateRequested, &context,
                         [this] { lines << "weightColorUpdate"; });
        QObject::connect(&session, &CProjectSession::newProjectRequested, &context, [this, pSession, bServeNewProject] {
            lines << "newProject";
            if (bServeNewProject && bNewProjectAccepted) pSession->CloseSeries();
        });
        QObject::connect(&session, &CProjectSession::filesLoadRequested, &context,
                         [this](const QStringList& paths) { lines << "filesLoad " + paths.join(' '); });
        QObject::connect(&session, &CProjectSession::seriesLoadRequested, &context, [this](const VecSExp& files) {
            QStringList paths;
            for (const SExposure& file : files) paths << file.strPath;
            lines << "seriesLoad " + paths.join(' ');
        });
        QObject::connect(&session, &CProjectSession::setUpAfterLoadRequested, &context,
                         [this, flag](bool bFromProject, bool bStored) {
                             lines << "setUpAfterLoad " + flag(bFromProject) + flag(bStored);
                         });
        QObject::connect(&session, &CProjectSession::batchProcessingRequested, &context,
                         [this](const QString& strFolder) { lines << "batchProcessing " + strFolder; });
    }
};
