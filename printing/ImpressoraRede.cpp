#include "ImpressoraRede.h"

#include "failure.h"

#include <QDebug>
#include <QStringList>
#include <QtGlobal>

ImpressoraRede::ImpressoraRede(const QString &porta, const spool::NetworkAddress &endereco,
                               std::chrono::milliseconds tempoLimite)
    : m_porta(porta), m_canal(endereco, tempoLimite)
{
}

void ImpressoraRede::abrir()
{
    if (!m_canal.open())
        throw Failure(QStringLiteral("Problemas ao abrir a porta ") + m_porta + QStringLiteral(" da impressora !"));
    m_aberto = true;
    const std::optional<spool::PrinterStatus> estado = m_canal.hostStatus();
    if (!estado) {
        qWarning().noquote() << QStringLiteral("A impressora %1 não informou seu estado a tempo; as etiquetas são "
                                               "enviadas assim mesmo.")
                                    .arg(m_porta);
        return;
    }
    const QString condicoes = condicoesImpressora(*estado);
    if (!condicoes.isEmpty())
        throw Failure(QStringLiteral("A impressora ") + m_porta + QStringLiteral(" não está pronta (") + condicoes
                      + QStringLiteral("). Nenhuma etiqueta foi enviada."));
}

void ImpressoraRede::enviar(const QString &etiqueta)
{
    if (!m_aberto)
        abrir();
    if (!m_canal.write(etiqueta))
        throw Failure(QStringLiteral("Problemas ao enviar dados para a impressora ") + m_porta + QStringLiteral(" !"));
}

void ImpressoraRede::encerrar()
{
    if (m_aberto && !m_canal.close())
        throw Failure(QStringLiteral("Problemas ao fechar a conexão com a impressora ") + m_porta + QStringLiteral(" !"));
    m_aberto = false;
}

QString condicoesImpressora(const spool::PrinterStatus &estado)
{
    QStringList condicoes;
    if (estado.paperOut)
        condicoes << QStringLiteral("sem papel");
    if (estado.ribbonOut)
        condicoes << QStringLiteral("sem fita");
    if (estado.headOpen)
        condicoes << QStringLiteral("cabeça aberta");
    if (estado.paused)
        condicoes << QStringLiteral("em pausa");
    if (estado.bufferFull)
        condicoes << QStringLiteral("memória de recepção cheia");
    return condicoes.join(QStringLiteral(", "));
}

EstadoImpressoraRede consultarImpressoraRede(const QString &porta, std::chrono::milliseconds tempoLimite)
{
    const std::optional<spool::NetworkAddress> endereco = spool::networkAddress(porta);
    if (!endereco)
        return {false, QStringLiteral("porta inválida")};
    spool::NetworkChannel canal(*endereco, tempoLimite);
    if (!canal.open())
        return {false, QStringLiteral("não alcançada")};
    const std::optional<spool::PrinterStatus> estado = canal.hostStatus();
    canal.close();
    if (!estado)
        return {true, QStringLiteral("sem resposta ao pedido de estado")};
    const QString condicoes = condicoesImpressora(*estado);
    return condicoes.isEmpty() ? EstadoImpressoraRede{true, QStringLiteral("pronta")}
                               : EstadoImpressoraRede{false, condicoes};
}
