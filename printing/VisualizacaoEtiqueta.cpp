#include "VisualizacaoEtiqueta.h"

#include "DerivacaoZPL.h"
#include "ModuleSettings.h"
#include "failure.h"
#include "labelrenderer.h"
#include "rendererror.h"
#include "zplrenderer.h"

#include <QCoreApplication>
#include <QLocale>

namespace printing {

namespace {

// Inches in general format; the C format writes a point where a
// workstation's format may write a comma, which the address must not have.
QString polegadas(double centimetros)
{
    return QString::number(centimetros / 2.54, 'g', 15);
}

// What the user is told of a request to the rendering service that gave no
// picture: only a label the service refused is blamed on the ZPL; a service
// that is slow, not there or failing says so. The cause follows below it.
QString mensagemFalhaServico(const render::Error &falha, const session::RenderizacaoEtiqueta &renderizacao)
{
    switch (falha.kind()) {
    case render::Error::Kind::LabelRefused:
        return mensagemFalhaZpl();
    case render::Error::Kind::TimedOut:
        return QCoreApplication::translate("Etiqueta", "O serviço de visualização não respondeu em %1 segundos. Tente de novo "
                                                       "ou aumente o tempo de espera (preview/timeoutMs).")
            .arg(QLocale().toString(renderizacao.tempoLimite.count() / 1000.0, 'g', 3));
    case render::Error::Kind::Unreachable:
        return QCoreApplication::translate("Etiqueta", "Não foi possível conectar ao serviço de visualização (%1). Verifique "
                                                       "o endereço (preview/baseUrl) e a rede.")
            .arg(renderizacao.baseUrl);
    case render::Error::Kind::ServiceFault:
        break;
    }
    return QCoreApplication::translate("Etiqueta", "O serviço de visualização falhou e não devolveu a imagem da etiqueta.");
}

QImage desenharEtiqueta(const QString &zpl, const QString &resolucao, double larguraCm, double alturaCm)
{
    zpl::RenderOptions opcoes;
    opcoes.dotsPerMm = pontosPorMilimetro(resolucao);
    opcoes.labelSizeMm = QSizeF(larguraCm * 10, alturaCm * 10);
    const zpl::RenderResult resultado = zpl::render(zpl.toUtf8(), opcoes);
    if (!resultado.ok())
        throw core::Failure(mensagemFalhaZpl() + QStringLiteral("\n\n") + resultado.error);
    return resultado.image;
}

} // namespace

QString mensagemFalhaZpl()
{
    return QCoreApplication::translate("Etiqueta", "Erro na geração da etiqueta.Verifique possíveis falhas no código ZPL.");
}

QString densidadeEtiqueta(const QString &resolucao)
{
    return QString::number(pontosPorMilimetro(resolucao)) + QStringLiteral("dpmm");
}

QUrl montarUrlRenderizacao(const QString &base, const QString &densidade, double larguraCm, double alturaCm)
{
    return QUrl(base + QStringLiteral("/v1/printers/") + densidade + QStringLiteral("/labels/") + polegadas(larguraCm)
                + QLatin1Char('x') + polegadas(alturaCm) + QStringLiteral("/0/"));
}

QImage renderizarEtiqueta(const session::RenderizacaoEtiqueta &renderizacao, const QString &zpl, const QString &resolucao,
                          double larguraCm, double alturaCm)
{
    const QString &base = renderizacao.baseUrl;
    if (base.isEmpty())
        return desenharEtiqueta(zpl, resolucao, larguraCm, alturaCm);
    const QUrl url = montarUrlRenderizacao(base, densidadeEtiqueta(resolucao), larguraCm, alturaCm);
    try {
        return render::LabelRenderer(renderizacao.tempoLimite).render(url, zpl.toUtf8());
    } catch (const render::Error &falha) {
        throw core::Failure(mensagemFalhaServico(falha, renderizacao) + QStringLiteral("\n\n") + falha.message());
    }
}

} // namespace printing
