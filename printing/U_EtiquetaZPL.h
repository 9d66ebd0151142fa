#pragma once

#include "DestinoEtiqueta.h"
#include "LayoutEtiqueta.h"
#include "ParametrosEtiqueta.h"

#include <QString>
#include <QStringList>

namespace session {
class ModuleContext;
}

// The label printing engine: fills a layout's ZPL template from the rows of its
// data query and sends one label per row to a printer port. A run is a data
// source (FonteEtiqueta: the query's rows), the template parsed once
// (PreenchimentoZPL), a destination per port (DestinoEtiqueta) and the runner
// that drives them (executarImpressao); parameters are bound by
// vincularParametros, the layout read by lerLayoutEtiqueta.
//
// Placeholders in a template stand for result columns:
//   "<<" + column + ">>"          the column's value as text
//   "<<UNICODE " + column + ">>"  the text decoded from the column's hexadecimal
//                                 digits (UTF-16 code units, low byte first)
// A placeholder naming no column stays in the label as written. Placeholders
// are filled in one pass over the template (values are never searched for
// placeholders); a value within a field's data is written as field data,
// never as commands (see PreenchimentoZPL).
//
// Ports: see DestinoEtiqueta. A device that takes no byte for the device
// time-out of the settings fails the label; a network printer's time-out is
// the network one (RotasPorta).
//
// Resolution codes: "1" 203 dpi, "2" 300 dpi, "3" 600 dpi; any other code is
// an error.

// Prints layout `idLayoutExp`: one label per row of its data query (or of
// `sqlSubstituto` when not empty) with `parametros` bound, each sent to `porta`
// and its use recorded on the server. An empty `resolucao` takes the
// workstation's setting (resolucaoEstacao); a code that names no template,
// given or set, and a statement that is not a query raise Failure before
// anything is run or sent. Returns true; every failure raises Failure, leaving
// the labels already sent printed and their uses recorded. A label is sent,
// and its use recorded, once the port has it (a network printer: once it has
// taken all its bytes). A blank label is neither sent nor recorded.
// `etiquetasEnviadas`, when given, counts the labels sent so far, also when a
// failure stops the run.
bool ImprimirEtiquetaZPL(const session::ModuleContext &contexto, const TParametrosEtiquetaList &parametros,
                         const QString &porta, const QString &sqlSubstituto, const QString &resolucao,
                         double idLayoutExp, int *etiquetasEnviadas = nullptr);

// The template filled with the first row of `sql` run with `parametros`; the
// template unchanged when the query returns no row. A `sql` that is not a
// query raises Failure without reaching the server.
QString preencherZPL(const session::ModuleContext &contexto, const QString &modelo, const QString &sql,
                     const TParametrosEtiquetaList &parametros);

namespace printing {

// The column names of `sql` run with `parametros` bound as preencherZPL binds them.
QStringList colunasConsultaEtiqueta(const session::ModuleContext &contexto, const QString &sql,
                                    const TParametrosEtiquetaList &parametros);

} // namespace printing

// Sends one label to a port (see DestinoEtiqueta). A label that is blank (only
// blanks and control characters) is not sent. Raises Failure naming the step
// that failed; a job the spooler did not take is a failure of the route. The
// time-outs are the settings' unless given.
void EnviarParaPorta(const QString &etiqueta, const QString &porta);
void EnviarParaPorta(const QString &etiqueta, const QString &porta, const session::RotasPorta &rotas);
