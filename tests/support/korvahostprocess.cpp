/*
 * Runs the host program as a child process as a user would from a terminal with no display. The
 * settings file is passed through KORVA_SETTINGS and the locale is C.UTF-8. runKorvaHost waits up
 * to two minutes and returns the exit code, standard output and standard error.
 */
#include "korvahostprocess.h"

#include <QProcess>

void setUpKorvaHost(QProcess &process, const QString &settingsFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KORVA_SETTINGS", settingsFile);
    // Told no language, the program speaks the workstation's: English in the C locale.
    env.insert("LC_ALL", "C.UTF-8");
    // Removing the display variables is what makes the child run as if from a terminal with no
    // display.
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(env);
}

KorvaHostRun runKorvaHost(const QString &program, const QString &settingsFile, const QStringList &arguments)
{
    QProcess process;
    setUpKorvaHost(process, settingsFile);
    process.start(program, arguments);
    // After 120 s without finishing, the run reports exit code -1 and "did not finish".
    if (!process.waitForFinished(120000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}
