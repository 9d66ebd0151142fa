#pragma once

#include <QString>

#include <chrono>

// Deployment settings of the module (an INI file in the user's configuration
// folder, or the file named by KORVA_SETTINGS). Secrets kept here are never
// logged or shown.
namespace ModuleSettings {

QString fileName();

// Password of role KORVA_USER, enabled when the module opens a connection of its own.
QString rolePassword();
void setRolePassword(const QString &password);

// How long a printer device may take no byte before a print to it gives up
// (key printing/deviceTimeoutSecs, whole seconds; 10 when missing or not a
// positive number).
std::chrono::seconds deviceTimeout();

} // namespace ModuleSettings
