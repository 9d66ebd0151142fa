/*
 * Finds the placeholders of a label template, resolves which column form fills each, and checks a
 * template against its data query's column names. marcadoresDoModelo yields form indices, and
 * verificarModelo maps them back to columns (index / 2) to report unfilled placeholders and unused
 * columns.
 */
#include "MarcadoresZPL.h"

#include "zplplaceholder.h"

#include <QHash>
#include <QSet>

namespace printing {

namespace {

bool ehSinal(QChar c)
{
    return c == QLatin1Char('<') || c == QLatin1Char('>');
}

} // namespace

QString marcadorZPL(const QString &coluna, FormaMarcador forma)
{
    return (forma == FormaMarcador::Unicode ? QStringLiteral("<<UNICODE ") : QStringLiteral("<<")) + coluna
           + QStringLiteral(">>");
}

QStringList marcadoresDasColunas(const QStringList &colunas)
{
    QStringList marcadores;
    marcadores.reserve(colunas.size() * 2);
    for (const QString &coluna : colunas)
        marcadores << marcadorZPL(coluna, FormaMarcador::Texto) << marcadorZPL(coluna, FormaMarcador::Unicode);
    return marcadores;
}

QList<MarcadorNoModelo> marcadoresDoModelo(QStringView modelo, const QStringList &marcadores)
{
    QList<MarcadorNoModelo> encontrados;
    const qsizetype n = modelo.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!ehSinal(modelo[i]))
            continue;
        // Only a '<' or '>' is tried as a start; a length of 0 means no placeholder begins there.
        const qsizetype tamanho = core::zplPlaceholderLength(modelo, i);
        if (tamanho == 0)
            continue;
        encontrados.append({i, tamanho, -1});
        // Jumps to the placeholder's last character, so the loop's ++i resumes just after it and
        // its inner characters are never scanned again.
        i += tamanho - 1;
    }
    if (encontrados.isEmpty())
        return encontrados;

    // The forms written exactly, and the column forms by their folded case.
    QSet<QStringView> exatos;
    for (const MarcadorNoModelo &m : encontrados)
        exatos.insert(modelo.mid(m.posicao, m.tamanho));
    QHash<QString, QList<int>> porCaixaDobrada;
    for (int i = 0; i < marcadores.size(); ++i)
        porCaixaDobrada[marcadores.at(i).toCaseFolded()].append(i);
    for (MarcadorNoModelo &m : encontrados) {
        const auto candidatos = porCaixaDobrada.constFind(modelo.mid(m.posicao, m.tamanho).toString().toCaseFolded());
        if (candidatos == porCaixaDobrada.constEnd())
            continue;
        // The first candidate written exactly somewhere in the template wins. With column Ean and
        // a template holding both "<<EAN>>" and "<<Ean>>", index 0 fills both. With only "<<EAN>>"
        // in the template, it stays at -1.
        for (int i : *candidatos) {
            if (exatos.contains(QStringView(marcadores.at(i)))) {
                m.preenchidoPor = i;
                break;
            }
        }
    }
    return encontrados;
}

VerificacaoModelo verificarModelo(QStringView modelo, const QStringList &colunas)
{
    const QStringList marcadores = marcadoresDasColunas(colunas);
    QList<bool> usada(colunas.size(), false);
    VerificacaoModelo verificacao;
    for (const MarcadorNoModelo &m : marcadoresDoModelo(modelo, marcadores)) {
        if (m.preenchidoPor >= 0) {
            // Even and odd form indices both map to column index / 2, so a column counts as used
            // when either of its forms fills something.
            usada[m.preenchidoPor / 2] = true;
            continue;
        }
        MarcadorSemColuna semColuna{m.posicao, m.tamanho, modelo.mid(m.posicao, m.tamanho).toString(), QString(),
                                    QString()};
        // Takes the first form equal to the placeholder ignoring case and stops there;
        // colunaParecida and formaDaColuna stay empty when no form matches.
        for (int i = 0; i < marcadores.size() && semColuna.colunaParecida.isEmpty(); ++i) {
            if (QStringView(marcadores.at(i)).compare(semColuna.marcador, Qt::CaseInsensitive) == 0) {
                semColuna.colunaParecida = colunas.at(i / 2);
                semColuna.formaDaColuna = marcadores.at(i);
            }
        }
        verificacao.semColuna.append(semColuna);
    }
    for (int c = 0; c < colunas.size(); ++c) {
        if (!usada.at(c))
            verificacao.colunasNaoUsadas.append(colunas.at(c));
    }
    return verificacao;
}

} // namespace printing
