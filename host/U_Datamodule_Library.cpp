/*
 * Builds the module's database component, the language switch and the context on top of them. It
 * also hands the host's connection over to that component. On attach, it adopts the host
 * connection to read and consume the parameters the host left in the session table, then applies
 * them and adopts again. Every later connect sets the role, the NLS parameters and the company.
 */
#include "U_Datamodule_Library.h"

#include "ModuleSettings.h"
#include "database.h"
#include "languagedispatcher.h"
#include "query.h"
#include "ModuleContext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

// Set by the module's start-up and cleared at library exit; every routine here reaches the
// database through it.
TDataModule_Library *DataModule_Library = nullptr;

namespace {
const QString SessionPrefix = QStringLiteral("*BDE*");
} // namespace

// Database1 must be built before m_contexto, which takes it by reference; the header's member
// order makes the initialisers run in that order.
TDataModule_Library::TDataModule_Library(QObject *owner)
    : QObject(owner),
      Database1(new db::Database(session::DataBaseName(), this)),
      siLangDispatcher_Main(new widgets::LanguageDispatcher(
          {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")},
          QStringLiteral(":/i18n/layoutetiqueta"), {QString(), QStringLiteral("es"), QStringLiteral("en")},
          this)),
      m_contexto(std::make_unique<session::ModuleContext>(*Database1))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->afterConnect = [this](db::Database &) { Database1AfterConnect(); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // The translator is removed from the application before the unique_ptr frees it.
    if (cxLocalizer)
        QCoreApplication::removeTranslator(cxLocalizer.get());
    // Database1 is a child: its destructor drops an adopted connection without
    // closing it and closes a connection of its own.
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.qm");
    // Without the file the translator is never created, and the destructor skips removal.
    if (!QFileInfo::exists(path))
        return;   // the pack's texts stay in their built-in language
    auto translator = std::make_unique<QTranslator>();
    // Only a translator that loaded is installed and kept.
    if (translator->load(path)) {
        QCoreApplication::installTranslator(translator.get());
        cxLocalizer = std::move(translator);
    }
}

void TDataModule_Library::AttachHostConnection(const QSqlDatabase &hostConnection)
{
    Database1->closeDataSets();
    Database1->close();
    Database1->adopt(hostConnection);
    // The rows were written in the host's session: only its connection sees them.
    const QString parameters = LerParametrosConexao();
    Database1->drop();
    // For example "USER NAME=x\r\nDEFAULT COMPANY=3\r\n" becomes two parameters; empty pieces are
    // skipped.
    Database1->setParams(parameters.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    Database1->adopt(hostConnection);
}

QString TDataModule_Library::LerParametrosConexao()
{
    db::Query query;
    // A row named "*BDE*USER NAME" with c_value "x" yields the line "USER NAME=x\r\n", in n_value
    // order.
    Contexto().use(query).setSql(QStringLiteral("select * from korva.korva_session where name like '*BDE*%' order by n_value"));
    query.open();
    QString lines;
    for (; !query.eof(); query.next()) {
        QString name = query.fieldByName(QStringLiteral("name")).asString();
        // Removes every case-sensitive occurrence of the prefix, leaving the parameter name.
        name.remove(SessionPrefix, Qt::CaseSensitive);
        lines += name + QLatin1Char('=') + query.fieldByName(QStringLiteral("c_value")).asString()
                 + QStringLiteral("\r\n");
    }
    query.close();
    // The rows are deleted after reading, so a second attach finds no parameters.
    query.setSql(QStringLiteral("delete korva.korva_session where name like '*BDE*%'"));
    query.execSql();
    return lines;
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    db::Query query;
    // Sets the session's current company on the server, which company-scoped queries such as the
    // logo lookup then follow.
    Contexto().use(query).setSql(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    query.execSql();
}

void TDataModule_Library::Database1AfterConnect()
{
    db::Query query;
    // Runs on every connect, before the other session settings.
    Contexto().use(query).setSql(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ") + session::ModuleSettings::rolePassword());
    query.execSql();

    query.setSql(QStringLiteral("BEGIN KORVA.SET_NLS_PARAMETERS; END;"));
    query.execSql();

    bool ok = false;
    // Parsed with the current locale; a missing or unparsable value selects company 1, while "3"
    // selects 3.
    double company = QLocale().toDouble(Database1->param(QStringLiteral("DEFAULT COMPANY")), &ok);
    if (!ok)
        company = 1;
    query.setSql(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(company);
    query.execSql();
}
