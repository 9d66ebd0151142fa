#include "HostCommands.h"

#include <QApplication>
#include <QGuiApplication>

#include <memory>

// korva-host plays the host application: it owns the database connection,
// writes the session rows and drives the module through its exports.
int main(int argc, char *argv[])
{
    QStringList rawArguments;
    for (int i = 1; i < argc; ++i)
        rawArguments << QString::fromLocal8Bit(argv[i]);
    takeLanguage(rawArguments);
    const QString command = rawArguments.value(0);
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

    // The arguments as the application left them (without Qt's own options).
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const std::optional<QString> language = takeLanguage(arguments);
    const bool languageKnown = !language || isLanguageCode(*language);
    // The module opens in the host's language, Portuguese unless given; a
    // language not known is refused in the workstation's.
    const bool module = !commandLineOnly && !printing;
    const QString code = !languageKnown ? QString() : language ? *language : module ? QStringLiteral("1") : QString();
    const std::unique_ptr<QTranslator> translation = instalaIdioma(code);
    if (!languageKnown)
        return refuseLanguage(*language);
    const QStringList commandArguments = arguments.mid(1);
    if (command == QLatin1String("init-db"))
        return initDatabase(commandArguments);
    if (command == QLatin1String("sql"))
        return runSql(commandArguments);
    if (command == QLatin1String("preview"))
        return previewLayout(commandArguments);
    if (command == QLatin1String("render"))
        return renderLabel(commandArguments);
    if (printing)
        return printLayout(commandArguments);
    if (command == QLatin1String("fill"))
        return fillLayout(commandArguments);
    if (command == QLatin1String("printers"))
        return listPrinters(commandArguments);
    if (command == QLatin1String("check"))
        return checkLayout(commandArguments);
    if (commandLineOnly)
        return showUsage();
    return runModule(arguments, code);
}
