#pragma once

#include <QByteArray>
#include <QStringList>

// What a run of the host program left behind.
struct KorvaHostRun
{
    int exitCode;
    QByteArray out;
    QString err;
};

// Runs the host program as a user would from a terminal without a display,
// with its settings in `settingsFile`.
KorvaHostRun runKorvaHost(const QString &program, const QString &settingsFile, const QStringList &arguments);
