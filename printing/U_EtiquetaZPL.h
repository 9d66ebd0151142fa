#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <chrono>
#include <memory>
#include <vector>

// The label printing engine: fills a layout's ZPL template from the rows of its
// data query and sends one label per row to a printer port.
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
// Port names: "GENERIC" (any letter case) sends a raw spooler job to the first
// printer whose name contains "Generic"; "TSPRN" (exactly) prints the text on
// the selected printer; any other name is a device (LPT1..3, COM1..3, PRN) or a
// file path, written as UTF-8. A device that takes no byte for the time-out of
// the module's settings (ModuleSettings::deviceTimeout) fails the label.
// "tcp://HOST[:PORT]" (port 9100 when left out) is a network printer: a print
// run goes over one connection, each label's UTF-8 bytes exactly, after the
// printer's host status was asked, and a label counts as sent once the
// printer has taken all its bytes (see ImpressoraRede); its time-out is
// ModuleSettings::networkTimeout. Another port name beginning "tcp://" is an
// error.
//
// Resolution codes: "1" 203 dpi, "2" 300 dpi, "3" 600 dpi; any other code is
// an error.

// One parameter value for the data query.
struct TParametrosEtiqueta
{
    QString nome;       // as written after the colon in the query; matched ignoring case
    QVariant valor;     // number, date or text
    quint8 tipoDados;   // data-type code of the query layer: 1 text, 6 number, 9 date, ...
};
using PParametrosEtiqueta = TParametrosEtiqueta *;

// Parameter values in the order added. The list owns its entries; duplicate
// names are allowed and lookup by name finds the first.
class TParametrosEtiquetaList
{
public:
    TParametrosEtiquetaList() = default;
    TParametrosEtiquetaList(const TParametrosEtiquetaList &) = delete;
    TParametrosEtiquetaList &operator=(const TParametrosEtiquetaList &) = delete;

    // Takes ownership of `entry` (not null); returns its 0-based position.
    int Add(PParametrosEtiqueta entry);
    // Entry at a position; throws Failure outside the list.
    PParametrosEtiqueta Get(int index) const;
    PParametrosEtiqueta Items(int index) const { return Get(index); }
    // First entry whose name equals `nome` ignoring letter case, or null.
    PParametrosEtiqueta GetParam(const QString &nome) const;
    PParametrosEtiqueta Params(const QString &nome) const { return GetParam(nome); }
    int Count() const { return int(m_entries.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_entries;
};

// Adds one entry per row of (name, typed text), in row order, the value typed
// by tiparValorParametro (number, else date, else text without apostrophes).
void montarListaParametros(TParametrosEtiquetaList &lista, const QList<QPair<QString, QString>> &linhas);

// The data query and the template of one resolution of a layout.
struct LayoutEtiqueta
{
    QString sql;
    QString modelo;   // as stored
};

// Reads layout `idLayoutExp` (visible only when NOVO_LAYOUT = 1) and checks that
// `resolucao` is a resolution code, that the layout exists, that its data query
// is not blank and that the template of `resolucao` is not blank; each check
// that fails raises its own message.
LayoutEtiqueta lerLayoutEtiqueta(double idLayoutExp, const QString &resolucao);

// The data query and the three templates (203, 300, 600 dpi) of layout
// `idLayoutExp` as stored, templates blank or not; a layout not found and a
// blank data query raise their messages as lerLayoutEtiqueta does.
struct TextosLayoutEtiqueta
{
    QString sql;
    QStringList modelos;
};
TextosLayoutEtiqueta lerTextosLayoutEtiqueta(double idLayoutExp);

// Prints layout `idLayoutExp`: one label per row of its data query (or of
// `sqlSubstituto` when not empty) with `parametros` bound, each sent to `porta`
// and its use recorded on the server. An empty `resolucao` takes the
// workstation's setting (KORVA_PCP.PARAMETRO_BALANCA; "1" when there is none or
// it is empty); a code that names no template, given or set, and a statement
// that is not a query raise Failure before anything is run or sent. Returns
// true; every failure raises Failure, leaving the labels already sent printed
// and their uses recorded. A label is sent, and its use recorded, once the
// port has it (a network printer: once it has taken all its bytes). A blank
// label is neither sent nor recorded. `etiquetasEnviadas`, when given, counts
// the labels sent so far, also when a failure stops the run.
bool ImprimirEtiquetaZPL(const TParametrosEtiquetaList &parametros, const QString &porta,
                         const QString &sqlSubstituto, const QString &resolucao, double idLayoutExp,
                         int *etiquetasEnviadas = nullptr);

// The template filled with the first row of `sql` run with `parametros`; the
// template unchanged when the query returns no row. A `sql` that is not a
// query raises Failure without reaching the server.
QString preencherZPL(const QString &modelo, const QString &sql, const TParametrosEtiquetaList &parametros);

// The column names of `sql` run with `parametros` bound as preencherZPL binds them.
QStringList colunasConsultaEtiqueta(const QString &sql, const TParametrosEtiquetaList &parametros);

// Sends one label to a port (see the port names above). A label that is blank
// (only blanks and control characters) is not sent. Raises Failure naming the
// step that failed; a job the spooler did not take is a failure of the route.
void EnviarParaPorta(const QString &etiqueta, const QString &porta);
// The same with the device time-out given, read once by a caller that sends
// many labels instead of from the settings for each.
void EnviarParaPorta(const QString &etiqueta, const QString &porta, std::chrono::milliseconds tempoLimiteDispositivo);

// Sends `dados` as UTF-8 in a raw spooler job to the first printer whose name
// contains `impressora` ignoring case, which becomes the selected printer, else
// to the printer selected before. True when the spooler took the job; false
// when there is no printer to send to or the spooler refused or could not be
// reached.
bool EnviarParaSpooler(const QString &impressora, const QString &dados);
