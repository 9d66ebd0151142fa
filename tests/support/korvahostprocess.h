#pragma once

#include <QByteArray>
#include <QStringList>

class QProcess;

// What a run of the host program left behind.
struct KorvaHostRun
{
    int exitCode;
    QByteArray out;
    QString err;
};

// Sets `process` up to run the host program as a user would from a terminal
// without a display, with its settings in `settingsFile`; start it with
// QProcess::start().
void setUpKorvaHost(QProcess &process, const QString &settingsFile);

// Runs the host program so set up and waits for it to finish.
KorvaHostRun runKorvaHost(const QString &program, const QString &settingsFile, const QStringList &arguments);
