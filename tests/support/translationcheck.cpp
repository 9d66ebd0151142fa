/*
 * Finds Portuguese source texts still showing on a translated window. The constructor reads the
 * Linguist .ts file for Spanish (idioma 2) or English (any other value). It keeps every
 * translation, and keeps each source that differs from its translation, plain ones as exact texts
 * and ones with %n placeholders as anchored patterns. emPortugues rules out translations first,
 * then tries the texts and patterns; entre filters a list with it, and naJanela feeds it every
 * visible string that textosVisiveis gathers from a widget and all its descendants.
 */
#include "translationcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QXmlStreamReader>

namespace {

// The text of a <source> or <translation> element; lupdate writes a carriage
// return as <byte value="xd"/>.
QString textoDoElemento(QXmlStreamReader &xml)
{
    // The element's name is remembered so the loop stops at its own end tag, past any nested
    // <byte> elements.
    const QString elemento = xml.name().toString();
    QString texto;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            texto += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            texto += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.isEndElement() && xml.name() == elemento)
            break;
    }
    return texto;
}

QString semAtalho(QString texto)
{
    // An '&' followed by any character is removed: "&Salvar" becomes "Salvar", and "a&&b" becomes
    // "a&b" because only the second '&' is followed by a non-'&'.
    texto.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return texto;
}

void textosDoModelo(const QAbstractItemModel *modelo, QStringList &textos)
{
    if (!modelo)
        return;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        // Each column gives both its header text and its header tool tip.
        textos << modelo->headerData(c, Qt::Horizontal).toString()
               << modelo->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
}

void textosDasAcoes(const QList<QAction *> &acoes, QStringList &textos)
{
    for (const QAction *acao : acoes) {
        textos << acao->text() << acao->toolTip() << acao->statusTip();
        if (acao->menu())
            textos << acao->menu()->title();
    }
}

} // namespace

TextosEmPortugues::TextosEmPortugues(int idioma)
{
    const QString sufixo = idioma == 2 ? QStringLiteral("es") : QStringLiteral("en");
    QFile arquivo(QStringLiteral(KORVA_TRANSLATIONS_DIR "/layoutetiqueta_%1.ts").arg(sufixo));
    // Without the file, all lists stay empty and emPortugues returns false for every text.
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&arquivo);
    QString fonte;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            // In a .ts file a <source> comes before its <translation>, so the source is held for
            // the translation that follows.
            fonte = textoDoElemento(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString traducao = textoDoElemento(xml);
            // A translation is kept with and without its shortcut, even when it equals its source,
            // so that text is never reported.
            m_traducoes << traducao.trimmed() << semAtalho(traducao).trimmed();
            // A source left as is in translation, or a blank one, is not counted as Portuguese.
            if (traducao == fonte || fonte.trimmed().isEmpty())
                continue;
            if (fonte.contains(QRegularExpression(QStringLiteral("%[0-9]")))) {
                // A text made mostly of what is put in ("%1 a %2") would
                // match ordinary sentences: too little of it to tell.
                if (fonte.count(QRegularExpression(QStringLiteral("[[:alpha:]]"))) < 4)
                    continue;
                QStringList partes = semAtalho(fonte).split(QRegularExpression(QStringLiteral("%[0-9]")));
                for (QString &parte : partes)
                    parte = QRegularExpression::escape(parte);
                // "Linha %1 de %2" becomes a pattern for "Linha ", anything, " de ", anything. The
                // rest of each source is escaped so that it matches literally.
                const QString padrao = partes.join(QStringLiteral(".*"));
                m_modelos << QRegularExpression(QLatin1Char('^') + padrao + QLatin1Char('$'),
                                                QRegularExpression::DotMatchesEverythingOption);
            } else {
                m_textos << fonte.trimmed() << semAtalho(fonte).trimmed();
            }
        }
    }
    m_textos.removeDuplicates();
    m_traducoes.removeDuplicates();
}

bool TextosEmPortugues::emPortugues(const QString &texto) const
{
    const QString limpo = texto.trimmed();
    // Translations are checked first, so a text that is both a source and some translation does
    // not count as Portuguese.
    if (limpo.isEmpty() || m_traducoes.contains(limpo) || m_traducoes.contains(semAtalho(limpo)))
        return false;
    if (m_textos.contains(limpo) || m_textos.contains(semAtalho(limpo)))
        return true;
    for (const QRegularExpression &modelo : m_modelos) {
        // Patterns are tried on the text without its shortcut, as they were built from sources
        // without theirs.
        if (modelo.match(semAtalho(limpo)).hasMatch())
            return true;
    }
    return false;
}

QStringList TextosEmPortugues::entre(const QStringList &textos) const
{
    QStringList achados;
    for (const QString &texto : textos) {
        if (emPortugues(texto))
            achados << texto;
    }
    // A text found more than once is reported once.
    achados.removeDuplicates();
    return achados;
}

QStringList TextosEmPortugues::naJanela(const QWidget *janela) const
{
    return entre(textosVisiveis(janela));
}

QStringList TextosEmPortugues::textosVisiveis(const QWidget *janela)
{
    QStringList textos;
    // The window itself and every descendant, since findChildren searches recursively.
    QList<const QWidget *> controles{janela};
    for (const QWidget *filho : janela->findChildren<const QWidget *>())
        controles << filho;
    for (const QWidget *w : controles) {
        textos << w->windowTitle() << w->toolTip() << w->statusTip() << w->whatsThis();
        textosDasAcoes(w->actions(), textos);
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            textos << b->text();
        if (const auto *l = qobject_cast<const QLabel *>(w))
            textos << l->text();
        if (const auto *g = qobject_cast<const QGroupBox *>(w))
            textos << g->title();
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            textos << e->placeholderText();
        if (const auto *e = qobject_cast<const QPlainTextEdit *>(w))
            textos << e->placeholderText();
        if (const auto *m = qobject_cast<const QMenu *>(w))
            textos << m->title();
        if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                textos << c->itemText(i);
        }
        if (const auto *t = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                textos << t->tabText(i) << t->tabToolTip(i);
        }
        if (const auto *v = qobject_cast<const QAbstractItemView *>(w))
            textosDoModelo(v->model(), textos);
    }
    // Unset tool tips, titles and the like leave empty strings, which are dropped here.
    textos.removeAll(QString());
    return textos;
}
