#include "U_Rotinas.h"

#include "failure.h"
#include "query.h"
#include "sqlstatement.h"

#include <QSysInfo>

#include <cctype>

namespace {

const QString DataBaseName = QStringLiteral("Data_Base");

db::Query &prepared(db::Query &query, const QString &databaseName, const QStringList &lines)
{
    query.setDatabaseName(databaseName);
    query.setSql(lines);
    return query;
}

QString computerName()
{
    // The system's name buffer holds at most 15 characters and a terminator.
    return UpperAscii(QSysInfo::machineHostName().left(15));
}

} // namespace

QString UpperAscii(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

QVariant EmpresaAtual()
{
    db::Query query;
    prepared(query, DataBaseName, {QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual")}).open();
    return QVariant(query.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QDateTime DataHoraServidor()
{
    db::Query query;
    prepared(query, DataBaseName, {QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")}).open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

double ProximoValorSequence(const QString &sequenceName)
{
    const QString name = sequenceName.trimmed();
    try {
        db::Query query;
        prepared(query, DataBaseName, {QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")})
            .open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const std::exception &) {
        throw Failure(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

QVariant BuscaValor(const QString &table, const QString &column, const QString &keyColumn,
                    const QVariant &keyValue, const QString &condition)
{
    QStringList lines{QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table
                      + QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1")};
    if (!condition.isEmpty())
        lines << QStringLiteral("AND (") + condition + QLatin1Char(')');
    db::Query query;
    prepared(query, DataBaseName, lines);
    query.paramByName(QStringLiteral("1")).setAsString(keyValue.toString());
    query.open();
    if (query.isEmpty())
        return QVariant();
    const QVariant value = query.field(0).value();
    return value.isNull() ? QVariant() : value;
}

QString NomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    db::Query query;
    prepared(query, DataBaseName,
             {QStringLiteral("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query.open();
    return query.isEmpty() ? QString() : UpperAscii(query.fieldByName(QStringLiteral("NOME")).asString());
}

QImage LogotipoEmpresa()
{
    try {
        db::Query query;
        prepared(query, DataBaseName,
                 {QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"),
                  QStringLiteral(" WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA")})
            .open();
        if (query.isEmpty())
            return QImage();
        return QImage::fromData(query.fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray());
    } catch (const std::exception &) {
        return QImage();
    }
}

namespace {
QString &nomeEstacaoDefinido()
{
    static QString nome;
    return nome;
}
} // namespace

void DefinirNomeEstacao(const QString &nome)
{
    nomeEstacaoDefinido() = nome;
}

QString NomeEstacao()
{
    if (!nomeEstacaoDefinido().isEmpty())
        return nomeEstacaoDefinido();
    const QString clientName = qEnvironmentVariable("ClientName");
    const QString trimmed = clientName.trimmed();
    const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console")
                             || trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4
                             || clientName.contains(QLatin1Char('?')) || clientName.contains(QChar(0xFF));
    return UpperAscii(useComputer ? computerName() : clientName);
}

void SetarDataUtilizacao(const QString &databaseName, double idLayoutExp)
{
    db::Query query;
    prepared(query, databaseName,
             {QStringLiteral(" begin "),
              QStringLiteral("   korva_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); "),
              QStringLiteral(" end; ")});
    query.paramByName(QStringLiteral("id_layout_exp")).setAsFloat(idLayoutExp);
    query.execSql();
}

QString MensagemSQLNaoConsulta()
{
    return QStringLiteral("O Comando SQL do Layout Etiqueta deve ser uma consulta (SELECT ou WITH ... SELECT) e não "
                          "foi executado. Por favor verifique.");
}

void VerificaConsultaEtiqueta(const QString &sql)
{
    if (!db::scanStatement(sql).isQuery)
        throw Failure(MensagemSQLNaoConsulta());
}

bool RegistroAlterado(const db::Query *query)
{
    if (!query || !query->isActive() || query->isEmpty())
        return false;
    auto &q = const_cast<db::Query &>(*query);
    const db::DataSetState state = q.state();
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field &field = q.field(i);
        if (field.isLargeObject()) {
            if (field.isModified())
                return true;
            continue;
        }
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

QString SubstituiTexto(const QString &text, const QString &part, const QString &replacement)
{
    if (part.isEmpty())
        return text;
    QString result;
    int from = 0;
    for (int at = text.indexOf(part, 0, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(part, from, Qt::CaseSensitive)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + part.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString HexParaTexto(const QString &hexDigits)
{
    QByteArray bytes;
    for (int i = 0; i + 1 < hexDigits.size(); i += 2) {
        bool ok = false;
        const int byte = hexDigits.mid(i, 2).toInt(&ok, 16);
        // toInt accepts a sign or blanks; a pair must be exactly two hex digits.
        if (!ok || !isxdigit(hexDigits.at(i).toLatin1()) || !isxdigit(hexDigits.at(i + 1).toLatin1()))
            break;
        bytes.append(char(byte));
    }
    QString text;
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(ushort(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8))));
    return text;
}

QVariant EscolheValor(const QVariant &condition, const QVariant &ifTrue, const QVariant &ifFalse)
{
    return condition.toBool() ? ifTrue : ifFalse;
}
