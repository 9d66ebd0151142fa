#include "DestinoEtiqueta.h"

#include "ImpressoraRede.h"
#include "devicechannel.h"
#include "failure.h"
#include "printertextchannel.h"
#include "spooler.h"

#include <QCoreApplication>

namespace printing {

namespace {

// The message for when no connection to the port could be made at all, shared by the three places
// where that happens.
core::Failure falhaConexao(const QString &porta)
{
    return core::Failure(QCoreApplication::translate("Etiqueta", "Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta));
}

// A raw spooler job per label.
class DestinoSpooler : public DestinoEtiqueta
{
public:
    DestinoSpooler(const QString &porta, std::function<void()> recebida)
        : m_porta(porta), m_recebida(std::move(recebida))
    {
    }

    // An exception from the spooler is swallowed and treated like a refusal, so the caller always
    // gets the same connection failure; `recebida` runs only after the spooler accepted the job.
    void enviar(const QString &etiqueta) override
    {
        bool aceito = false;
        try {
            // The printer name is fixed, so EnviarParaSpooler looks for a printer whose name
            // contains "Generic" whatever letter case the port was written in.
            aceito = EnviarParaSpooler(QStringLiteral("Generic"), etiqueta);
        } catch (const std::exception &) {
        }
        if (!aceito)
            throw falhaConexao(m_porta);
        if (m_recebida)
            m_recebida();
    }

private:
    QString m_porta;
    std::function<void()> m_recebida;
};

// The printer's text device or a device file, opened and closed for each label.
class DestinoCanal : public DestinoEtiqueta
{
public:
    DestinoCanal(const QString &porta, std::chrono::milliseconds tempoLimite, std::function<void()> recebida)
        : m_porta(porta), m_tempoLimite(tempoLimite), m_recebida(std::move(recebida))
    {
    }

    void enviar(const QString &etiqueta) override
    {
        // Building the channel may throw; that case and a null channel are both reported as the
        // connection failure, while a channel that exists but will not open gets its own message.
        std::unique_ptr<spool::TextChannel> canal;
        try {
            canal = abrirCanal();
        } catch (const std::exception &) {
        }
        if (!canal)
            throw falhaConexao(m_porta);
        if (!canal->open())
            throw core::Failure(QCoreApplication::translate("Etiqueta", "Problemas ao abrir a porta %1 da impressora !").arg(m_porta));
        // CR LF is appended to every label, so each label reaches the device ending in a line
        // break.
        const bool enviado = canal->write(etiqueta + QStringLiteral("\r\n"));
        // Closed even when writing failed; a failed close is the one reported.
        if (!canal->close())
            throw core::Failure(QCoreApplication::translate("Etiqueta", "Problemas ao fechar a conexão com a impressora !"));
        if (!enviado)
            throw core::Failure(QCoreApplication::translate("Etiqueta", "Problemas ao enviar dados para a impressora !"));
        // Reached only when the write and the close have both succeeded.
        if (m_recebida)
            m_recebida();
    }

private:
    std::unique_ptr<spool::TextChannel> abrirCanal() const
    {
        // An exact, case-sensitive match: "tsprn" falls through and is opened as a device or file
        // of that name.
        if (m_porta == QLatin1String("TSPRN"))
            return std::make_unique<spool::PrinterTextChannel>(spool::selectedPrinter(),
                                                               QCoreApplication::applicationName());
        // Any other name, whether a device or a file path, is opened by DeviceChannel with the
        // device time-out from the port routes.
        return std::make_unique<spool::DeviceChannel>(m_porta, m_tempoLimite);
    }

    QString m_porta;
    std::chrono::milliseconds m_tempoLimite;
    std::function<void()> m_recebida;
};

// A network printer: one connection for the run.
class DestinoRede : public DestinoEtiqueta
{
public:
    DestinoRede(const QString &porta, const spool::NetworkAddress &endereco, std::chrono::milliseconds tempoLimite,
                std::function<void()> recebida)
        : m_impressora(porta, endereco, tempoLimite, std::move(recebida))
    {
    }

    // Nothing is opened or closed per label here; the connection stays open across calls until
    // encerrar.
    void enviar(const QString &etiqueta) override { m_impressora.enviar(etiqueta); }
    void encerrar() override { m_impressora.encerrar(); }

private:
    ImpressoraRede m_impressora;
};

} // namespace

std::unique_ptr<DestinoEtiqueta> criarDestino(const QString &porta, const session::RotasPorta &rotas,
                                              std::function<void()> recebida)
{
    if (const std::optional<spool::NetworkAddress> endereco = spool::networkAddress(porta))
        return std::make_unique<DestinoRede>(porta, *endereco, rotas.tempoLimiteRede, std::move(recebida));
    // A port written as a network printer's that names none is an error,
    // never taken for a file path.
    if (porta.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive))
        throw falhaConexao(porta);
    // toUpper makes "generic", "Generic" and "GENERIC" all go to the spooler.
    if (porta.toUpper() == QLatin1String("GENERIC"))
        return std::make_unique<DestinoSpooler>(porta, std::move(recebida));
    return std::make_unique<DestinoCanal>(porta, rotas.tempoLimiteDispositivo, std::move(recebida));
}

} // namespace printing

bool EnviarParaSpooler(const QString &impressora, const QString &dados)
{
    // The selection is a side effect that outlasts the call; when no printer name matches, the
    // previous selection is used, and an empty selection returns false without contacting the
    // spooler.
    spool::selectPrinterContaining(impressora);
    const QString selecionada = spool::selectedPrinter();
    return !selecionada.isEmpty()
           && spool::sendRawJob(selecionada, QStringLiteral("Spooler Document Name"), dados.toUtf8());
}
