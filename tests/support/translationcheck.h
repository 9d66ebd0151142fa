#pragma once

// Finds texts a user sees that are still the Portuguese source texts of the
// module's translations while another language is active. A text counts only
// when the language's .ts file translates it into something else and the text
// is not itself a translation there, so words that are the same in both
// languages ("Total:", "OK", "Filtro") are not reported.
#include <QRegularExpression>
#include <QTest>
#include <QString>
#include <QStringList>

class QWidget;

class TextosEmPortugues
{
public:
    // The source texts of the .ts file of `idioma` (2 Spanish, 3 English) that
    // it translates differently.
    explicit TextosEmPortugues(int idioma);

    // How many source texts are known; a check with none finds nothing.
    int quantos() const { return int(m_textos.size() + m_modelos.size()); }

    // The Portuguese texts among `textos`.
    QStringList entre(const QStringList &textos) const;

    // The Portuguese texts shown by `janela` and everything inside it: window
    // titles, captions and texts, tool tips, placeholders, group and tab
    // titles, list entries, actions and menus, column and row titles.
    QStringList naJanela(const QWidget *janela) const;

    // What `janela` and everything inside it shows (the texts `naJanela` checks).
    static QStringList textosVisiveis(const QWidget *janela);

private:
    bool emPortugues(const QString &texto) const;

    QStringList m_textos;                   // also without their "&" marks
    QStringList m_traducoes;                // the language's own texts, the same way
    QList<QRegularExpression> m_modelos;    // sources with %1, %2... as patterns
};

// Checks `janela` in `idioma`: in Spanish and English no Portuguese text is
// left; in Portuguese there are Portuguese texts (those English translates),
// so that the check is known to find something there.
inline void confereIdioma(const QWidget *janela, int idioma, const char *onde)
{
    const QStringList achados = TextosEmPortugues(idioma == 1 ? 3 : idioma).naJanela(janela);
    if (idioma == 1)
        QVERIFY2(!achados.isEmpty(), onde);
    else
        QVERIFY2(achados.isEmpty(), qPrintable(QString::fromLatin1(onde) + QStringLiteral(": ") + achados.join(" | ")));
}
