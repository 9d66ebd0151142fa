#include "HostCommands.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>

// korva-host plays the host application: it owns the database connection,
// writes the session rows and drives the module through its exports.
int main(int argc, char *argv[])
{
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Only running the module needs windows; the other commands work without a display.
    const bool commandLineOnly = command == QLatin1String("init-db") || command == QLatin1String("sql")
                                 || command == QLatin1String("fill") || command == QLatin1String("printers")
                                 || command == QLatin1String("check")
                                 || command == QLatin1String("--help")
                                 || command == QLatin1String("-h");
    // Printing needs fonts and the printer classes, not a window: a display is
    // used only when one is asked for.
    const bool printing = command == QLatin1String("print") || command == QLatin1String("preview")
                          || command == QLatin1String("render");
    if (printing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (commandLineOnly)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else if (printing)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korva-host"));
    QCoreApplication::setOrganizationName(QStringLiteral("korva"));

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (command == QLatin1String("init-db"))
        return initDatabase(arguments.mid(1));
    if (command == QLatin1String("sql"))
        return runSql(arguments.mid(1));
    if (command == QLatin1String("preview"))
        return previewLayout(arguments.mid(1));
    if (command == QLatin1String("render"))
        return renderLabel(arguments.mid(1));
    if (printing)
        return printLayout(arguments.mid(1));
    if (command == QLatin1String("fill"))
        return fillLayout(arguments.mid(1));
    if (command == QLatin1String("printers"))
        return listPrinters(arguments.mid(1));
    if (command == QLatin1String("check"))
        return checkLayout(arguments.mid(1));
    if (commandLineOnly) {
        QTextStream(stdout) << "usage:\n"
                               "  korva-host [--db FILE] [--user NAME] [--language 1|2|3] [--company N] [--modeless]\n"
                               "  korva-host init-db FILE\n"
                               "  korva-host sql --db FILE [--user NAME] [--bind NAME=VALUE]... STATEMENT...\n"
                               "  korva-host print --db FILE --layout ID [--bind NAME=VALUE]... [--port PORT]\n"
                               "                   [--resolution 1|2|3] [--query TEXT] [--user NAME] [--company N]\n"
                               "                   [--station NAME]\n"
                               "  korva-host printers\n"
                               "  korva-host fill --db FILE --layout ID [--bind NAME=VALUE]... [--resolution 1|2|3]\n"
                               "                  [--user NAME] [--company N]\n"
                               "  korva-host check --db FILE --layout ID [--bind NAME=VALUE]... [--user NAME] [--company N]\n"
                               "  korva-host preview --db FILE --layout ID [--bind NAME=VALUE]... [--resolution 1|2|3]\n"
                               "                     [--size WIDTHxHEIGHT] --out FILE.png [--user NAME] [--company N]\n"
                               "  korva-host render FILE.zpl --out FILE.png [--dpmm 8|12|24] [--size WxH[in|cm|mm]]\n"
                               "                    [--index N]\n";
        return 0;
    }
    return runModule(arguments);
}
