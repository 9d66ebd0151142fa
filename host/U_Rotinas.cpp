/*
 * Holds shared helpers for the screens. Each database helper opens its own query on the given
 * context, binds its key as a parameter, and returns empty values when no row exists.
 * RegistroAlterado inspects a query's current row without touching the database.
 */
#include "U_Rotinas.h"

#include <QCoreApplication>

#include "ModuleContext.h"
#include "query.h"
#include "texthelpers.h"

QVariant BuscaValor(const session::ModuleContext &context, const QString &table, const QString &column,
                    const QString &keyColumn, const QVariant &keyValue, const QString &condition)
{
    // Builds "SELECT column FROM table WHERE keyColumn = :1"; the condition becomes a second line.
    QStringList lines{QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                      + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the condition from escaping the key match.
    if (!condition.isEmpty())
        lines << QStringLiteral("AND (") + condition + QLatin1Char(')');
    db::Query query;
    context.use(query);
    query.setSql(lines);
    query.paramByName(QStringLiteral("1")).setAsString(keyValue.toString());
    query.open();
    if (query.isEmpty())
        return QVariant();
    const QVariant value = query.field(0).value();
    // A database NULL also comes back as a null variant, the same as no row.
    return value.isNull() ? QVariant() : value;
}

QString NomeEmpresa(const session::ModuleContext &context, double codigoEmpresa)
{
    // Any code of 0 or below means all companies and never queries.
    if (codigoEmpresa <= 0)
        return QCoreApplication::translate("U_Rotinas", "<Todas>");
    db::Query query;
    context.use(query);
    query.setSql(QStringLiteral("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query.open();
    // An unknown code gives an empty string.
    return query.isEmpty() ? QString() : core::UpperAscii(query.fieldByName(QStringLiteral("NOME")).asString());
}

QImage LogotipoEmpresa(const session::ModuleContext &context)
{
    try {
        db::Query query;
        context.use(query);
        query.setSql({QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA")});
        query.open();
        if (query.isEmpty())
            return QImage();
        return QImage::fromData(query.fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray());
    } catch (const std::exception &) {
        return QImage();
    }
}

bool RegistroAlterado(const db::Query *query)
{
    // A missing, closed or empty query never counts as changed.
    if (!query || !query->isActive() || query->isEmpty())
        return false;
    auto &q = const_cast<db::Query &>(*query);
    const db::DataSetState state = q.state();
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field &field = q.field(i);
        // Large objects are judged only by their modified flag, never by value.
        if (field.isLargeObject()) {
            if (field.isModified())
                return true;
            continue;
        }
        // In Edit, values are compared in their text form against the old values; in Insert, any
        // non-null field counts; other states only consult large objects.
        if (state == db::DataSetState::Edit) {
            if (field.value().toString() != field.oldValue().toString())
                return true;
        } else if (state == db::DataSetState::Insert) {
            if (!field.isNull())
                return true;
        }
    }
    return false;
}

QVariant EscolheValor(const QVariant &condition, const QVariant &ifTrue, const QVariant &ifFalse)
{
    // Uses QVariant's own truth test, so a null or invalid condition picks ifFalse.
    return condition.toBool() ? ifTrue : ifFalse;
}
