#pragma once

#include <QChar>

namespace widgets {
class Form;
}
class QTableView;
class QWidget;

// The Enter convention of the module's windows: Enter moves on to the next
// control as Tab would, moves a plain data grid to its next column, and starts
// a new line in a multi-line text control.
//
// A plain data grid is a QTableView or a class derived from it, except
// DataTableView, the data-bound table view (whose Enter moves the focus on). A
// multi-line text control is a QPlainTextEdit or QTextEdit, or derived.
namespace framework::TeclaEnter {

bool ehGradeSimples(const QWidget *controle);
bool ehTextoMultilinha(const QWidget *controle);

// Selects the next column of the grid's current row, the first after the last.
void proximaColuna(QTableView *grade);

// Applies the convention to `Key` typed in `janela`, whose focused control is
// `focado` (null when none). Only Enter ('\r') is handled; a key that moves
// the focus is swallowed (set to null), in a grid the key goes on.
// `multilinha`: whether a multi-line text control keeps Enter for a new line.
void aplica(widgets::Form &janela, QWidget *focado, QChar &Key, bool multilinha);

} // namespace framework::TeclaEnter
