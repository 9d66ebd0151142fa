#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

namespace session {
struct RenderizacaoEtiqueta;
}

namespace printing {

// The label preview's picture: one filled label drawn by the project's own ZPL
// renderer, in process, or posted to a rendering service that speaks the
// Labelary API (which answers with a PNG) when the setting preview/baseUrl
// names one.

// What the user is told of a label the renderer refused: "Erro na geração da
// etiqueta.Verifique possíveis falhas no código ZPL.".
QString mensagemFalhaZpl();

// The density segment of a resolution code: "1" "8dpmm" (203 dpi), "2"
// "12dpmm" (300 dpi), "3" "24dpmm" (600 dpi). Raises Failure for any other.
QString densidadeEtiqueta(const QString &resolucao);

// The rendering address: `base`, "/v1/printers/", `densidade`, "/labels/",
// width "x" height (the label size given in centimetres, written in inches in
// general format with up to 15 significant digits and a point as the decimal
// separator whatever the workstation's format) and "/0/" (the first label).
QUrl montarUrlRenderizacao(const QString &base, const QString &densidade, double larguraCm, double alturaCm);

// The picture of the first label of `zpl` at the density of `resolucao` and
// the label size given in centimetres: drawn in process, or by the service
// `renderizacao` names (the context's renderer, from preview/baseUrl; posted as UTF-8 unchanged, within
// the preview's time-out). When no picture comes, raises Failure with what
// happened followed by the cause: the preview's message ("Erro na geração da
// etiqueta...") for a label the renderer or the service refused, its own text
// for a service that did not answer in time, could not be reached or failed.
QImage renderizarEtiqueta(const session::RenderizacaoEtiqueta &renderizacao, const QString &zpl, const QString &resolucao,
                          double larguraCm, double alturaCm);

} // namespace printing
