#pragma once

#include "networkchannel.h"

#include <QString>

#include <chrono>
#include <optional>

// A run of labels to a network printer (port "tcp://HOST[:PORT]"): one
// connection for the whole run, opened with the first label. Before anything
// is sent the printer's host status is asked: a printer that reports a
// condition that keeps it from printing stops the run with a message naming
// it; one that does not answer in time is printed to anyway, with a note in
// the program's log. Every failure raises Failure naming the port.
class ImpressoraRede
{
public:
    ImpressoraRede(const QString &porta, const spool::NetworkAddress &endereco, std::chrono::milliseconds tempoLimite);

    // Sends one label, its bytes exactly.
    void enviar(const QString &etiqueta);
    // Closes the connection when one was opened.
    void encerrar();

private:
    void abrir();

    QString m_porta;
    spool::NetworkChannel m_canal;
    bool m_aberto = false;
};

// The conditions of `estado` that keep a printer from printing, in
// Portuguese, separated by commas; empty when there is none.
QString condicoesImpressora(const spool::PrinterStatus &estado);

// What a network printer answers when asked for its state.
struct EstadoImpressoraRede
{
    bool pronta;         // reached, and no condition keeps it from printing
    QString descricao;   // in Portuguese
};

// Asks the printer at `porta` for its host status over a connection of its
// own: "pronta"; the conditions that keep it from printing; "sem resposta ao
// pedido de estado" (counted ready: it is printed to); "não alcançada" when
// no connection could be made; "porta inválida" for a port name that is not
// "tcp://HOST[:PORT]".
EstadoImpressoraRede consultarImpressoraRede(const QString &porta, std::chrono::milliseconds tempoLimite);
