#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// Value conventions of the embedded database, shared by the SQL functions and
// the driver:
// - a date is stored and passed around as ISO text "YYYY-MM-DD HH:MM:SS", so
//   dates sort and compare correctly as text; in C++ such a date is a
//   QDateTime in Qt::UTC, used as a plain calendar date and time (no zone, no
//   daylight-saving gaps);
// - where Oracle turns a value into text without a format (concatenation,
//   TO_CHAR without a model, text functions), numbers and dates get the texts
//   below.
namespace embeddedoracle {

inline constexpr int IsoDateLength = 19;

bool isIsoDateText(QStringView text);
std::optional<QDateTime> parseIsoDate(QStringView text);
QString toIsoDateText(const QDateTime &dateTime);

// "DD/MM/YYYY", followed by " HH24:MI:SS" when the time is not midnight.
QString oracleDateText(const QDateTime &dateTime);

// Oracle's text of a number: no trailing zeros, no zero before the point
// (".5", "-.25"), at most 15 significant digits (the precision of a double).
QString oracleNumberText(double value);
QString oracleNumberText(qint64 value);

// Reads a number as Oracle does from text: blanks around, optional sign,
// digits with an optional point, optional exponent. Nothing else.
std::optional<double> parseOracleNumber(QStringView text);

// The decimal digits of round(|value| * 10^places) (or the truncation), without
// leading zeros ("0" for zero). Rounding is decimal, half away from zero, as
// Oracle's NUMBER does: 2.675 rounded to 2 places gives "268".
QString scaledDecimalDigits(double absValue, int places, bool truncate);

// ROUND(value, places) and TRUNC(value, places) with Oracle's decimal rules;
// negative places round to the left of the point.
double roundDecimal(double value, int places);
double truncateDecimal(double value, int places);

} // namespace embeddedoracle
