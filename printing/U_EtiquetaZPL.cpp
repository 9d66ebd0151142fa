/*
 * Entry points for printing, filling and sending ZPL labels, each reading data through a
 * FonteConsulta over a data query. A print run reads the layout, parses the template once and
 * hands source, template and destination to executarImpressao, while a fill uses only the first
 * row.
 */
#include "U_EtiquetaZPL.h"

#include "ExecucaoEtiqueta.h"
#include "FonteEtiqueta.h"
#include "ModuleContext.h"
#include "PreenchimentoZPL.h"
#include "texthelpers.h"

bool ImprimirEtiquetaZPL(const session::ModuleContext &contexto, const TParametrosEtiquetaList &parametros,
                         const QString &porta, const QString &sqlSubstituto, const QString &resolucao,
                         double idLayoutExp, int *etiquetasEnviadas)
{
    // The count starts at zero and only the send callback raises it, so a run that stops part-way
    // reports the labels already sent.
    if (etiquetasEnviadas)
        *etiquetasEnviadas = 0;
    const printing::LayoutEtiqueta layout =
        printing::lerLayoutEtiqueta(contexto, idLayoutExp, resolucao.isEmpty() ? printing::resolucaoEstacao(contexto) : resolucao);
    // A non-empty sqlSubstituto replaces the layout's data query, although lerLayoutEtiqueta has
    // already required that query to be non-blank.
    printing::FonteConsulta fonte(contexto, sqlSubstituto.isEmpty() ? layout.sql : sqlSubstituto, parametros,
                        printing::regrasImpressao(idLayoutExp));
    const printing::PreenchimentoZPL modelo(fonte.colunas(), layout.modelo);
    // A label counts as sent, and its use is recorded, once the port has it.
    const std::unique_ptr<printing::DestinoEtiqueta> destino = printing::criarDestino(porta, contexto.rotasPorta(), [&] {
        if (etiquetasEnviadas)
            ++*etiquetasEnviadas;
        contexto.SetarDataUtilizacao(idLayoutExp);
    });
    printing::executarImpressao(fonte, modelo, *destino);
    return true;
}

QString preencherZPL(const session::ModuleContext &contexto, const QString &modelo, const QString &sql,
                     const TParametrosEtiquetaList &parametros)
{
    printing::FonteConsulta fonte(contexto, sql, parametros, printing::regrasPreenchimento());
    // With no row, the template comes back unfilled, placeholders included.
    if (!fonte.proxima())
        return modelo;
    return printing::PreenchimentoZPL(fonte.colunas(), modelo).preencher(fonte);
}

QStringList printing::colunasConsultaEtiqueta(const session::ModuleContext &contexto, const QString &sql,
                                    const TParametrosEtiquetaList &parametros)
{
    return printing::FonteConsulta(contexto, sql, parametros, printing::regrasPreenchimento()).colunas();
}

void EnviarParaPorta(const QString &etiqueta, const QString &porta)
{
    EnviarParaPorta(etiqueta, porta, session::ModuleSettings::rotasPorta());
}

void EnviarParaPorta(const QString &etiqueta, const QString &porta, const session::RotasPorta &rotas)
{
    // A blank label opens no destination at all.
    if (core::isBlank(etiqueta))
        return;
    const std::unique_ptr<printing::DestinoEtiqueta> destino = printing::criarDestino(porta, rotas);
    destino->enviar(etiqueta);
    destino->encerrar();
}
