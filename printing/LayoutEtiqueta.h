#pragma once

#include <QString>
#include <QStringList>

namespace session {
class ModuleContext;
}

namespace printing {

// What the engine reads of a label layout. The layout row is read in one
// place (lerTextosLayoutEtiqueta); only rows with NOVO_LAYOUT = 1 are seen.
//
// Resolution codes: "1" 203 dpi, "2" 300 dpi, "3" 600 dpi.

// The data query and the three templates (203, 300, 600 dpi) of layout
// `idLayoutExp` as stored, templates blank or not. A layout not found raises
// "Layout Etiqueta (<code>) não localizado. Por favor verifique.", a blank
// data query "O campo Comando SQL do Layout Etiqueta (<code>) está vazio. Por
// favor verifique.".
struct TextosLayoutEtiqueta
{
    QString sql;
    QStringList modelos;
};
TextosLayoutEtiqueta lerTextosLayoutEtiqueta(const session::ModuleContext &contexto, double idLayoutExp);

// The data query and the template of one resolution of a layout.
struct LayoutEtiqueta
{
    QString sql;
    QString modelo;   // as stored
};

// Layout `idLayoutExp` at resolution `resolucao`: checks that `resolucao` is a
// resolution code, that the layout exists, that its data query is not blank
// and that the template of `resolucao` is not blank; each check that fails
// raises its own message.
LayoutEtiqueta lerLayoutEtiqueta(const session::ModuleContext &contexto, double idLayoutExp, const QString &resolucao);

// The workstation's printer resolution for the current company
// (KORVA_PCP.PARAMETRO_BALANCA); "1" when the workstation has no setting or an
// empty one. A code that names no template raises Failure naming the code and
// the workstation.
QString resolucaoEstacao(const session::ModuleContext &contexto);

} // namespace printing
