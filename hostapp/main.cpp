#include "HostCommands.h"

#include <QApplication>
#include <QTextStream>

// korva-host plays the host application: it owns the database connection,
// writes the session rows and drives the module through its exports.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("korva-host"));
    QApplication::setOrganizationName(QStringLiteral("korva"));

    QStringList arguments = QApplication::arguments().mid(1);
    const QString command = arguments.value(0);
    if (command == QLatin1String("init-db"))
        return initDatabase(arguments.mid(1));
    if (command == QLatin1String("sql"))
        return runSql(arguments.mid(1));
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        QTextStream(stdout) << "usage:\n"
                               "  korva-host [--db FILE] [--user NAME] [--language 1|2|3] [--company N] [--modeless]\n"
                               "  korva-host init-db FILE\n"
                               "  korva-host sql --db FILE [--user NAME] [--bind NAME=VALUE]... STATEMENT...\n";
        return 0;
    }
    return runModule(arguments);
}
