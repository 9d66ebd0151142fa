#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace printing {

// What a placeholder of a label template is, for the engine that fills it and
// for the checks that tell the user which ones never will be.
//
// A column NAME of the data query fills "<<NAME>>" with its value as text and
// "<<UNICODE NAME>>" with the text its hexadecimal digits spell. In a template
// a placeholder is "<<", a name without '<' or '>', ">>" (zplplaceholder.h,
// shared with the editors' colouring). One that equals a
// column's form ignoring letter case is filled when that exact form (letter
// case included) appears somewhere in the template; the first such column in
// select-list order fills it.

enum class FormaMarcador { Texto, Unicode };

// The placeholder of `coluna` in the given form.
QString marcadorZPL(const QString &coluna, FormaMarcador forma = FormaMarcador::Texto);
// The forms of `colunas`: [2i] "<<" + name + ">>", [2i + 1] "<<UNICODE " + name + ">>".
QStringList marcadoresDasColunas(const QStringList &colunas);

struct MarcadorNoModelo
{
    qsizetype posicao;   // in the template, in UTF-16 code units
    qsizetype tamanho;
    int preenchidoPor;   // index in the placeholders given; -1 when none fills it
};

// The placeholders of `modelo` in text order, each with the one of
// `marcadores` (column forms, in select-list order) that fills it.
QList<MarcadorNoModelo> marcadoresDoModelo(QStringView modelo, const QStringList &marcadores);

// A placeholder of a template that no column fills.
struct MarcadorSemColuna
{
    qsizetype posicao;
    qsizetype tamanho;
    QString marcador;
    // The column whose form it equals ignoring letter case, when there is one:
    // it would be filled if written exactly as that column's form (formaDaColuna).
    QString colunaParecida;
    QString formaDaColuna;
};

struct VerificacaoModelo
{
    QList<MarcadorSemColuna> semColuna;
    QStringList colunasNaoUsadas;   // the columns whose placeholders fill nothing, in select-list order
};

// A template checked against the column names of its data query.
VerificacaoModelo verificarModelo(QStringView modelo, const QStringList &colunas);

} // namespace printing
