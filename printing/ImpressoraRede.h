#pragma once

#include "networkchannel.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

namespace printing {

// A run of labels to a network printer (port "tcp://HOST[:PORT]"): one
// connection for the whole run, opened with the first label. Before anything
// is sent the printer's host status is asked: a printer that reports a
// condition that keeps it from printing stops the run with a message naming
// it; one that does not answer in time, or answers something that is no
// status, is printed to anyway, with a note in the program's log.
//
// A label counts as received once the printer's side has acknowledged all its
// bytes: `recebida` is called once for each, in order, as that becomes known.
// encerrar() waits, within the time-out, for the printer to take everything.
// Every failure raises Failure naming the port and how many labels the
// printer received; what it had not taken is dropped with the connection, so
// that it does not print later.
class ImpressoraRede
{
public:
    ImpressoraRede(const QString &porta, const spool::NetworkAddress &endereco, std::chrono::milliseconds tempoLimite,
                   std::function<void()> recebida = {});

    // Sends one label, its bytes exactly.
    void enviar(const QString &etiqueta);
    // Waits for the printer to take every label sent, then closes the
    // connection when one was opened.
    void encerrar();

private:
    void abrir();
    // Calls `recebida` for the labels the printer has taken since the last call.
    void contarRecebidas();
    [[noreturn]] void falharEnvio();

    QString m_porta;
    spool::NetworkChannel m_canal;
    std::function<void()> m_recebida;
    bool m_aberto = false;
    QList<qint64> m_fimDasPendentes;   // where each label not yet taken ends, in bytes written
    int m_enviadas = 0;
    int m_recebidas = 0;
};

// The conditions of `estado` that keep a printer from printing, in
// Portuguese, separated by commas; empty when there is none.
QString condicoesImpressora(const spool::PrinterStatus &estado);

// What a network printer answers when asked for its state.
struct EstadoImpressoraRede
{
    bool pronta;         // answered its status, and no condition keeps it from printing
    QString descricao;   // in Portuguese
};

// Asks the printer at `porta` for its host status over a connection of its
// own: "pronta"; the conditions that keep it from printing; "sem resposta ao
// pedido de estado" (a printer that answers nothing cannot be told from one
// that takes nothing); "resposta ilegível ao pedido de estado"; "fechou a
// conexão"; "não alcançada" when no connection could be made; "porta
// inválida" for a port name that is not "tcp://HOST[:PORT]". Only "pronta"
// is ready.
EstadoImpressoraRede consultarImpressoraRede(const QString &porta, std::chrono::milliseconds tempoLimite);

} // namespace printing
