#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace widgets {
class LanguageDispatcher;
}
namespace session {
class ModuleContext;
}
class QTranslator;

namespace db {
class Database;
}

// The data module: the module's only database component, the module context
// built on it, and the language switch.
class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *owner = nullptr);
    ~TDataModule_Library() override;

    db::Database *Database1;                     // database name "Data_Base"
    widgets::LanguageDispatcher *siLangDispatcher_Main;   // Portuguese, Spanish, English

    // What the module's code shares (database, session facts, settings),
    // built with the data module at module start and passed to what needs it.
    session::ModuleContext &Contexto() const { return *m_contexto; }

    // Makes Database1 use the host's open connection and takes the connection
    // parameters the host left in the session table (the attach sequence).
    void AttachHostConnection(const QSqlDatabase &hostConnection);

    // Reads and removes the parameters handed over in the session table; returns
    // them as NAME=VALUE lines, each ended by CR LF.
    QString LerParametrosConexao();

    void SetEmpresa(double codigo_empresa);

private:
    void DataModuleCreate();
    void Database1AfterConnect();

    // The grid pack's translation of its own texts, loaded from beside the host program.
    std::unique_ptr<QTranslator> cxLocalizer;
    std::unique_ptr<session::ModuleContext> m_contexto;
};

extern TDataModule_Library *DataModule_Library;
