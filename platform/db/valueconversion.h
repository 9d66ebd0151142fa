#pragma once

#include "dbtypes.h"

#include <QDateTime>
#include <QVariant>

#include <optional>

// The one set of value conversions of the query layer: parameter values,
// field values typed in by the screens and values read from the driver all go
// through here, so a value looks the same whichever way it came.
namespace db {

// Text form of a value: texts as they are; numbers in general format with up
// to 15 significant digits, the workstation's decimal separator and no
// thousands separators; dates as "dd/MM/yyyy", followed by " hh:mm:ss" when the
// time of day is not midnight; null gives the empty text.
QString textOf(const QVariant &value);

// A number from a number, a Boolean or a text in the workstation's number
// format (or with a point as the decimal separator); nothing otherwise.
std::optional<double> numberOf(const QVariant &value);

// A whole number written as sign and digits that a double cannot hold
// exactly (beyond 2^53: an SSCC's 18 digits), as a qlonglong; nothing for
// any other text. Such numbers travel as qlonglong so no digit is lost.
std::optional<qlonglong> largeWholeNumber(const QString &text);

// A date and time from a date, a date and time, or a text "dd/MM/yyyy"
// (optionally followed by "hh:mm" or "hh:mm:ss") or in ISO form; nothing otherwise.
std::optional<QDateTime> dateTimeOf(const QVariant &value);

// The value converted to the representation of `type` (double for Float,
// or qlonglong for a whole number a double cannot hold exactly; QString for
// texts and large texts, QDate for Date, ...). A null value gives
// the typed null of the type. Returns false when the value cannot be converted.
bool convertValue(FieldType type, const QVariant &value, QVariant *result);

// Like convertValue(), but throws db::Error naming `what` (a field or a
// parameter) when the value cannot be converted.
QVariant convertedValue(FieldType type, const QVariant &value, const QString &what);

// The metatype that carries values of `type` (invalid for Unknown and Variant).
QMetaType metaTypeOf(FieldType type);

} // namespace db
