#include "DerivacaoZPL.h"

#include <QCoreApplication>

#include "failure.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace printing {

namespace {

enum class Medida {
    Coordenada,   // a place or a spacing: may become 0 and may be negative
    Dimensao,     // a size: one that was given never vanishes
    Modulo,       // bar code module width or magnification: whole dots 1 to 10
    Separador,    // GS1 DataBar separator height: 1 or 2 dots
};

struct Medido
{
    int indice;   // parameter, counted from 0 after the command's name; -1: every one
    Medida medida;
};

using Regra = QList<Medido>;

constexpr Medido Todos{-1, Medida::Coordenada};

// Format commands (upper case, without prefix) -> their parameters measured
// in dots. Code 49's row height is a multiple of its module (^B4): it follows
// the module and stays. The fonts (^A plus the font's name) are handled
// apart, since their name has no fixed second letter.
const QHash<QString, Regra> &regras()
{
    using M = Medida;
    const Medido x0{0, M::Coordenada}, x1{1, M::Coordenada}, x2{2, M::Coordenada}, x4{4, M::Coordenada};
    const Medido d0{0, M::Dimensao}, d1{1, M::Dimensao}, d2{2, M::Dimensao}, d3{3, M::Dimensao},
        d4{4, M::Dimensao}, d5{5, M::Dimensao};
    const Regra alturaNo1{d1};   // ^Bxo,h,...
    const Regra alturaNo2{d2};   // ^Bxo,e,h,...
    static const QHash<QString, Regra> tabela{
        // Positions, label home, shift, top, width and length.
        {"FO", {x0, x1}}, {"FT", {x0, x1}}, {"FM", {Todos}}, {"LH", {x0, x1}}, {"LT", {x0}}, {"LS", {x0}},
        {"PW", {d0}}, {"LL", {d0}}, {"ML", {d0}}, {"PF", {d0}},
        // Field block (width, line spacing, hanging indent), text block, field
        // parameter (gap between characters), default font, graphic symbol.
        {"FB", {d0, x2, x4}}, {"TB", {d1, d2}}, {"FP", {x1}}, {"CF", {d1, d2}}, {"GS", {d1, d2}},
        // Box, circle, ellipse, diagonal: sizes and line thickness.
        {"GB", {d0, d1, d2}}, {"GC", {d0, d1}}, {"GE", {d0, d1, d2}}, {"GD", {d0, d1, d2}},
        // Bar code defaults: module width, (ratio kept), height.
        {"BY", {{0, M::Modulo}, d2}},
        // Bar codes: heights and magnifications.
        {"B1", alturaNo2}, {"B2", alturaNo1}, {"B3", alturaNo2}, {"B5", alturaNo1}, {"B7", alturaNo1},
        {"B8", alturaNo1}, {"B9", alturaNo1}, {"BA", alturaNo1}, {"BB", alturaNo1}, {"BC", alturaNo1},
        {"BE", alturaNo1}, {"BF", alturaNo1}, {"BI", alturaNo1}, {"BJ", alturaNo1}, {"BK", alturaNo2},
        {"BL", alturaNo1}, {"BM", alturaNo2}, {"BP", alturaNo2}, {"BS", alturaNo1}, {"BU", alturaNo1},
        {"BZ", alturaNo1}, {"BX", alturaNo1},
        {"B0", {{1, M::Modulo}}}, {"BO", {{1, M::Modulo}}}, {"BQ", {{2, M::Modulo}}},
        {"BR", {{2, M::Modulo}, {3, M::Separador}, d4}},
        {"BT", {{1, M::Modulo}, d3, {4, M::Modulo}, d5}},
    };
    return tabela;
}

// The font commands: ^Afo,h,w (the orientation is the first parameter).
const Regra &regraFonte()
{
    static const Regra regra{{1, Medida::Dimensao}, {2, Medida::Dimensao}};
    return regra;
}

// `valor` * destino / origem to the nearest whole number; a tie goes away
// from zero, or down when `empateParaBaixo` (a module that grows by half a dot
// would widen the whole symbol past the room the design gave it).
qint64 escalaInteira(qint64 valor, qint64 origem, qint64 destino, bool empateParaBaixo)
{
    const qint64 numerador = valor * destino;
    const qint64 magnitude = numerador < 0 ? -numerador : numerador;
    const qint64 arredondado = (2 * magnitude + origem - (empateParaBaixo ? 1 : 0)) / (2 * origem);
    return numerador < 0 ? -arredondado : arredondado;
}

class Derivador
{
public:
    Derivador(const QString &zpl, int origem, int destino) : m_zpl(zpl), m_origem(origem), m_destino(destino) {}

    DerivacaoZPL derivar()
    {
        const qsizetype n = m_zpl.size();
        m_resultado.zpl.reserve(n + n / 8);
        qsizetype i = 0;
        while (i < n) {
            const QChar c = m_zpl.at(i);
            if (c != m_formato && c != m_controle) {
                m_resultado.zpl += c;
                ++i;
                continue;
            }
            i = comando(i);
        }
        return m_resultado;
    }

private:
    bool ePrefixo(QChar c) const { return c == m_formato || c == m_controle; }

    // Copies the command whose prefix is at `inicio`, scaled; returns where the next text starts.
    qsizetype comando(qsizetype inicio)
    {
        const qsizetype n = m_zpl.size();
        const bool controle = m_zpl.at(inicio) == m_controle && m_zpl.at(inicio) != m_formato;
        qsizetype fimNome = inicio + 1;
        while (fimNome < n && fimNome < inicio + 3 && !ePrefixo(m_zpl.at(fimNome)))
            ++fimNome;
        const QString escrito = m_zpl.mid(inicio, fimNome - inicio);
        const QString nome = escrito.mid(1).toUpper();

        // The new prefix or delimiter is the one character after the name,
        // and counts from the next command on.
        if (nome == QLatin1String("CC") || nome == QLatin1String("CT") || nome == QLatin1String("CD")) {
            const qsizetype fim = qMin(n, fimNome + 1);
            m_resultado.zpl += QStringView(m_zpl).mid(inicio, fim - inicio);
            if (fim > fimNome) {
                const QChar novo = m_zpl.at(fimNome);
                QChar &alterado = nome == QLatin1String("CC")   ? m_formato
                                  : nome == QLatin1String("CT") ? m_controle
                                                                : m_delimitador;
                alterado = novo;
            }
            return fim;
        }

        // Field data and comments end only at the next format command.
        const bool dados = !controle && (nome == QLatin1String("FD") || nome == QLatin1String("FX")
                                         || nome == QLatin1String("FV"));
        qsizetype fim = fimNome;
        while (fim < n && m_zpl.at(fim) != m_formato && (dados || m_zpl.at(fim) != m_controle))
            ++fim;
        const QString parametros = m_zpl.mid(fimNome, fim - fimNome);
        m_resultado.zpl += escrito;
        m_resultado.zpl += dados ? parametros
                           : controle ? parametrosControle(nome, parametros, inicio, escrito)
                                      : parametrosFormato(nome, parametros, inicio, escrito);
        return fim;
    }

    QString parametrosControle(const QString &nome, const QString &parametros, qsizetype inicio, const QString &escrito)
    {
        if (nome == QLatin1String("DG") || nome == QLatin1String("DY"))
            avisa(inicio, escrito,
                   QCoreApplication::translate("Etiqueta", "Objeto carregado na impressora (gráfico ou arquivo) mantido como está: "
                                                             "refaça-o para a densidade de destino."));
        else if (nome == QLatin1String("DU") || nome == QLatin1String("DB") || nome == QLatin1String("DT")
                 || nome == QLatin1String("DS"))
            avisa(inicio, escrito,
                   QCoreApplication::translate("Etiqueta", "Fonte carregada na impressora mantida como está: "
                                                             "confira os tamanhos dos textos que a usam."));
        return parametros;
    }

    QString parametrosFormato(const QString &nome, const QString &parametros, qsizetype inicio, const QString &escrito)
    {
        if (nome == QLatin1String("MU")) {
            const QStringList partes = parametros.split(m_delimitador);
            const QString unidade = partes.value(0).trimmed().toUpper();
            if (!unidade.isEmpty())
                m_emPontos = unidade == QLatin1String("D");
            if (!partes.value(1).trimmed().isEmpty() || !partes.value(2).trimmed().isEmpty())
                avisa(inicio, escrito,
                      QCoreApplication::translate("Etiqueta", "Conversão de densidade do próprio comando mantida como está."));
            return parametros;
        }
        if (nome == QLatin1String("GF")) {
            avisa(inicio, escrito,
                   QCoreApplication::translate("Etiqueta", "Gráfico em bitmap mantido como está: refaça-o para a densidade de destino."));
            return parametros;
        }
        if (nome == QLatin1String("XG") || nome == QLatin1String("IM") || nome == QLatin1String("IL")) {
            avisa(inicio, escrito,
                   QCoreApplication::translate("Etiqueta", "Imagem gravada na impressora usada como está: "
                                                             "refaça-a para a densidade de destino."));
            return parametros;
        }
        // Measures in inches or millimetres do not depend on the density.
        if (!m_emPontos)
            return parametros;
        if (nome.startsWith(QLatin1Char('A'))) {
            // A font file of bitmaps keeps its dots; a TrueType one scales.
            const QString arquivo = parametros.split(m_delimitador).value(3).trimmed().toUpper();
            if (nome == QLatin1String("A@") && !arquivo.isEmpty() && !arquivo.endsWith(QLatin1String(".TTF"))
                && !arquivo.endsWith(QLatin1String(".TTE"))) {
                avisa(inicio, escrito,
                       QCoreApplication::translate("Etiqueta", "Fonte de arquivo %1 mantida no tamanho original: confira a altura e a largura.")
                           .arg(arquivo));
                return parametros;
            }
            return escala(parametros, regraFonte(), inicio, escrito);
        }
        const auto regra = regras().constFind(nome);
        return regra == regras().cend() ? parametros : escala(parametros, *regra, inicio, escrito);
    }

    QString escala(const QString &parametros, const Regra &regra, qsizetype inicio, const QString &escrito)
    {
        QStringList partes = parametros.split(m_delimitador);
        for (const Medido &medido : regra) {
            const int primeiro = medido.indice < 0 ? 0 : medido.indice;
            const int ultimo = medido.indice < 0 ? int(partes.size()) - 1 : medido.indice;
            for (int indice = primeiro; indice <= ultimo && indice < partes.size(); ++indice)
                partes[indice] = escalaParametro(partes.at(indice), medido.medida, inicio, escrito);
        }
        return partes.join(m_delimitador);
    }

    // A whole number, with the blanks around it kept; anything else as it is.
    QString escalaParametro(const QString &texto, Medida medida, qsizetype inicio, const QString &escrito)
    {
        static const QRegularExpression numero(QStringLiteral("^(\\s*)(-?\\d{1,9})(\\s*)$"));
        const QRegularExpressionMatch m = numero.match(texto);
        if (!m.hasMatch())
            return texto;
        const qint64 valor = m.captured(2).toLongLong();
        qint64 novo = escalaInteira(valor, m_origem, m_destino, medida == Medida::Modulo);
        switch (medida) {
        case Medida::Coordenada:
            break;
        case Medida::Dimensao:
            if (valor > 0)
                novo = qMax<qint64>(1, novo);
            break;
        case Medida::Modulo:
        case Medida::Separador: {
            if (valor <= 0)
                return texto;
            const qint64 limite = medida == Medida::Modulo ? 10 : 2;
            const double exato = double(valor) * m_destino / m_origem;
            novo = qBound<qint64>(1, novo, limite);
            // Bars are whole dots: a module that falls between two makes every
            // symbol after it wider or narrower than the design.
            if (novo != exato)
                avisa(inicio, escrito,
                      (novo > exato ? QCoreApplication::translate("Etiqueta", "O valor %1 daria %2 pontos e ficou %3 (pontos "
                                                                            "inteiros, de 1 a %4): o código de barras fica %5 % mais largo.")
                                    : QCoreApplication::translate("Etiqueta", "O valor %1 daria %2 pontos e ficou %3 (pontos "
                                                                            "inteiros, de 1 a %4): o código de barras fica %5 % mais estreito."))
                           .arg(valor)
                           .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(exato, 'g', 3))
                           .arg(novo)
                           .arg(limite)
                           .arg(qRound(qAbs(novo / exato - 1) * 100)));
            break;
        }
        }
        return m.captured(1) + QString::number(novo) + m.captured(3);
    }

    void avisa(qsizetype inicio, const QString &escrito, const QString &motivo)
    {
        const int linha = int(QStringView(m_zpl).left(inicio).count(QLatin1Char('\n'))) + 1;
        m_resultado.avisos.append({inicio, linha, escrito, motivo});
    }

    const QString &m_zpl;
    const qint64 m_origem;
    const qint64 m_destino;
    QChar m_formato{u'^'};
    QChar m_controle{u'~'};
    QChar m_delimitador{u','};
    bool m_emPontos = true;
    DerivacaoZPL m_resultado;
};

} // namespace

int pontosPorMilimetro(const QString &resolucao)
{
    if (resolucao == QLatin1String("1"))
        return 8;
    if (resolucao == QLatin1String("2"))
        return 12;
    if (resolucao == QLatin1String("3"))
        return 24;
    throw core::Failure(QCoreApplication::translate("Etiqueta", "Resolução de impressora (%1) não prevista.").arg(resolucao));
}

DerivacaoZPL derivarZPL(const QString &zpl, int origem, int destino)
{
    return Derivador(zpl, origem, destino).derivar();
}

} // namespace printing
