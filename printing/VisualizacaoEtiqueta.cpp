#include "VisualizacaoEtiqueta.h"

#include "DerivacaoZPL.h"
#include "ModuleSettings.h"
#include "failure.h"
#include "labelrenderer.h"
#include "localrenderservice.h"
#include "rendererror.h"
#include "RenderService.h"

namespace {

// Inches in general format; the C format writes a point where a
// workstation's format may write a comma, which the address must not have.
QString polegadas(double centimetros)
{
    return QString::number(centimetros / 2.54, 'g', 15);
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

QImage renderizarEtiqueta(const QUrl &url, const QString &zpl)
{
    try {
        session::renderService().ensureRunning(url);
        return render::LabelRenderer(ModuleSettings::previewTimeout()).render(url, zpl.toUtf8());
    } catch (const render::Error &falha) {
        // The fixed text tells the user what to look at; the cause below it
        // tells a service that did not answer from a label it could not draw.
        throw Failure(QStringLiteral("Erro na geração da etiqueta.Verifique possíveis falhas no código ZPL.\n\n")
                      + falha.message());
    }
}
