#pragma once

#include "RenderizacaoEtiqueta.h"
#include "RotasPorta.h"

#include <QList>
#include <QString>

#include <chrono>

// Deployment settings of the module (an INI file in the user's configuration
// folder, or the file named by KORVA_SETTINGS). Secrets kept here are never
// logged or shown.
namespace session::ModuleSettings {

QString fileName();

// Password of role KORVA_USER, enabled when the module opens a connection of its own.
QString rolePassword();
void setRolePassword(const QString &password);

// How long a printer device may take no byte before a print to it gives up
// (key printing/deviceTimeoutSecs, whole seconds; 10 when missing or not a
// positive number).
std::chrono::seconds deviceTimeout();

// How long connecting to a network printer, a write to it that makes no
// progress, the wait for its status answer and a wait for it to take what was
// written while it takes nothing may last (key
// printing/networkTimeoutMs, whole milliseconds; 5000 when missing or not a
// positive number).
std::chrono::milliseconds networkTimeout();

// A network printer named in the settings: group "printers", one key per
// printer, its name the key and its port name ("tcp://HOST[:PORT]") the value.
struct NetworkPrinter
{
    QString name;
    QString port;
};
// The named printers in the order of their names, every entry of the group
// (a name may hold '/'; a port may be empty or no network printer's: the
// caller reports it).
QList<NetworkPrinter> networkPrinters();

// The label preview's rendering service: its base address (key
// preview/baseUrl; empty when missing: the preview draws in process), the
// domain name the change log names it by (preview/domain; the address's host
// when missing, "localhost" when the preview draws in process) and how long a request may take (preview/timeoutMs,
// whole milliseconds; 5000 when missing or not a positive number).
QString previewBaseUrl();
QString previewDomain();
std::chrono::milliseconds previewTimeout();

// The preview's renderer and the printer ports' time-outs, as set now.
RenderizacaoEtiqueta renderizacao();
RotasPorta rotasPorta();

} // namespace session::ModuleSettings
