#include "VisualizacaoEtiqueta.h"

#include "DerivacaoZPL.h"
#include "ModuleContext.h"
#include "failure.h"
#include "labelrenderer.h"
#include "rendererror.h"
#include "zplrenderer.h"

namespace {

// Inches in general format; the C format writes a point where a
// workstation's format may write a comma, which the address must not have.
QString polegadas(double centimetros)
{
    return QString::number(centimetros / 2.54, 'g', 15);
}

const QString MensagemFalha = QStringLiteral("Erro na geração da etiqueta.Verifique possíveis falhas no código ZPL.");

QImage desenharEtiqueta(const QString &zpl, const QString &resolucao, double larguraCm, double alturaCm)
{
    zpl::RenderOptions opcoes;
    opcoes.dotsPerMm = pontosPorMilimetro(resolucao);
    opcoes.labelSizeMm = QSizeF(larguraCm * 10, alturaCm * 10);
    const zpl::RenderResult resultado = zpl::render(zpl.toUtf8(), opcoes);
    if (!resultado.ok())
        throw Failure(MensagemFalha + QStringLiteral("\n\n") + resultado.error);
    return resultado.image;
}

} // namespace

QString densidadeEtiqueta(const QString &resolucao)
{
    return QString::number(pontosPorMilimetro(resolucao)) + QStringLiteral("dpmm");
}

QUrl montarUrlRenderizacao(const QString &base, const QString &densidade, double larguraCm, double alturaCm)
{
    return QUrl(base + QStringLiteral("/v1/printers/") + densidade + QStringLiteral("/labels/") + polegadas(larguraCm)
                + QLatin1Char('x') + polegadas(alturaCm) + QStringLiteral("/0/"));
}

QImage renderizarEtiqueta(const ModuleContext &contexto, const QString &zpl, const QString &resolucao,
                          double larguraCm, double alturaCm)
{
    const RenderizacaoEtiqueta renderizacao = contexto.renderizacao();
    const QString &base = renderizacao.baseUrl;
    if (base.isEmpty())
        return desenharEtiqueta(zpl, resolucao, larguraCm, alturaCm);
    const QUrl url = montarUrlRenderizacao(base, densidadeEtiqueta(resolucao), larguraCm, alturaCm);
    try {
        return render::LabelRenderer(renderizacao.tempoLimite).render(url, zpl.toUtf8());
    } catch (const render::Error &falha) {
        // The fixed text tells the user what to look at; the cause below it
        // tells a service that did not answer from a label it could not draw.
        throw Failure(MensagemFalha + QStringLiteral("\n\n") + falha.message());
    }
}
