/*
 * Reads a label layout's SQL and its per-resolution templates from the layout repository, and
 * finds the station's printer resolution. A resolution code is turned into a position in modelos,
 * and lerLayoutEtiqueta uses that same index into the texts read in layouts::Templates order. Each
 * missing or blank piece raises core::Failure naming the layout code.
 */
#include "LayoutEtiqueta.h"

#include "LayoutRepository.h"
#include "ModuleContext.h"
#include "failure.h"
#include "query.h"
#include "texthelpers.h"
#include "valueconversion.h"

#include <QCoreApplication>

#include <iterator>

namespace printing {

namespace {

// The resolution codes and the names of their templates, in the order of
// layouts::Templates.
struct Modelo
{
    QString resolucao;
    const char *nome;   // translated when shown
};
// QT_TRANSLATE_NOOP only marks the names for extraction; lerLayoutEtiqueta translates them when it
// builds the message.
const Modelo modelos[] = {{QStringLiteral("1"), QT_TRANSLATE_NOOP("Etiqueta", "Código ZPL 203 dpi")},
                          {QStringLiteral("2"), QT_TRANSLATE_NOOP("Etiqueta", "Código ZPL 300 dpi")},
                          {QStringLiteral("3"), QT_TRANSLATE_NOOP("Etiqueta", "Código ZPL 600 dpi")}};

// Position of a resolution code in modelos; -1 for a code that names no template.
int indiceModelo(const QString &resolucao)
{
    // A linear search over three entries with exact comparison; a code such as "4" or " 1" matches
    // nothing and gives -1.
    for (int i = 0; i < int(std::size(modelos)); ++i) {
        if (modelos[i].resolucao == resolucao)
            return i;
    }
    return -1;
}

// A layout code as the messages show it: general number format.
QString codigoLayout(double idLayoutExp)
{
    return db::textOf(idLayoutExp);
}

} // namespace

TextosLayoutEtiqueta lerTextosLayoutEtiqueta(const session::ModuleContext &contexto, double idLayoutExp)
{
    // The read returns nothing for an unknown code; that case and a layout of the old kind give
    // the same "not found" message.
    const std::optional<layouts::StoredLayout> lido = layouts::LayoutRepository(contexto.database()).read(idLayoutExp);
    const QString codigo = codigoLayout(idLayoutExp);
    // Only the layouts of the new kind print; the others are as good as missing.
    if (!lido || !lido->newKind)
        throw core::Failure(QCoreApplication::translate("Etiqueta", "Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(codigo));
    TextosLayoutEtiqueta textos;
    textos.sql = lido->text(layouts::LayoutText::Sql);
    // Checks for blank rather than empty, so SQL made only of spaces or line breaks is refused as
    // well.
    if (core::isBlank(textos.sql))
        throw core::Failure(QCoreApplication::translate("Etiqueta", "O campo Comando SQL do Layout Etiqueta (%1) está vazio. "
                                                              "Por favor verifique.").arg(codigo));
    // One text for each entry of layouts::Templates, in that order, so the indexes of
    // textos.modelos match those of modelos.
    for (layouts::LayoutText modelo : layouts::Templates)
        textos.modelos << lido->text(modelo);
    return textos;
}

LayoutEtiqueta lerLayoutEtiqueta(const session::ModuleContext &contexto, double idLayoutExp, const QString &resolucao)
{
    // Checked before the repository is read, so an unknown resolution fails without touching the
    // database.
    const int modelo = indiceModelo(resolucao);
    if (modelo < 0)
        throw core::Failure(QCoreApplication::translate("Etiqueta", "Resolução de impressora (%1) não prevista. Por favor verifique.")
                          .arg(resolucao));
    TextosLayoutEtiqueta textos = lerTextosLayoutEtiqueta(contexto, idLayoutExp);
    // Resolution "2", for example, is index 1, the 300 dpi template.
    LayoutEtiqueta layout{textos.sql, textos.modelos.at(modelo)};
    if (core::isBlank(layout.modelo))
        throw core::Failure(QCoreApplication::translate("Etiqueta", "O campo %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.")
                          .arg(QCoreApplication::translate("Etiqueta", modelos[modelo].nome), codigoLayout(idLayoutExp)));
    return layout;
}

QString resolucaoEstacao(const session::ModuleContext &contexto)
{
    const QString estacao = contexto.NomeEstacao();
    db::Query consulta;
    contexto.use(consulta).setSql(QStringList{QStringLiteral("select B.RESOLUCAO_IMPRESSORA_ZEBRA"),
                                              QStringLiteral("from korva_pcp.parametro_balanca b"),
                                              QStringLiteral("where b.codigo_empresa = :codigo_empresa"),
                                              QStringLiteral("and b.estacao = :estacao")});
    // The company is bound as an integer converted from its text form.
    consulta.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(contexto.EmpresaAtual().toLongLong());
    consulta.paramByName(QStringLiteral("estacao")).setAsString(estacao);
    consulta.open();
    // Having no row for this company and station, or a row with an empty value, both fall back to
    // "1", the 203 dpi code.
    const QString codigo =
        consulta.isEmpty() ? QString() : consulta.fieldByName(QStringLiteral("RESOLUCAO_IMPRESSORA_ZEBRA")).asString();
    if (codigo.isEmpty())
        return QStringLiteral("1");
    // A stored code that names no template is an error naming both the code and the station, and
    // is never replaced by the default.
    if (indiceModelo(codigo) < 0)
        throw core::Failure(QCoreApplication::translate("Etiqueta", "Resolução de impressora (%1) da estação %2 não prevista. "
                                                              "Por favor verifique.").arg(codigo, estacao));
    return codigo;
}

} // namespace printing
