/*
 * Builds the layout editor's side strips. criaFaixa makes a widget whose vertical layout ends in a
 * stretch. criaBotaoFaixa inserts fixed 28×28 glyph buttons before that stretch, so the buttons
 * stack at the top in the order they are added.
 */
#include "Faixa.h"

#include "flattoolbutton.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace labels {

// A vertical strip of glyph buttons at the side of a page.
QWidget *criaFaixa(QWidget *pai, const QString &nome)
{
    auto *faixa = new QWidget(pai);
    faixa->setObjectName(nome);
    auto *layout = new QVBoxLayout(faixa);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addStretch();
    return faixa;
}

widgets::FlatToolButton *criaBotaoFaixa(QWidget *faixa, const QString &nome, QStyle::StandardPixmap glifo)
{
    auto *botao = new widgets::FlatToolButton(faixa);
    botao->setObjectName(nome);
    botao->setIcon(faixa->style()->standardIcon(glifo));
    botao->setFixedSize(28, 28);
    // The cast relies on `faixa` having come from criaFaixa. Inserting at count() - 1 keeps the
    // stretch last.
    auto *layout = static_cast<QVBoxLayout *>(faixa->layout());
    layout->insertWidget(layout->count() - 1, botao);
    return botao;
}

QGroupBox *criaGrupo(QWidget *pai, const QString &nome)
{
    auto *grupo = new QGroupBox(pai);
    grupo->setObjectName(nome);
    return grupo;
}

} // namespace labels
