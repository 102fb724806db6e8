// The application object. It holds an open request that arrives before the main window exists
// and hands every later one to the window. On Linux the paths given on the command line are the
// first request.
#pragma once

#include <QApplication>
#include <QString>

#include "app/openrequest.h"

class HDRApplication : public QApplication {
    Q_OBJECT

public:
    // The identifier is only logged by start-up.
    HDRApplication(int& argc, char** argv, QString strApplicationId);

    bool event(QEvent* pEvent) override;

    // The single-instance interface: present, but this program never sends or receives.
    bool isRunning() { return false; }
    bool sendMessage(const QString&) { return false; }

    // The pending request as text (for the log) and as the request the window interprets:
    // the command line's paths one by one, or the last file-open text before the window.
    QString PendingRequest() const { return m_strPendingRequest; }
    const SOpenRequest& PendingOpenRequest() const { return m_PendingOpenRequest; }

    // The command-line arguments as one request text: relative paths made absolute (start-up
    // changes the working folder before the request is read), joined by blanks, preceded by
    // the marker "-rawdevelopment " when that argument was given.
    static QString RequestFromArguments(const QStringList& arguments, const QString& strWorkingFolder);

signals:
    void messageAvailable(QString strMessage);

public slots:
    void checkForMessage() {}

private:
    QString m_strPendingRequest;
    SOpenRequest m_PendingOpenRequest;
};
