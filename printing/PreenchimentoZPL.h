#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Query;
}

// Fills a template's placeholders with the current row of a query: made once
// for a query and a template, then applied to every row.
//
// The rule (see MarcadoresZPL.h for what a placeholder is): for each result
// column in select-list order, if the label holds "<<" + name + ">>" exactly
// (letter case included), every occurrence of it, matched ignoring letter
// case, becomes the column's value as text; then the same for
// "<<UNICODE " + name + ">>" with the text decoded from the value's
// hexadecimal digits. Each step works on the whole current text, so text
// inserted for one column is searched by the later ones.
//
// Templates of the usual shape (no '<' or '>' outside well-formed placeholders,
// column names free of them and distinct ignoring case) are cut into pieces
// once, and a row whose values hold no '<' or '>' is filled in one pass: the
// rule then cannot make a placeholder out of inserted text, so the pass gives
// exactly what the step-by-step rule gives. Every other case takes the steps.
class PreenchimentoZPL
{
public:
    PreenchimentoZPL(db::Query &consulta, const QString &modelo);
    QString preencher() const;

private:
    QString preencherPassoAPasso() const;
    QString valorDoMarcador(int marcador) const;
    bool cortarModelo();

    // Text as written, or (marcador >= 0, no text) the place of a placeholder that is replaced.
    struct Trecho
    {
        QString texto;
        int marcador;
    };

    db::Query &m_consulta;
    QString m_modelo;
    QStringList m_marcadores;   // column i: [2i] "<<" + name + ">>", [2i + 1] "<<UNICODE " + name + ">>"
    QList<Trecho> m_trechos;
    bool m_umaPassada = false;
};
