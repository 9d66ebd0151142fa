#pragma once

#include <QStyle>

namespace widgets {
class FlatToolButton;
}
class QGroupBox;
class QWidget;

namespace labels {

// The editor's building blocks: a vertical strip of glyph buttons at the side
// of a page, its buttons, and a titled box.
QWidget *criaFaixa(QWidget *pai, const QString &nome);
widgets::FlatToolButton *criaBotaoFaixa(QWidget *faixa, const QString &nome, QStyle::StandardPixmap glifo);
QGroupBox *criaGrupo(QWidget *pai, const QString &nome);

} // namespace labels
