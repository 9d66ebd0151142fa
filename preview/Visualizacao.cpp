#include "Visualizacao.h"

#include <QCoreApplication>

#include "DerivacaoZPL.h"
#include "ModuleSettings.h"
#include "VisualizacaoEtiqueta.h"
#include "failure.h"
#include "zplrenderer.h"

#include <QTransform>

#include <algorithm>

namespace preview {

namespace {

// One label drawn, before it replaces what is shown.
struct Desenho
{
    QImage imagem;
    QList<zpl::Warning> avisos;
    int quantidade = 0;
    QSizeF tamanhoCm;
    QSizeF declaradoCm; // what ^PW/^LL set, the default for a side they leave open
};

Desenho desenhaEtiqueta(const session::RenderizacaoEtiqueta &renderizacao, const QString &zpl, const QString &resolucao,
                        QSizeF tamanhoCm, int indice)
{
    Desenho d;
    d.tamanhoCm = tamanhoCm;
    d.declaradoCm = tamanhoCm;
    if (!renderizacao.baseUrl.isEmpty()) {
        // The service draws the first label and tells nothing more.
        d.imagem = printing::renderizarEtiqueta(renderizacao, zpl, resolucao, tamanhoCm.width(), tamanhoCm.height());
        return d;
    }
    const int pontosMm = printing::pontosPorMilimetro(resolucao);
    zpl::RenderOptions opcoes;
    opcoes.dotsPerMm = pontosMm;
    opcoes.labelSizeMm = tamanhoCm * 10;
    opcoes.labelIndex = indice;
    zpl::RenderResult r = zpl::render(zpl.toUtf8(), opcoes);
    if (!r.ok())
        throw core::Failure(printing::mensagemFalhaZpl() + QStringLiteral("\n\n") + r.error);
    const auto cm = [&](int pontos, double padrao) {
        const double maximo = zpl::MaxLabelInches * 2.54;
        return pontos > 0 ? std::min(maximo, pontos / (pontosMm * 10.0)) : padrao;
    };
    d.imagem = std::move(r.image);
    d.avisos = std::move(r.warnings);
    d.quantidade = r.labelCount;
    d.declaradoCm = QSizeF(cm(r.printWidth, Visualizacao::LarguraPadraoCm), cm(r.labelLength, Visualizacao::AlturaPadraoCm));
    return d;
}

// The renderer's warnings placed in the template `modelo` that `zpl` was
// filled from, worded in the language in force.
QList<Visualizacao::Aviso> avisosNoModelo(const QList<zpl::Warning> &avisos, const QString &modelo, const QString &zpl)
{
    QList<Visualizacao::Aviso> lista;
    for (const zpl::Warning &w : avisos) {
        Visualizacao::Aviso aviso;
        if (w.line > 0) {
            const QPoint p = posicaoNoModelo(modelo, zpl, w.line, w.column, w.command);
            aviso.linha = p.y();
            aviso.coluna = p.x();
            aviso.texto = QCoreApplication::translate("Visualizacao", "Linha %1, coluna %2: %3: %4").arg(p.y()).arg(p.x()).arg(w.command, w.message);
        } else {
            aviso.texto = w.message;
        }
        lista.append(aviso);
    }
    return lista;
}

// How many characters the first `bytes` bytes of a UTF-8 line hold.
int caracteres(const QByteArray &linha, int bytes)
{
    return int(QString::fromUtf8(linha.left(std::max(0, bytes))).size());
}

} // namespace

Visualizacao::Visualizacao(const QString &resolucao, FonteRenderizacao renderizacao)
    : m_resolucao(resolucao), m_renderizacao(std::move(renderizacao)), m_tamanhoCm(LarguraPadraoCm, AlturaPadraoCm)
{
}

void Visualizacao::render(const QString &zpl, const QString &modelo, int indice, int voltas, int escala)
{
    // The size the template sets is known from the last drawing; when it has
    // changed, the label is drawn again at the new size.
    const session::RenderizacaoEtiqueta renderizacao = m_renderizacao();
    Desenho d = desenhaEtiqueta(renderizacao, zpl, m_resolucao, m_tamanhoCm, indice);
    if (!m_tamanhoExplicito && d.declaradoCm != d.tamanhoCm)
        d = desenhaEtiqueta(renderizacao, zpl, m_resolucao, d.declaradoCm, indice);

    QImage base = voltas == 0 ? d.imagem : d.imagem.transformed(QTransform().rotate(90 * voltas));
    if (escala != 100) {
        const QSize lado(int(qint64(escala) * base.width() / 100), int(qint64(escala) * base.height() / 100));
        base = base.scaled(lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QList<Aviso> avisos = avisosNoModelo(d.avisos, modelo, zpl);

    m_zpl = zpl;
    m_modelo = modelo;
    m_desatualizada = false;
    m_base = base;
    m_voltas = voltas;
    m_escala = escala;
    m_indice = indice;
    m_quantidade = d.quantidade;
    m_avisos = avisos;
    m_tamanhoCm = d.tamanhoCm;
    m_tamanhoMostradoCm = d.tamanhoCm;
}

void Visualizacao::desenhar(const QString &zplPreenchido, const QString &modelo, Modo modo)
{
    if (modo == Modo::Explicito) {
        render(zplPreenchido, modelo, 0, 0, 100);
        m_zoom = 100;
        m_ajustada = false;
        return;
    }
    // A label that no longer exists gives way to the last one.
    try {
        render(zplPreenchido, modelo, m_indice, m_voltas, m_escala);
    } catch (const core::Failure &) {
        if (m_indice == 0)
            throw;
        render(zplPreenchido, modelo, 0, m_voltas, m_escala);
    }
}

void Visualizacao::mostrarEtiqueta(int indice)
{
    if (m_zpl.isEmpty() || indice < 0 || indice >= m_quantidade)
        return;
    render(m_zpl, m_modelo, indice, m_voltas, m_escala);
}

void Visualizacao::retraduzirAvisos()
{
    // The renderer words its warnings when it draws: the label shown is drawn
    // again for them; the picture and its state stay.
    if (m_avisos.isEmpty())
        return;
    try {
        const Desenho d = desenhaEtiqueta(m_renderizacao(), m_zpl, m_resolucao, m_tamanhoMostradoCm, m_indice);
        // Another renderer (the settings changed) may tell other warnings.
        if (d.avisos.size() == m_avisos.size())
            m_avisos = avisosNoModelo(d.avisos, m_modelo, m_zpl);
    } catch (const std::exception &) {
        // The warnings stay as they were worded.
    }
}

void Visualizacao::limpar()
{
    *this = Visualizacao(m_resolucao, m_renderizacao);
}

void Visualizacao::modeloAtual(const QString &texto)
{
    m_desatualizada = !vazia() && texto != m_modelo;
}

void Visualizacao::setTamanhoCm(QSizeF tamanho)
{
    m_tamanhoCm = tamanho;
    m_tamanhoExplicito = true;
}

int Visualizacao::escalaMostrada() const
{
    return int(std::lround(m_escala * m_zoom / 100.0));
}

void Visualizacao::maisZoom()
{
    m_zoom += 10;
    m_ajustada = false;
}

void Visualizacao::menosZoom()
{
    m_zoom = std::max(ZoomMinimo, m_zoom - 10);
    m_ajustada = false;
}

void Visualizacao::ajustar(QSize area)
{
    if (vazia() || area.isEmpty())
        return;
    const double cabe = std::min(double(area.width()) / m_base.width(), double(area.height()) / m_base.height());
    m_zoom = std::max(ZoomMinimo, int(cabe * 100));
    m_ajustada = true;
}

void Visualizacao::girar(const QImage &mostrada)
{
    // As the page shows it, zoom included: that becomes the new base.
    m_base = mostrada.isNull() ? QImage() : mostrada.transformed(QTransform().rotate(90));
    if (!mostrada.isNull()) {
        m_voltas = (m_voltas + 1) % 4;
        m_escala = escalaMostrada();
    }
    m_zoom = 100;
    m_ajustada = false;
}

QPoint posicaoNoModelo(const QString &modelo, const QString &preenchido, int linha, int coluna, const QString &comando)
{
    const QList<QByteArray> linhasPreenchidas = preenchido.toUtf8().split('\n');
    const QStringList linhasModelo = modelo.split(QLatin1Char('\n'));
    if (linha < 1 || linha > linhasPreenchidas.size())
        return QPoint(coluna, linha);
    const QByteArray &daLinha = linhasPreenchidas[linha - 1];
    const int colunaPreenchida = caracteres(daLinha, coluna - 1) + 1;
    if (linha > linhasModelo.size() || comando.isEmpty())
        return QPoint(colunaPreenchida, linha);
    // Which occurrence of the command it is on its line, counted in the filled text.
    const QString antes = QString::fromUtf8(daLinha.left(std::max(0, coluna - 1)));
    const int ocorrencia = int(antes.count(comando, Qt::CaseInsensitive));
    const QString &noModelo = linhasModelo[linha - 1];
    int pos = -1;
    for (int i = 0; i <= ocorrencia; ++i) {
        pos = int(noModelo.indexOf(comando, pos + 1, Qt::CaseInsensitive));
        if (pos < 0)
            return QPoint(colunaPreenchida, linha);
    }
    return QPoint(pos + 1, linha);
}

} // namespace preview
