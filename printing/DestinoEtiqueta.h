#pragma once

#include "ModuleSettings.h"

#include <QString>

#include <functional>
#include <memory>

namespace printing {

// Where a run of labels goes, chosen by the port name:
//   "GENERIC" (any letter case)  a raw spooler job per label to the first
//                                printer whose name contains "Generic", else
//                                to the printer selected before
//   "TSPRN" (exactly)            the label's text printed on the selected printer
//   "tcp://HOST[:PORT]"          a network printer, one connection for the run
//                                (see ImpressoraRede); another port name
//                                beginning "tcp://" is an error
//   anything else                a device (LPT1..3, COM1..3, PRN) or a file
//                                path, written as UTF-8 followed by CR LF,
//                                opened and closed for each label
//
// `recebida` is called once for each label the port has taken, in order: at
// once for the spooler, the text device and a device; for a network printer
// once it has taken all the label's bytes.
class DestinoEtiqueta
{
public:
    virtual ~DestinoEtiqueta() = default;
    // Sends one label. Raises Failure naming the step that failed.
    virtual void enviar(const QString &etiqueta) = 0;
    // Ends the run once every label sent was taken.
    virtual void encerrar() {}
};

// The destination of `porta`. Raises Failure for a port written as a network
// printer's that names none.
std::unique_ptr<DestinoEtiqueta> criarDestino(const QString &porta, const session::RotasPorta &rotas,
                                              std::function<void()> recebida = {});

} // namespace printing

// Sends `dados` as UTF-8 in a raw spooler job to the first printer whose name
// contains `impressora` ignoring case, which becomes the selected printer, else
// to the printer selected before. True when the spooler took the job; false
// when there is no printer to send to or the spooler refused or could not be
// reached.
bool EnviarParaSpooler(const QString &impressora, const QString &dados);
