#include "LayoutEtiqueta.h"

#include "LayoutRepository.h"
#include "ModuleContext.h"
#include "failure.h"
#include "query.h"
#include "texthelpers.h"
#include "valueconversion.h"

#include <iterator>

namespace {

// The resolution codes and the names of their templates, in the order of
// layouts::Templates.
struct Modelo
{
    QString resolucao;
    QString nome;
};
const Modelo modelos[] = {{QStringLiteral("1"), QStringLiteral("Código ZPL 203 dpi")},
                          {QStringLiteral("2"), QStringLiteral("Código ZPL 300 dpi")},
                          {QStringLiteral("3"), QStringLiteral("Código ZPL 600 dpi")}};

// Position of a resolution code in modelos; -1 for a code that names no template.
int indiceModelo(const QString &resolucao)
{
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

TextosLayoutEtiqueta lerTextosLayoutEtiqueta(const ModuleContext &contexto, double idLayoutExp)
{
    const std::optional<layouts::StoredLayout> lido = layouts::LayoutRepository(contexto.database()).read(idLayoutExp);
    const QString codigo = codigoLayout(idLayoutExp);
    // Only the layouts of the new kind print; the others are as good as missing.
    if (!lido || !lido->newKind)
        throw Failure(QStringLiteral("Layout Etiqueta (") + codigo + QStringLiteral(") não localizado. Por favor verifique."));
    TextosLayoutEtiqueta textos;
    textos.sql = lido->text(layouts::LayoutText::Sql);
    if (isBlank(textos.sql))
        throw Failure(QStringLiteral("O campo Comando SQL do Layout Etiqueta (") + codigo
                      + QStringLiteral(") está vazio. Por favor verifique."));
    for (layouts::LayoutText modelo : layouts::Templates)
        textos.modelos << lido->text(modelo);
    return textos;
}

LayoutEtiqueta lerLayoutEtiqueta(const ModuleContext &contexto, double idLayoutExp, const QString &resolucao)
{
    const int modelo = indiceModelo(resolucao);
    if (modelo < 0)
        throw Failure(QStringLiteral("Resolução de impressora (") + resolucao
                      + QStringLiteral(") não prevista. Por favor verifique."));
    TextosLayoutEtiqueta textos = lerTextosLayoutEtiqueta(contexto, idLayoutExp);
    LayoutEtiqueta layout{textos.sql, textos.modelos.at(modelo)};
    if (isBlank(layout.modelo))
        throw Failure(QStringLiteral("O campo ") + modelos[modelo].nome + QStringLiteral(" do Layout Etiqueta (")
                      + codigoLayout(idLayoutExp) + QStringLiteral(") está vazio. Por favor verifique."));
    return layout;
}

QString resolucaoEstacao(const ModuleContext &contexto)
{
    const QString estacao = contexto.NomeEstacao();
    db::Query consulta;
    contexto.use(consulta).setSql(QStringList{QStringLiteral("select B.RESOLUCAO_IMPRESSORA_ZEBRA"),
                                              QStringLiteral("from korva_pcp.parametro_balanca b"),
                                              QStringLiteral("where b.codigo_empresa = :codigo_empresa"),
                                              QStringLiteral("and b.estacao = :estacao")});
    consulta.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(contexto.EmpresaAtual().toLongLong());
    consulta.paramByName(QStringLiteral("estacao")).setAsString(estacao);
    consulta.open();
    const QString codigo =
        consulta.isEmpty() ? QString() : consulta.fieldByName(QStringLiteral("RESOLUCAO_IMPRESSORA_ZEBRA")).asString();
    if (codigo.isEmpty())
        return QStringLiteral("1");
    if (indiceModelo(codigo) < 0)
        throw Failure(QStringLiteral("Resolução de impressora (") + codigo + QStringLiteral(") da estação ") + estacao
                      + QStringLiteral(" não prevista. Por favor verifique."));
    return codigo;
}
