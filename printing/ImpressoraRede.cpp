/*
 * Keeps one network connection per run of labels, opened by the first enviar, and tracks which
 * labels the printer has taken by byte offsets. enviar writes a label and records the running byte
 * total as that label's end. contarRecebidas compares those ends with the bytes the channel
 * reports as taken and calls `recebida` for each label that is fully covered. falharEnvio and
 * encerrar both count what was taken before they drop or close the connection. The last two
 * functions report a printer's state without a run, over a connection of their own.
 */
#include "ImpressoraRede.h"

#include <QCoreApplication>

#include "failure.h"

#include <QDebug>
#include <QStringList>
#include <QtGlobal>

namespace printing {

ImpressoraRede::ImpressoraRede(const QString &porta, const spool::NetworkAddress &endereco,
                               std::chrono::milliseconds tempoLimite, std::function<void()> recebida)
    : m_porta(porta), m_canal(endereco, tempoLimite), m_recebida(std::move(recebida))
{
}

void ImpressoraRede::abrir()
{
    // m_aberto is set as soon as the channel opens, before the status exchange; every path below
    // that drops the connection resets it.
    if (!m_canal.open())
        throw core::Failure(QCoreApplication::translate("Etiqueta", "Problemas ao abrir a porta %1 da impressora !").arg(m_porta));
    m_aberto = true;
    const spool::HostStatusReply resposta = m_canal.hostStatus();
    switch (resposta.kind) {
    case spool::HostStatusReply::Closed:
        // falharEnvio never returns, so a printer that closes the connection on the status request
        // ends the run with "0 de 1" labels received.
        falharEnvio();
    case spool::HostStatusReply::NoAnswer:
        qWarning().noquote() << QCoreApplication::translate("Etiqueta", "A impressora %1 não informou seu estado a tempo; "
                                                                        "as etiquetas são enviadas assim mesmo.")
                                    .arg(m_porta);
        return;
    case spool::HostStatusReply::Garbled:
        qWarning().noquote() << QCoreApplication::translate("Etiqueta", "A impressora %1 respondeu ao pedido de estado com "
                                                                        "algo que não é um estado; as etiquetas são enviadas assim mesmo.")
                                    .arg(m_porta);
        return;
    case spool::HostStatusReply::Status:
        break;
    }
    const QString condicoes = condicoesImpressora(resposta.status);
    if (!condicoes.isEmpty()) {
        // Aborts instead of closing, dropping the connection with nothing written; the next enviar
        // would open it and ask for the status again.
        m_canal.abort();
        m_aberto = false;
        throw core::Failure(QCoreApplication::translate("Etiqueta", "A impressora %1 não está pronta (%2). Nenhuma etiqueta foi enviada.")
                          .arg(m_porta, condicoes));
    }
}

void ImpressoraRede::enviar(const QString &etiqueta)
{
    // Counted before anything can fail, so the label being sent is always included in the total
    // that falharEnvio reports.
    ++m_enviadas;
    if (!m_aberto)
        abrir();
    if (!m_canal.write(etiqueta))
        falharEnvio();
    // The channel's byte total after this label is the label's end: labels of 100 and 80 bytes
    // give ends 100 and 180.
    m_fimDasPendentes.append(m_canal.written());
    contarRecebidas();
}

void ImpressoraRede::contarRecebidas()
{
    const qint64 recebidos = m_canal.taken();
    // Ends are stored in increasing order, so the loop stops at the first label not fully taken;
    // with ends 100 and 180 and 150 bytes taken, only the first label counts.
    while (!m_fimDasPendentes.isEmpty() && m_fimDasPendentes.first() <= recebidos) {
        m_fimDasPendentes.removeFirst();
        ++m_recebidas;
        if (m_recebida)
            m_recebida();
    }
}

void ImpressoraRede::falharEnvio()
{
    // What the printer took before the connection failed counts; the rest is
    // dropped with the connection.
    contarRecebidas();
    m_canal.abort();
    m_aberto = false;
    throw core::Failure(QCoreApplication::translate("Etiqueta", "Problemas ao enviar dados para a impressora %1 ! A impressora "
                                                      "recebeu %2 de %3 etiqueta(s).")
                      .arg(m_porta)
                      .arg(m_recebidas)
                      .arg(m_enviadas));
}

void ImpressoraRede::encerrar()
{
    if (!m_aberto)
        return;
    // A time-out or a lost connection while waiting becomes the counted failure; otherwise
    // contarRecebidas settles the labels the wait saw taken.
    if (!m_canal.waitUntilTaken())
        falharEnvio();
    contarRecebidas();
    m_aberto = false;
    if (!m_canal.close())
        throw core::Failure(QCoreApplication::translate("Etiqueta", "Problemas ao fechar a conexão com a impressora %1 !").arg(m_porta));
}

// Conditions are listed in a fixed order and joined, so paper out plus paused gives "sem papel, em
// pausa".
QString condicoesImpressora(const spool::PrinterStatus &estado)
{
    QStringList condicoes;
    if (estado.paperOut)
        condicoes << QCoreApplication::translate("Etiqueta", "sem papel");
    if (estado.ribbonOut)
        condicoes << QCoreApplication::translate("Etiqueta", "sem fita");
    if (estado.headOpen)
        condicoes << QCoreApplication::translate("Etiqueta", "cabeça aberta");
    if (estado.paused)
        condicoes << QCoreApplication::translate("Etiqueta", "em pausa");
    if (estado.bufferFull)
        condicoes << QCoreApplication::translate("Etiqueta", "memória de recepção cheia");
    return condicoes.join(QStringLiteral(", "));
}

EstadoImpressoraRede consultarImpressoraRede(const QString &porta, std::chrono::milliseconds tempoLimite)
{
    const std::optional<spool::NetworkAddress> endereco = spool::networkAddress(porta);
    if (!endereco)
        return {false, QCoreApplication::translate("Etiqueta", "porta inválida")};
    // A separate short-lived channel, closed right after the status reply whatever that reply was;
    // no label is sent over it.
    spool::NetworkChannel canal(*endereco, tempoLimite);
    if (!canal.open())
        return {false, QCoreApplication::translate("Etiqueta", "não alcançada")};
    const spool::HostStatusReply resposta = canal.hostStatus();
    canal.close();
    switch (resposta.kind) {
    case spool::HostStatusReply::Closed:
        return {false, QCoreApplication::translate("Etiqueta", "fechou a conexão")};
    case spool::HostStatusReply::NoAnswer:
        return {false, QCoreApplication::translate("Etiqueta", "sem resposta ao pedido de estado")};
    case spool::HostStatusReply::Garbled:
        return {false, QCoreApplication::translate("Etiqueta", "resposta ilegível ao pedido de estado")};
    case spool::HostStatusReply::Status:
        break;
    }
    const QString condicoes = condicoesImpressora(resposta.status);
    return condicoes.isEmpty() ? EstadoImpressoraRede{true, QCoreApplication::translate("Etiqueta", "pronta")}
                               : EstadoImpressoraRede{false, condicoes};
}

} // namespace printing
