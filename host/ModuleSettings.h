#pragma once

#include <QString>

// Deployment settings of the module (an INI file in the user's configuration
// folder, or the file named by KORVA_SETTINGS). Secrets kept here are never
// logged or shown.
namespace ModuleSettings {

QString fileName();

// Password of role KORVA_USER, enabled when the module opens a connection of its own.
QString rolePassword();
void setRolePassword(const QString &password);

} // namespace ModuleSettings
