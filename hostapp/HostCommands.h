#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>

// The language every command speaks: the value of --language (1 Portuguese,
// 2 Spanish, 3 English), taken out of `arguments`; none when not given, an
// empty value when --language ends the line.
std::optional<QString> takeLanguage(QStringList &arguments);
// Whether `code` names a language of --language: 1, 2 or 3.
bool isLanguageCode(const QString &code);
// Says that `code` names no language; returns the exit code.
int refuseLanguage(const QString &code);
// Installs the translation for `codigo` for as long as the result lives; with
// no code, the workstation's language (Portuguese, Spanish, otherwise English).
std::unique_ptr<QTranslator> instalaIdioma(const QString &codigo);

// The host program's commands. Each takes the arguments after its name, prints
// what it has to say and returns the process exit code.
// Prints how each command is called.
int showUsage();
// Opens the module with the host's language `language` in the session.
int runModule(const QStringList &arguments, const QString &language);
int initDatabase(const QStringList &arguments);
int runSql(const QStringList &arguments);
// Prints a label layout through the label engine; prints how many labels were sent.
int printLayout(const QStringList &arguments);
// Lists the network printers named in the settings, one a line: name, port
// and state, separated by tabs. Fails (exit code 1) when one is not ready.
int listPrinters(const QStringList &arguments);
// Prints the label the engine fills from a layout's template and data query.
int fillLayout(const QStringList &arguments);
// Checks a layout's three templates against the columns of its data query:
// prints the placeholders no column fills and the columns no placeholder
// uses. Exit code 1 when a placeholder can never be filled.
int checkLayout(const QStringList &arguments);
// Writes the preview's picture of a layout's label, filled from the first row
// of its data query.
int previewLayout(const QStringList &arguments);
// Draws one label of a ZPL file into a PNG file; prints the renderer's
// warnings and the number of labels in the file on standard error.
int renderLabel(const QStringList &arguments);
