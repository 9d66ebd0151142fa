/*
 * Implements the korva-host commands. Each command is a function that parses its own arguments
 * with QCommandLineParser, prints results on stdout and messages on stderr, and returns exit code
 * 0 or 1. The label commands print, fill, check and preview share startLabelCommand, which adds
 * the common options, builds the parameter list from --bind and opens a host session with the
 * current company set through KORVA.PKG_KORVA.SET_EMPRESA. The default command loads the module
 * library, writes the session rows the module reads and hands it the connection through DBSync.
 * takeLanguage must take --language out before a command parses, since no parser declares it, and
 * instalaIdioma installs the translation that texto then uses.
 */
#include "HostCommands.h"

#include "ModuleContext.h"
#include "ModuleSettings.h"

#include "DemoData.h"
#include "ImpressoraRede.h"
#include "HostSession.h"
#include "MarcadoresZPL.h"
#include "U_EtiquetaZPL.h"
#include "VisualizacaoEtiqueta.h"
#include "database.h"
#include "failure.h"
#include "query.h"
#include "sqlstatement.h"
#include "zplrenderer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace {

// Stdout stream shared by every command, created on first use. Output is buffered, so commands end
// it with Qt::endl or flush.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Same for stderr; fail and the usage messages write here.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Prints message and a newline on stderr and returns exit code 1, so a command can end with return
// fail(...).
int fail(const QString &message)
{
    err() << message << Qt::endl;
    return 1;
}

// Translates in the korva-host context. The source texts are Portuguese and QT_TRANSLATE_NOOP only
// marks them for extraction, so with no translator installed the Portuguese text is shown.
QString texto(const char *fonte)
{
    return QCoreApplication::translate("korva-host", fonte);
}

// One value per usage line; showUsage prints them in this order.
enum class Comando { Modulo, InitDb, Sql, Print, Printers, Fill, Check, Preview, Render };

// How a command is called, in the language in force; the option names stay.
QString linhaDeUso(Comando comando)
{
    switch (comando) {
    case Comando::Modulo:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host [--db ARQUIVO] [--user NOME] [--language 1|2|3] "
                                                     "[--company N] [--modeless] [--module ARQUIVO]"));
    case Comando::InitDb:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host init-db ARQUIVO"));
    case Comando::Sql:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host sql --db ARQUIVO [--user NOME] "
                                                     "[--bind NOME=VALOR]... COMANDO..."));
    case Comando::Print:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host print --db ARQUIVO --layout ID [--bind NOME=VALOR]... "
                                                     "[--port PORTA] [--resolution 1|2|3] [--query TEXTO] [--user NOME] "
                                                     "[--company N] [--station NOME]"));
    case Comando::Printers:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host printers"));
    case Comando::Fill:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host fill --db ARQUIVO --layout ID [--bind NOME=VALOR]... "
                                                     "[--resolution 1|2|3] [--user NOME] [--company N]"));
    case Comando::Check:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host check --db ARQUIVO --layout ID [--bind NOME=VALOR]... "
                                                     "[--user NOME] [--company N]"));
    case Comando::Preview:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host preview --db ARQUIVO --layout ID [--bind NOME=VALOR]... "
                                                     "[--resolution 1|2|3] [--size LARGURAxALTURA] --out ARQUIVO.png "
                                                     "[--user NOME] [--company N]"));
    case Comando::Render:
        return texto(QT_TRANSLATE_NOOP("korva-host", "korva-host render ARQUIVO.zpl --out ARQUIVO.png [--dpmm 8|12|24] "
                                                     "[--size LxA[in|cm|mm]] [--index N]"));
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// Prints uso: and the command's usage line on stderr, and returns 1.
int falhaDeUso(Comando comando)
{
    return fail(texto(QT_TRANSLATE_NOOP("korva-host", "uso:")) + QLatin1Char(' ') + linhaDeUso(comando));
}

// Parses a command's arguments; when they do not parse, prints the option not
// known, if that was the fault, and the command's usage.
bool lerArgumentos(QCommandLineParser &parser, const QStringList &arguments, Comando comando)
{
    // parse takes the first element as the program name, so one is put in front of the command's
    // own arguments. An unknown option, or a missing option value, makes parse fail.
    if (parser.parse(QStringList{QStringLiteral("korva-host")} + arguments))
        return true;
    // For other faults, such as an option given without its value, only the usage line is printed.
    if (!parser.unknownOptionNames().isEmpty())
        err() << texto(QT_TRANSLATE_NOOP("korva-host", "opção desconhecida: %1"))
                     .arg(parser.unknownOptionNames().constFirst())
              << '\n';
    falhaDeUso(comando);
    return false;
}

// Prepares statement and binds each map entry to the placeholder named by its key with a colon in
// front, e.g. key name to :name. A failed prepare or exec throws core::Failure with the driver's
// message only.
void exec(QSqlDatabase &db, const QString &statement, const QVariantMap &binds)
{
    QSqlQuery query(db);
    if (!query.prepare(statement))
        throw core::Failure(query.lastError().text());
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key(), it.value());
    if (!query.exec())
        throw core::Failure(query.lastError().text());
}

// The module library sits in ../lib beside the program's folder.
QString defaultModuleFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/liblayoutetiqueta.so");
}

// True while any top-level widget is shown; runModule's modeless loop polls it.
bool moduleWindowVisible()
{
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w->isVisible())
            return true;
    }
    return false;
}

// The session rows the module reads at DBSync, written in the host's session.
void writeSessionRows(QSqlDatabase &db, const QList<QPair<QString, QString>> &parameters)
{
    // n_value gets the pair's 1-based position, so in runModule's list LANGUAGE is 1 and USER NAME
    // is 4. Each name gets the *BDE* prefix, as in *BDE*LANGUAGE.
    int position = 0;
    for (const auto &[name, value] : parameters) {
        exec(db, QStringLiteral("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES (:name, :value, :pos)"),
             {{QStringLiteral("name"), QStringLiteral("*BDE*") + name},
              {QStringLiteral("value"), value},
              {QStringLiteral("pos"), ++position}});
    }
}

// One line per row: line breaks, tabs and backslashes inside a value are escaped.
QString escaped(const QString &value)
{
    QString text;
    text.reserve(value.size());
    // The backslash is doubled, so a value that really holds a backslash followed by n stays
    // distinct from an escaped line break: a tab between a and b becomes a\tb, while a literal
    // backslash-n becomes a\\n.
    for (QChar c : value) {
        if (c == QLatin1Char('\\'))
            text += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            text += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            text += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            text += QLatin1String("\\t");
        else
            text += c;
    }
    return text;
}

// The host's session on a database file with its current company set, as the
// host application has it when it drives the module.
QSqlDatabase openCompanySession(const QString &file, const QString &user, const QString &company)
{
    QSqlDatabase db = HostSession::open(file, user);
    exec(db, QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"),
         {{QStringLiteral("empresa"), company.toDouble()}});
    return db;
}

// The NAME=VALUE pairs given with --bind, in order.
QList<QPair<QString, QString>> bindings(const QCommandLineParser &parser)
{
    QList<QPair<QString, QString>> pairs;
    // An index of -1 (no '=') or 0 (empty name) is refused. The name is trimmed but the value is
    // kept as written, so A=b=c gives name A and value b=c, and A= gives an empty value.
    for (const QString &binding : parser.values(QStringLiteral("bind"))) {
        const int eq = binding.indexOf(QLatin1Char('='));
        if (eq <= 0)
            throw core::Failure(texto(QT_TRANSLATE_NOOP("korva-host", "--bind recebe NOME=VALOR, não \"%1\"")).arg(binding));
        pairs.append({binding.left(eq).trimmed(), binding.mid(eq + 1)});
    }
    return pairs;
}

// --bind may be repeated; parser.values returns every occurrence in the order given.
const QCommandLineOption BindOption(QStringLiteral("bind"), QStringLiteral("Parameter value, NAME=VALUE."),
                                    QStringLiteral("binding"));
// Shared option objects: --user defaults to DEMO and --company to 1 in every command that adds
// them.
const QCommandLineOption UserOption(QStringLiteral("user"), QStringLiteral("Database user."), QStringLiteral("name"),
                                    QStringLiteral("DEMO"));
const QCommandLineOption CompanyOption(QStringLiteral("company"), QStringLiteral("Current company."),
                                       QStringLiteral("n"), QStringLiteral("1"));

// What the label commands share: the session, the engine's context on a
// component of its own on it, the layout code and the parameter values.
struct LabelCommand
{
    // The host session, kept here so that it lives as long as the engine objects that adopt it.
    QSqlDatabase connection;
    db::Database dataBase{QStringLiteral("korva-host")};
    // Declared after dataBase because it is built on it: members are built in declaration order,
    // and destroyed in reverse, so context ends before dataBase.
    session::ModuleContext context{dataBase};
    // ID_LAYOUT_EXP parsed from --layout.
    double layout = 0;
    // Parameters built from the --bind pairs by montarListaParametros.
    TParametrosEtiquetaList parametros;
};

// Adds the common options to the command's own ones in `parser`, parses the
// arguments and opens the session the engine works in. Returns false after
// printing the usage of `comando` when the arguments do not make a command.
bool startLabelCommand(QCommandLineParser &parser, const QStringList &arguments, Comando comando,
                       LabelCommand &command)
{
    // Common options are added to whatever the command put into parser beforehand, then everything
    // is parsed in one pass.
    parser.addOptions({
        {QStringLiteral("db"), QStringLiteral("Database file."), QStringLiteral("file")},
        UserOption,
        CompanyOption,
        {QStringLiteral("layout"), QStringLiteral("Layout code (ID_LAYOUT_EXP)."), QStringLiteral("id")},
        BindOption,
    });
    if (!lerArgumentos(parser, arguments, comando))
        return false;
    bool isNumber = false;
    command.layout = parser.value(QStringLiteral("layout")).toDouble(&isNumber);
    // Label commands take no positional arguments.
    if (!parser.isSet(QStringLiteral("db")) || !isNumber || !parser.positionalArguments().isEmpty()) {
        falhaDeUso(comando);
        return false;
    }
    // Built before the session is opened, so a malformed --bind throws core::Failure to the
    // calling command's handler without touching the database.
    montarListaParametros(command.parametros, bindings(parser));
    command.connection = openCompanySession(parser.value(QStringLiteral("db")), parser.value(UserOption),
                                            parser.value(CompanyOption));
    // The engine's database works on the host's own connection, the session with the company
    // already set.
    command.dataBase.adopt(command.connection);
    return true;
}

} // namespace

// Prints every usage line on stdout and returns 0, unlike falhaDeUso, which writes one line on
// stderr and returns 1.
int showUsage()
{
    out() << texto(QT_TRANSLATE_NOOP("korva-host", "uso:")) << '\n';
    for (Comando comando : {Comando::Modulo, Comando::InitDb, Comando::Sql, Comando::Print, Comando::Printers,
                            Comando::Fill, Comando::Check, Comando::Preview, Comando::Render})
        out() << "  " << linhaDeUso(comando) << '\n';
    out() << texto(QT_TRANSLATE_NOOP("korva-host", "Todo comando aceita --language 1|2|3 (1 português, 2 espanhol, "
                                                   "3 inglês) para o idioma das mensagens; sem ele, vale o idioma da "
                                                   "estação de trabalho, e o módulo aberto fala português."))
          << Qt::endl;
    return 0;
}

// language is passed on unchanged as the module's LANGUAGE session row.
int runModule(const QStringList &arguments, const QString &language)
{
    QCommandLineParser parser;
    // --db defaults to the host's database file, so the module can start with no arguments at all.
    parser.addOptions({
        {QStringLiteral("db"), QStringLiteral("Database file."), QStringLiteral("file"), HostSession::defaultDatabaseFile()},
        UserOption,
        CompanyOption,
        {QStringLiteral("modeless"), QStringLiteral("Open the list without blocking.")},
        {QStringLiteral("module"), QStringLiteral("Module library file."), QStringLiteral("file"), defaultModuleFile()},
    });
    if (!lerArgumentos(parser, arguments, Comando::Modulo))
        return 1;
    if (!parser.positionalArguments().isEmpty())
        return falhaDeUso(Comando::Modulo);

    QSqlDatabase db;
    try {
        // A session failure ends the command before the library is loaded.
        db = openCompanySession(parser.value(QStringLiteral("db")), parser.value(UserOption), parser.value(CompanyOption));
    } catch (const std::exception &failure) {
        return fail(core::failureMessage(failure));
    }

    QLibrary module(parser.value(QStringLiteral("module")));
    // On a failed load, the message carries QLibrary's error text.
    if (!module.load())
        return fail(texto(QT_TRANSLATE_NOOP("korva-host", "Não foi possível carregar o módulo: %1")).arg(module.errorString()));
    using DBSyncFn = void (*)(std::uintptr_t, std::uintptr_t, std::uintptr_t);
    using OpenFn = void (*)(std::uintptr_t, std::uintptr_t);
    using ExitFn = void (*)();
    auto dbSync = reinterpret_cast<DBSyncFn>(module.resolve("DBSync"));
    auto open = reinterpret_cast<OpenFn>(module.resolve("Ex_F_LayoutEtiqueta"));
    auto libExit = reinterpret_cast<ExitFn>(module.resolve("LibExit"));
    // All three entry points must resolve; if any is missing, nothing in the module is called.
    if (!dbSync || !open || !libExit)
        return fail(texto(QT_TRANSLATE_NOOP("korva-host", "O módulo não exporta DBSync, Ex_F_LayoutEtiqueta e LibExit.")));

    int rc = 0;
    try {
        // The rows are written before DBSync, the call at which the module reads them.
        writeSessionRows(db, {{QStringLiteral("LANGUAGE"), language},
                              {QStringLiteral("DEFAULT COMPANY"), parser.value(QStringLiteral("company"))},
                              {QStringLiteral("DATABASE NAME"), parser.value(QStringLiteral("db"))},
                              {QStringLiteral("USER NAME"), parser.value(QStringLiteral("user"))}});
        // The connection is passed as the address of db, which lives until runModule returns; the
        // other two arguments are 0.
        dbSync(0, reinterpret_cast<std::uintptr_t>(&db), 0);
        const bool modeless = parser.isSet(QStringLiteral("modeless"));
        // The second argument is 1 for a blocking open and 0 for a modeless one.
        open(0, modeless ? 0 : 1);
        if (modeless) {
            // A closed list window is only hidden: run until none is visible.
            QTimer watch;
            // Checked every 200 ms; the event loop quits once no top-level window is visible.
            QObject::connect(&watch, &QTimer::timeout, [] {
                if (!moduleWindowVisible())
                    QCoreApplication::quit();
            });
            watch.start(200);
            QApplication::exec();
        }
    } catch (const std::exception &failure) {
        rc = fail(core::failureMessage(failure));
    }
    // Once the library is loaded, LibExit and unload run whether or not a step above threw.
    libExit();
    module.unload();
    return rc;
}

int initDatabase(const QStringList &arguments)
{
    // Takes exactly one argument, the path of the new file.
    if (arguments.size() != 1)
        return falhaDeUso(Comando::InitDb);
    const QString file = arguments.first();
    // Refused before anything is created. createDemoDatabase itself deletes the file when a step
    // fails, so a failed run leaves no file behind.
    if (QFileInfo::exists(file))
        return fail(texto(QT_TRANSLATE_NOOP("korva-host", "%1 já existe; escolha um arquivo novo.")).arg(file));
    try {
        createDemoDatabase(file, HostSession::rolePasswordForNewDatabase());
    } catch (const std::exception &failure) {
        return fail(core::failureMessage(failure));
    }
    out() << texto(QT_TRANSLATE_NOOP("korva-host", "Criado %1")).arg(file) << Qt::endl;
    return 0;
}

int runSql(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("db"), QStringLiteral("Database file."), QStringLiteral("file")},
        UserOption,
        BindOption,
    });
    parser.addPositionalArgument(QStringLiteral("statement"), QStringLiteral("Statements, run in order."));
    if (!lerArgumentos(parser, arguments, Comando::Sql))
        return 1;
    // Needs --db and at least one statement.
    if (!parser.isSet(QStringLiteral("db")) || parser.positionalArguments().isEmpty())
        return falhaDeUso(Comando::Sql);

    try {
        TParametrosEtiquetaList binds;
        montarListaParametros(binds, bindings(parser));
        // The first rule builds the message for a placeholder that has no --bind value.
        const printing::RegrasVinculo rules{
            [](const QString &name) {
                return texto(QT_TRANSLATE_NOOP("korva-host", "Sem valor para o parâmetro :%1 (use --bind %1=VALOR)"))
                    .arg(name);
            },
            {}};
        // A plain session as the given user, without SET_EMPRESA, unlike the label commands.
        QSqlDatabase connection = HostSession::open(parser.value(QStringLiteral("db")), parser.value(UserOption));
        db::Database database(QStringLiteral("korva-host-sql"));
        database.adopt(connection);
        for (const QString &statement : parser.positionalArguments()) {
            db::Query query;
            query.setDatabase(database);
            query.setSql(statement);
            // Binds the --bind values to the statement's placeholders by name, with the rules
            // above for any that have no value.
            printing::vincularParametros(query, binds, rules);
            // scanStatement tells whether the text returns rows; any other statement is executed
            // and prints nothing.
            if (!db::scanStatement(statement).isQuery) {
                query.execSql();
                continue;
            }
            query.setForwardOnly(true);
            query.open();
            // Tab-separated output: a header of field names, then one line per row with every
            // value escaped, so a tab or line break inside a value cannot split its row.
            out() << query.fieldNames().join(QLatin1Char('\t')) << '\n';
            for (; !query.eof(); query.next()) {
                QStringList values;
                for (int c = 0; c < query.fieldCount(); ++c)
                    values << escaped(query.field(c).asString());
                out() << values.join(QLatin1Char('\t')) << '\n';
            }
            // Flushed after each statement, so the rows of earlier statements are out before a
            // later statement's failure appears on stderr.
            out().flush();
        }
    } catch (const std::exception &failure) {
        // The first failing statement ends the command; later statements do not run.
        return fail(core::failureMessage(failure));
    }
    return 0;
}

int printLayout(const QStringList &arguments)
{
    QCommandLineParser parser;
    // --resolution has no default here, so an empty code reaches ImprimirEtiquetaZPL, which, as
    // the option text says, then follows the workstation's setting.
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("Printer port: TSPRN, GENERIC, LPT1..3, COM1..3, PRN, tcp://HOST[:PORT] or a path."),
         QStringLiteral("port"), QStringLiteral("TSPRN")},
        {QStringLiteral("resolution"), QStringLiteral("1 203 dpi, 2 300 dpi, 3 600 dpi; default: the workstation's setting."),
         QStringLiteral("code")},
        {QStringLiteral("query"), QStringLiteral("Data query run instead of the layout's."), QStringLiteral("text")},
        {QStringLiteral("station"), QStringLiteral("Workstation name for this run."), QStringLiteral("name")},
    });
    try {
        LabelCommand command;
        if (!startLabelCommand(parser, arguments, Comando::Print, command))
            return 1;
        // Replaces the context's workstation name for this run only.
        if (parser.isSet(QStringLiteral("station")))
            command.context.DefinirNomeEstacao(parser.value(QStringLiteral("station")));
        const QString port = parser.value(QStringLiteral("port"));
        // ImprimirEtiquetaZPL writes its count of sent labels through &sent.
        int sent = 0;
        // Labels sent before a failure stay printed: the count is told either way.
        const auto tellSent = [&] {
            out() << texto(QT_TRANSLATE_NOOP("korva-host", "%1 etiqueta(s) enviada(s) para %2")).arg(sent).arg(port)
                  << Qt::endl;
        };
        try {
            ImprimirEtiquetaZPL(command.context, command.parametros, port, parser.value(QStringLiteral("query")),
                                parser.value(QStringLiteral("resolution")), command.layout, &sent);
        } catch (const std::exception &) {
            tellSent();
            // Rethrown after the count so that the outer handler prints the failure and returns 1.
            throw;
        }
        tellSent();
    } catch (const std::exception &failure) {
        return fail(core::failureMessage(failure));
    }
    return 0;
}

int listPrinters(const QStringList &arguments)
{
    // Takes no arguments.
    if (!arguments.isEmpty())
        return falhaDeUso(Comando::Printers);
    const QList<session::ModuleSettings::NetworkPrinter> impressoras = session::ModuleSettings::networkPrinters();
    // Said apart from the list, which stays empty for whoever reads it.
    if (impressoras.isEmpty())
        err() << texto(QT_TRANSLATE_NOOP("korva-host", "Nenhuma impressora de rede nas configurações (grupo "
                                                       "[printers] de %1)."))
                     .arg(QDir::toNativeSeparators(session::ModuleSettings::fileName()))
              << Qt::endl;
    bool todasProntas = true;
    for (const session::ModuleSettings::NetworkPrinter &impressora : impressoras) {
        // Each configured printer is asked for its state within the configured network timeout and
        // printed as one tab-separated line: name, port and state.
        const printing::EstadoImpressoraRede estado = printing::consultarImpressoraRede(impressora.port, session::ModuleSettings::networkTimeout());
        todasProntas = todasProntas && estado.pronta;
        out() << impressora.name << '\t' << impressora.port << '\t' << estado.descricao << Qt::endl;
    }
    // 1 if any printer is not ready; an empty list returns 0.
    return todasProntas ? 0 : 1;
}

int fillLayout(const QStringList &arguments)
{
    QCommandLineParser parser;
    // The resolution defaults to 1 here, unlike in print.
    parser.addOption({QStringLiteral("resolution"), QStringLiteral("1 203 dpi, 2 300 dpi, 3 600 dpi."),
                      QStringLiteral("code"), QStringLiteral("1")});
    try {
        LabelCommand command;
        if (!startLabelCommand(parser, arguments, Comando::Fill, command))
            return 1;
        // Reads the layout's template for that resolution and its data query. preencherZPL runs
        // the query with the bound parameters, and the filled ZPL goes to stdout as is.
        const printing::LayoutEtiqueta layout =
            printing::lerLayoutEtiqueta(command.context, command.layout, parser.value(QStringLiteral("resolution")));
        out() << preencherZPL(command.context, layout.modelo, layout.sql, command.parametros);
        out().flush();
    } catch (const std::exception &failure) {
        return fail(core::failureMessage(failure));
    }
    return 0;
}

int checkLayout(const QStringList &arguments)
{
    QCommandLineParser parser;
    try {
        LabelCommand command;
        if (!startLabelCommand(parser, arguments, Comando::Check, command))
            return 1;
        // Reads the data query and every density's template, with no resolution chosen.
        const printing::TextosLayoutEtiqueta textos = printing::lerTextosLayoutEtiqueta(command.context, command.layout);
        // The columns the data query returns with the bound parameters, compared against each
        // template's markers.
        const QStringList colunas = printing::colunasConsultaEtiqueta(command.context, textos.sql, command.parametros);
        // Labels for the templates, by index.
        const char *const densidades[] = {"203 dpi", "300 dpi", "600 dpi"};
        bool todosPreenchidos = true;
        for (int i = 0; i < textos.modelos.size(); ++i) {
            const QString &modelo = textos.modelos.at(i);
            out() << densidades[i] << ": ";
            // An empty template is reported and skipped; it does not affect the exit code.
            if (modelo.trimmed().isEmpty()) {
                out() << texto(QT_TRANSLATE_NOOP("korva-host", "modelo vazio")) << '\n';
                continue;
            }
            const printing::VerificacaoModelo verificacao = printing::verificarModelo(modelo, colunas);
            // Only markers that no column fills make the exit code 1; unused columns are reported
            // but allowed.
            todosPreenchidos = todosPreenchidos && verificacao.semColuna.isEmpty();
            if (verificacao.semColuna.isEmpty() && verificacao.colunasNaoUsadas.isEmpty()) {
                out() << texto(QT_TRANSLATE_NOOP("korva-host",
                                                 "todos os marcadores são preenchidos e todas as colunas usadas"))
                      << '\n';
                continue;
            }
            out() << texto(QT_TRANSLATE_NOOP("korva-host",
                                             "%1 marcador(es) que nenhuma coluna preenche, %2 coluna(s) não usada(s)"))
                         .arg(verificacao.semColuna.size())
                         .arg(verificacao.colunasNaoUsadas.size())
                  << '\n';
            for (const printing::MarcadorSemColuna &m : verificacao.semColuna) {
                const QStringView antes = QStringView(modelo).left(m.posicao);
                const qsizetype linha = antes.count(QLatin1Char('\n')) + 1;
                const qsizetype coluna = m.posicao - antes.lastIndexOf(QLatin1Char('\n'));
                out() << "  "
                      << texto(QT_TRANSLATE_NOOP("korva-host", "marcador %1 (linha %2, coluna %3): "))
                             .arg(m.marcador)
                             .arg(linha)
                             .arg(coluna);
                // colunaParecida is a query column that differs from the marker only in letter
                // case; it is empty when there is none.
                if (m.colunaParecida.isEmpty())
                    out() << texto(QT_TRANSLATE_NOOP("korva-host", "nenhuma coluna da consulta de dados tem este nome"));
                else
                    out() << texto(QT_TRANSLATE_NOOP("korva-host", "não corresponde à coluna %1: maiúsculas e "
                                                                   "minúsculas contam na comparação dos marcadores"))
                                 .arg(m.colunaParecida);
                out() << '\n';
            }
            for (const QString &coluna : verificacao.colunasNaoUsadas)
                out() << "  " << texto(QT_TRANSLATE_NOOP("korva-host", "coluna não usada %1")).arg(coluna) << '\n';
        }
        out().flush();
        return todosPreenchidos ? 0 : 1;
    } catch (const std::exception &failure) {
        return fail(core::failureMessage(failure));
    }
}

int previewLayout(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("resolution"), QStringLiteral("1 203 dpi, 2 300 dpi, 3 600 dpi."), QStringLiteral("code"),
         QStringLiteral("1")},
        {QStringLiteral("size"), QStringLiteral("Label size in centimetres."), QStringLiteral("WIDTHxHEIGHT"),
         QStringLiteral("10x15")},
        {QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file")},
    });
    try {
        LabelCommand command;
        if (!startLabelCommand(parser, arguments, Comando::Preview, command))
            return 1;
        // --size defaults to 10x15 and must split on x into exactly two positive numbers: 10x15
        // gives 10 and 15 centimetres, while 10x or 0x15 print the usage.
        const QStringList tamanho = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
        bool larguraOk = false;
        bool alturaOk = false;
        const double largura = tamanho.value(0).toDouble(&larguraOk);
        const double altura = tamanho.value(1).toDouble(&alturaOk);
        if (!parser.isSet(QStringLiteral("out")) || tamanho.size() != 2 || !larguraOk || !alturaOk || largura <= 0
            || altura <= 0)
            return falhaDeUso(Comando::Preview);
        const QString resolucao = parser.value(QStringLiteral("resolution"));
        // Reads and fills as fill does, then draws the result with the context's renderer at that
        // resolution and size.
        const printing::LayoutEtiqueta layout = printing::lerLayoutEtiqueta(command.context, command.layout, resolucao);
        const QString etiqueta = preencherZPL(command.context, layout.modelo, layout.sql, command.parametros);
        const QImage figura = printing::renderizarEtiqueta(command.context.renderizacao(), etiqueta, resolucao, largura, altura);
        const QString arquivo = parser.value(QStringLiteral("out"));
        if (!figura.save(arquivo, "PNG"))
            return fail(texto(QT_TRANSLATE_NOOP("korva-host", "Não foi possível gravar %1")).arg(arquivo));
        out() << arquivo << ": " << figura.width() << "x" << figura.height() << "\n";
        out().flush();
    } catch (const std::exception &failure) {
        return fail(core::failureMessage(failure));
    }
    return 0;
}

namespace {

// "4x6in", "10x15cm", "100x150mm" (no unit: centimetres) in millimetres; an
// empty size when the text is no such size.
QSizeF labelSizeMm(const QString &text)
{
    // Lower-cased first, so 4X6IN is accepted. The default unit is centimetres, 10 mm.
    QString size = text.trimmed().toLower();
    double unit = 10.0;
    for (const auto &[suffix, mm] : {std::pair{"in", 25.4}, std::pair{"cm", 10.0}, std::pair{"mm", 1.0}}) {
        if (size.endsWith(QLatin1String(suffix))) {
            // Every suffix has two letters, so chop(2) removes it.
            size.chop(2);
            unit = mm;
            break;
        }
    }
    const QStringList parts = size.split(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    const double width = parts.value(0).toDouble(&widthOk);
    const double height = parts.value(1).toDouble(&heightOk);
    // 4x6in gives 101.6 by 152.4 mm and 10x15 gives 100 by 150. A text like 10 or 10x15x2 returns
    // an empty size.
    if (parts.size() != 2 || !widthOk || !heightOk)
        return {};
    return QSizeF(width * unit, height * unit);
}

} // namespace

int renderLabel(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("ZPL file to draw."));
    parser.addOptions({
        {QStringLiteral("out"), QStringLiteral("PNG file to write."), QStringLiteral("file")},
        {QStringLiteral("dpmm"), QStringLiteral("Dots per millimetre: 8, 12 or 24."), QStringLiteral("n"),
         QStringLiteral("8")},
        {QStringLiteral("size"), QStringLiteral("Label size, WIDTHxHEIGHT in in, cm or mm."), QStringLiteral("size"),
         QStringLiteral("10x15cm")},
        {QStringLiteral("index"), QStringLiteral("Which label of the file, from 0."), QStringLiteral("n"),
         QStringLiteral("0")},
    });
    if (!lerArgumentos(parser, arguments, Comando::Render))
        return 1;
    if (parser.positionalArguments().size() != 1 || !parser.isSet(QStringLiteral("out")))
        return falhaDeUso(Comando::Render);
    bool dpmmOk = false;
    bool indexOk = false;
    zpl::RenderOptions options;
    // Only integer parsing is checked before the values go to zpl::render as given.
    options.dotsPerMm = parser.value(QStringLiteral("dpmm")).toInt(&dpmmOk);
    options.labelIndex = parser.value(QStringLiteral("index")).toInt(&indexOk);
    options.labelSizeMm = labelSizeMm(parser.value(QStringLiteral("size")));
    if (!dpmmOk || !indexOk)
        return falhaDeUso(Comando::Render);
    // QSizeF::isEmpty is true for a failed parse and also for a width or height of zero or less,
    // so 0x15 is refused too.
    if (options.labelSizeMm.isEmpty())
        return fail(texto(QT_TRANSLATE_NOOP("korva-host", "Tamanho de etiqueta recusado: %1 (LARGURAxALTURA em in, "
                                                          "cm ou mm)"))
                        .arg(parser.value(QStringLiteral("size"))));

    const QString input = parser.positionalArguments().constFirst();
    QFile file(input);
    if (!file.open(QIODevice::ReadOnly))
        return fail(texto(QT_TRANSLATE_NOOP("korva-host", "Não foi possível ler %1: %2")).arg(input, file.errorString()));
    // Warnings and the label count go to stderr before the result is checked, so they appear even
    // when drawing fails.
    const zpl::RenderResult result = zpl::render(file.readAll(), options);
    for (const zpl::Warning &warning : result.warnings)
        err() << input << ": " << warning.toString() << "\n";
    err() << (result.labelCount == 1 ? texto(QT_TRANSLATE_NOOP("korva-host", "%1: 1 etiqueta")).arg(input)
                                     : texto(QT_TRANSLATE_NOOP("korva-host", "%1: %2 etiquetas")).arg(input).arg(result.labelCount))
          << Qt::endl;
    if (!result.ok())
        return fail(texto(QT_TRANSLATE_NOOP("korva-host", "Não foi possível desenhar %1: %2")).arg(input, result.error));
    const QString output = parser.value(QStringLiteral("out"));
    // The PNG is written only when rendering succeeded.
    if (!result.image.save(output, "PNG"))
        return fail(texto(QT_TRANSLATE_NOOP("korva-host", "Não foi possível gravar %1")).arg(output));
    out() << output << ": " << result.image.width() << "x" << result.image.height() << Qt::endl;
    return 0;
}

// Removes every --language and --language=CODE from arguments, whichever command they come with,
// and returns the last code, or nullopt when none is given. A trailing --language with no value
// gives an empty code and removes only that element.
std::optional<QString> takeLanguage(QStringList &arguments)
{
    std::optional<QString> codigo;
    for (int i = 0; i < arguments.size();) {
        const QString &argumento = arguments.at(i);
        if (argumento == QLatin1String("--language")) {
            codigo = arguments.value(i + 1);
            // Removes the option and its value. i does not advance, because the next element has
            // moved into position i.
            arguments.remove(i, std::min(2, int(arguments.size() - i)));
        } else if (argumento.startsWith(QLatin1String("--language="))) {
            // 11 is the length of --language=.
            codigo = argumento.mid(11);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return codigo;
}

// Only the exact texts 1, 2 and 3 pass; " 2" and 02 are refused.
bool isLanguageCode(const QString &code)
{
    return code == QLatin1String("1") || code == QLatin1String("2") || code == QLatin1String("3");
}

int refuseLanguage(const QString &code)
{
    return fail(texto(QT_TRANSLATE_NOOP("korva-host", "--language recebe 1 (português), 2 (espanhol) ou 3 (inglês), "
                                                      "não \"%1\"")).arg(code));
}

std::unique_ptr<QTranslator> instalaIdioma(const QString &codigo)
{
    int idioma = codigo.toInt();
    // An empty code follows the system locale: Portuguese gives 1, Spanish 2 and any other
    // language 3. A non-numeric code gives 0 from toInt.
    if (codigo.isEmpty()) {
        const QLocale::Language local = QLocale::system().language();
        idioma = local == QLocale::Portuguese ? 1 : local == QLocale::Spanish ? 2 : 3;
    }
    const char *sufixo = idioma == 2 ? "es" : idioma == 3 ? "en" : nullptr;
    // Codes 1, 0 or any other number get no translator, since the source texts are already
    // Portuguese.
    if (!sufixo)
        return nullptr;
    auto tradutor = std::make_unique<QTranslator>();
    // A resource that is absent or fails to load also returns nullptr, leaving the Portuguese
    // texts in force.
    if (!tradutor->load(QStringLiteral(":/i18n/layoutetiqueta_%1.qm").arg(QLatin1String(sufixo))))
        return nullptr;
    // The translator is returned, not kept here: the caller must hold it for the translation to
    // stay installed.
    QCoreApplication::installTranslator(tradutor.get());
    return tradutor;
}
