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
