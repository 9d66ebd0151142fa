#pragma once

#include <QString>

class QObject;
class QWidget;

namespace widgets {

// The application's file dialogs. Qt's own tells a listed file's type and
// icon by reading the file when its name does not decide it, and closing what
// it read drops the process's locks on that file (POSIX record locks belong
// to the process, not to a descriptor): a database open in the folder shown
// would lose them, and another program would take it for unused. These
// dialogs decide by the file name alone and never open what they list.
namespace FileDialogs {

// Asks for the name of a file to write, as QFileDialog::getSaveFileName does;
// empty when the user cancels. Qt's dialog, never the desktop's (which reads
// the files it lists in this process).
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);

// Makes every file system model inside `dialog` (for example the file name
// completion of the print dialog) tell types by name alone from now on.
void listByNameOnly(QObject *dialog);

} // namespace FileDialogs

} // namespace widgets
