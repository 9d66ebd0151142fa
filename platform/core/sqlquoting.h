#pragma once

#include <QString>

// Quoting for SQL text built by the program (Oracle and SQLite alike).

namespace core {

// A string literal: the text between single quotes, every single quote doubled.
QString sqlStringLiteral(const QString &text);

// A quoted name: between double quotes, every double quote inside it doubled.
QString sqlQuotedName(const QString &name);

} // namespace core
