/*
 * Implements the Enter-key convention. aplica checks the focused control: it moves a plain grid to
 * its next visible column, leaves Enter to a multi-line text when asked, and otherwise clears the
 * key and moves the focus on.
 */
#include "TeclaEnter.h"

#include "datatableview.h"
#include "form.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace framework::TeclaEnter {

bool ehGradeSimples(const QWidget *controle)
{
    return qobject_cast<const QTableView *>(controle) && !qobject_cast<const widgets::DataTableView *>(controle);
}

bool ehTextoMultilinha(const QWidget *controle)
{
    return qobject_cast<const QPlainTextEdit *>(controle) || qobject_cast<const QTextEdit *>(controle);
}

void proximaColuna(QTableView *grade)
{
    const QAbstractItemModel *modelo = grade->model();
    if (!modelo || modelo->rowCount() == 0 || modelo->columnCount() == 0)
        return;
    const QModelIndex atual = grade->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    const int colunas = modelo->columnCount();
    // Columns the user cannot see are passed over, as the grid's own keys do.
    int coluna = atual.isValid() ? atual.column() : -1;
    // The loop turns through the columns at most once. For example, with three columns, the
    // current one at 2 and column 0 hidden, the steps give 0 (hidden) and then 1.
    for (int passo = 0; passo < colunas; ++passo) {
        coluna = (coluna + 1) % colunas;
        if (!grade->isColumnHidden(coluna))
            break;
    }
    grade->setCurrentIndex(modelo->index(linha, coluna));
}

void aplica(widgets::Form &janela, QWidget *focado, QChar &Key, bool multilinha)
{
    if (Key != QLatin1Char('\r'))
        return;
    if (focado && ehGradeSimples(focado)) {
        proximaColuna(static_cast<QTableView *>(focado));
        return;
    }
    if (multilinha && focado && ehTextoMultilinha(focado))
        return;
    // Clearing Key to a null QChar swallows Enter, so the control does not also act on it.
    Key = QChar();
    janela.selectNext();
}

} // namespace framework::TeclaEnter
