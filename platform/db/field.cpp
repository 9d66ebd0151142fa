/*
 * Implements how Field reads its values and how Param binds its values by type. Field holds
 * QVariants written by Query and converts them on each read through the valueconversion helpers. A
 * failed conversion becomes a db::Error that names the field, while a null or empty-text value
 * gives a neutral result instead. Param keeps its type, value and bound flag in a shared State, so
 * every Param built over the same State sees each assignment. Query relies on this for repeated
 * names. Every setter goes through assign(), which converts the value before storing it.
 */
#include "field.h"

#include "error.h"
#include "valueconversion.h"

#include <QCoreApplication>

namespace db {

Field::Field(const QString &name, FieldType type, int size)
    : m_name(name), m_type(type), m_size(size)
{
}

bool Field::isNull() const
{
    // Empty text counts as null, so asFloat() on "" returns 0 instead of throwing and asBoolean()
    // on "" returns false.
    return m_value.isNull() || (m_value.typeId() == QMetaType::QString && m_value.toString().isEmpty());
}

QString Field::asString() const
{
    return textOf(m_value);
}

double Field::asFloat() const
{
    if (isNull())
        return 0;
    const auto number = numberOf(m_value);
    if (!number)
        throw Error(QCoreApplication::translate("db", "'%1' não é um valor de ponto flutuante válido para o campo %2")
                        .arg(textOf(m_value), m_name));
    return *number;
}

qint64 Field::asInteger() const
{
    // qRound64 rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. A non-numeric text
    // throws from asFloat() before any rounding.
    return qRound64(asFloat());
}

QDateTime Field::asDateTime() const
{
    if (isNull())
        return QDateTime();
    const auto dateTime = dateTimeOf(m_value);
    if (!dateTime)
        throw Error(QCoreApplication::translate("db", "'%1' não é uma data válida para o campo %2").arg(textOf(m_value), m_name));
    return *dateTime;
}

bool Field::asBoolean() const
{
    if (isNull())
        return false;
    QVariant flag;
    // The Boolean conversion rule is the same one used when a value is bound or set for a Boolean
    // type. A value it rejects throws with the raw text in the message.
    if (!convertValue(FieldType::Boolean, m_value, &flag))
        throw Error(QCoreApplication::translate("db", "'%1' não é um valor lógico válido para o campo %2").arg(textOf(m_value), m_name));
    return flag.toBool();
}

Param::Param(const QString &name) : Param(name, std::make_shared<State>()) {}

Param::Param(const QString &name, std::shared_ptr<State> state) : m_name(name), m_state(std::move(state)) {}

FieldType Param::dataType() const { return m_state->type; }

QVariant Param::value() const { return m_state->value; }

bool Param::isBound() const { return m_state->bound; }

void Param::setDataType(int code)
{
    if (!isKnownFieldType(code))
        throw Error(QCoreApplication::translate("db", "Parâmetro %1: tipo de dado desconhecido %2").arg(m_name).arg(code));
    const FieldType type = FieldType(code);
    // The held value is converted first and the type changed only after that. If the conversion
    // throws, the parameter keeps both its old type and its old value.
    m_state->value = convertedValue(type, m_state->value, QCoreApplication::translate("db", "parâmetro %1").arg(m_name));
    m_state->type = type;
}

void Param::assign(FieldType type, const QVariant &value)
{
    m_state->value = convertedValue(type, value, QCoreApplication::translate("db", "parâmetro %1").arg(m_name));
    m_state->type = type;
    // The bound flag is set even when the value is null, so assigning a null still counts as
    // bound; only clear() resets it.
    m_state->bound = true;
}

// Keeps the parameter's current type, so a Float parameter given the text "3,5" is converted to a
// number or throws.
void Param::setValue(const QVariant &value) { assign(m_state->type, value); }

void Param::clear()
{
    m_state->value = QVariant();
    m_state->bound = false;
}

void Param::setAsString(const QString &v) { assign(FieldType::String, v); }
void Param::setAsFloat(double v) { assign(FieldType::Float, v); }
void Param::setAsInteger(qint64 v) { assign(FieldType::Integer, v); }
void Param::setAsDate(const QDate &v) { assign(FieldType::Date, v); }
void Param::setAsDateTime(const QDateTime &v) { assign(FieldType::DateTime, v); }
// Large text is tagged OraClob rather than Memo, so the driver receives it as a character large
// object.
void Param::setAsMemo(const QString &v) { assign(FieldType::OraClob, v); }

QVariant Param::boundValue() const
{
    if (!m_state->value.isNull())
        return m_state->value;
    // A null value becomes a typed null of the parameter's type. For example, an unset Float
    // parameter is bound as a null number rather than an invalid QVariant.
    return QVariant(metaTypeOf(m_state->type));
}

} // namespace db
