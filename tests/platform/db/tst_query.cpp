// Queries: parameters parsed from the statement, typed binding, opening,
// fields, browse navigation and forward-only streaming.
#include "dbfixture.h"
#include "error.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include "valueconversion.h"

#include <QtTest>

using db::FieldType;

// The statement-parsing and parameter-typing tests use a bare db::Query or db::Param; the tests
// that touch the database each build their own DbFixture.
class TestQuery : public QObject
{
    Q_OBJECT

private slots:
    // Numbers as text: general format, up to 15 significant digits, the
    // classic exponent form.
    void numberText_data()
    {
        // Each row pairs a double with the text db::textOf must produce.
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 10.0 << "10";
        QTest::newRow("fraction") << 1.25 << "1.25";
        // 1/3 is cut to 15 significant digits.
        QTest::newRow("fifteen digits") << 1.0 / 3 << "0.333333333333333";
        // Very large and very small magnitudes switch to exponent form, with an upper-case E and
        // no plus sign and no leading zeros in the exponent.
        QTest::newRow("large") << 1e20 << "1E20";
        // The 15 significant digits are printed before the E17 exponent.
        QTest::newRow("large with digits") << 1.23456789012346e17 << "1.23456789012346E17";
        QTest::newRow("small") << 1.5e-7 << "1.5E-7";
        QTest::newRow("negative small") << -2e-5 << "-2E-5";
    }

    void numberText()
    {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(db::textOf(number), text);
    }

    void parameters_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // Names keep the case they are written in and come out in the order they appear.
        QTest::newRow("in order") << QStringList{"select * from t where a = :a and b = :B"} << QStringList{"a", "B"};
        // Each occurrence is listed, even when names differ only in case;
        // occurrencesShareTheirValue shows that such occurrences share one value.
        QTest::newRow("one per occurrence") << QStringList{"select :x + :y + :X from dual"}
                                            << QStringList{"x", "y", "X"};
        // The lines are parsed as one text, so the names come from every line.
        QTest::newRow("across lines") << QStringList{"AND l.ativo = :ativo", "AND l.codigo_empresa = :codigo_empresa"}
                                      << QStringList{"ativo", "codigo_empresa"};
        // Colons inside single-quoted text are not parameters, and that includes text with a
        // doubled quote.
        QTest::newRow("quoted text") << QStringList{"select ':no', 'it''s :no' from t where a = :a"}
                                     << QStringList{"a"};
        // Time masks inside string literals produce no parameters.
        QTest::newRow("time format in text") << QStringList{"select to_char(d, 'HH24:MI:SS') from t"}
                                             << QStringList{};
        // Double-quoted identifiers are skipped in the same way as quoted text.
        QTest::newRow("quoted identifier") << QStringList{"select \"a:no\" from t where b=:b"} << QStringList{"b"};
        // A line comment runs only to the end of its line, so the :a on the next line still
        // counts.
        QTest::newRow("line comment") << QStringList{"select 1 -- :no", "from t where a = :a"} << QStringList{"a"};
        // A block comment can span lines and hides everything up to its close.
        QTest::newRow("block comment") << QStringList{"/* :no", ":no */ select :a from dual"} << QStringList{"a"};
        QTest::newRow("marker comments") << QStringList{"select * from t", "/* Clausula WHERE */", "where x = :x"}
                                         << QStringList{"x"};
        // "::" does not start a parameter, and neither does ":=" in the next row.
        QTest::newRow("double colon") << QStringList{"select a::text, :b from t"} << QStringList{"b"};
        QTest::newRow("assignment") << QStringList{"begin x := :v; end;"} << QStringList{"v"};
        // A name made of digits is accepted.
        QTest::newRow("digit name") << QStringList{"SELECT X FROM T WHERE K = :1"} << QStringList{"1"};
        // A name that ends the text is still taken whole.
        QTest::newRow("at the end") << QStringList{"WHERE ID_LAYOUT_EXP = :OLD_ID_LAYOUT_EXP"}
                                    << QStringList{"OLD_ID_LAYOUT_EXP"};
        // A colon followed by a space names nothing, whether it is inside quotes or not.
        QTest::newRow("lone colon") << QStringList{"select ': ' || :a, : b from t"} << QStringList{"a"};
        // An unclosed block comment hides the rest of the text.
        QTest::newRow("unterminated comment") << QStringList{"select :a /* :no"} << QStringList{"a"};
    }

    void parameters()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        db::Query query;
        query.setSql(lines);
        // paramNames, paramCount and param(i) all agree, and sqlText gives back the lines joined
        // with "\n".
        QCOMPARE(query.paramNames(), expected);
        QCOMPARE(query.paramCount(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(query.param(i).name(), expected.at(i));
        QCOMPARE(query.sqlText(), lines.join(QLatin1Char('\n')));
    }

    void statementLines()
    {
        db::Query query;
        // Both CRLF and LF split the text into lines.
        query.setSql(QStringLiteral("select :a\r\nfrom dual\nwhere 1 = :b"));
        QCOMPARE(query.sql(), (QStringList{"select :a", "from dual", "where 1 = :b"}));
        // addLine appends a line and its parameters are parsed.
        query.addLine(QStringLiteral("and :c = 1"));
        QCOMPARE(query.paramNames(), (QStringList{"a", "b", "c"}));
        // clearSql empties both the text and the parameters.
        query.clearSql();
        QVERIFY(query.sql().isEmpty());
        QCOMPARE(query.paramCount(), 0);
    }

    // A query given its component runs on it, never on another found by the
    // same name; once the component is gone the query says so.
    void componentGivenIsNeverLookedUpByName()
    {
        // The fixture's seeded host has 3 rows, and other is an empty database.
        DbFixture f;
        f.seedLayouts();
        TestDatabase other;
        auto own = std::make_unique<db::Database>(QStringLiteral("data_base"));
        // own wraps the seeded connection under a lower-case name, while the fixture's database is
        // switched over to the empty one.
        own->adopt(f.host.connection());
        f.dataBase.adopt(other.connection());   // "Data_Base" now names an empty database
        db::Query query;
        query.setDatabase(*own);
        query.setSql(QStringLiteral("SELECT COUNT(*) N FROM KORVA_VEN.LAYOUT_EXP"));
        query.open();
        // A count of 3 shows the query ran on own and not on the database found by name.
        QCOMPARE(query.field(0).asInteger(), 3);
        QCOMPARE(query.databaseName(), QStringLiteral("data_base"));
        query.close();
        own.reset();
        // Once own is destroyed, open throws instead of falling back to a lookup by name.
        QVERIFY_THROWS_EXCEPTION(db::Error, query.open());
        // A name given afterwards is looked up again.
        query.setDatabaseName(QStringLiteral("Data_Base"));
        query.open();
        // A count of 0 shows that the lookup found the fixture's database, which now points at the
        // empty one.
        QCOMPARE(query.field(0).asInteger(), 0);
    }

    void occurrencesShareTheirValue()
    {
        db::Query query;
        query.setSql(QStringLiteral("select * from t where a = :Id or b = :x or c = :ID"));
        // Lookup by name ignores case: "id" finds :Id, and paramByName returns the first
        // occurrence.
        db::Param &first = query.paramByName(QStringLiteral("id"));
        QCOMPARE(&first, &query.param(0));
        first.setAsFloat(7);
        // Setting the first occurrence also sets :ID, both its value and its type, while :x stays
        // unbound.
        QCOMPARE(query.param(2).value(), QVariant(7.0));
        QCOMPARE(query.param(2).dataType(), FieldType::Float);
        QVERIFY(!query.param(1).isBound());
        // findParam returns null for an unknown name, while paramByName throws.
        QVERIFY(!query.findParam(QStringLiteral("nope")));
        QVERIFY_THROWS_EXCEPTION(db::Error, query.paramByName(QStringLiteral("nope")));

        // Changing the statement keeps the values of the names that stay.
        query.setSql(QStringLiteral("select * from t where d = :ID and e = :y"));
        QCOMPARE(query.paramByName(QStringLiteral("id")).value(), QVariant(7.0));
        QVERIFY(!query.paramByName(QStringLiteral("y")).isBound());
    }

    void typedValues_data()
    {
        // The type is given as an int code; each row name says what that code yields, and
        // typedValues checks that the code reads back unchanged.
        QTest::addColumn<int>("code");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("expected");
        const QDate date(2024, 1, 31);
        const QDateTime dateTime(date, QTime(10, 20, 30));
        QTest::newRow("string from number") << 1 << QVariant(12.5) << QVariant("12.5");
        // A whole number loses its fraction when turned into text, and dates are written as
        // dd/MM/yyyy.
        QTest::newRow("string from whole number") << 1 << QVariant(12.0) << QVariant("12");
        QTest::newRow("string from date") << 1 << QVariant(date) << QVariant("31/01/2024");
        QTest::newRow("string from date and time") << 1 << QVariant(dateTime) << QVariant("31/01/2024 10:20:30");
        // Spaces around numeric text are trimmed.
        QTest::newRow("float from text") << 6 << QVariant(" 12.5 ") << QVariant(12.5);
        QTest::newRow("float from integer") << 6 << QVariant(3) << QVariant(3.0);
        QTest::newRow("float from negative text") << 6 << QVariant("-7") << QVariant(-7.0);
        // A null input gives a null that is still typed double.
        QTest::newRow("float null") << 6 << QVariant() << QVariant(QMetaType::fromType<double>());
        // An SSCC's 18 digits are more than a double holds: the number stays whole.
        const qlonglong sscc = 123456789012345679;
        // The expected value stays a qlonglong, so the metaType check in typedValues proves no
        // double was produced.
        QTest::newRow("float from a whole number beyond a double") << 6 << QVariant(sscc) << QVariant(sscc);
        QTest::newRow("float from text beyond a double") << 6 << QVariant("123456789012345679") << QVariant(sscc);
        QTest::newRow("large integer beyond a double") << 25 << QVariant(sscc) << QVariant(sscc);
        QTest::newRow("date from text") << 9 << QVariant("31/01/2024") << QVariant(date);
        // Single-digit days and months are accepted.
        QTest::newRow("date from short text") << 9 << QVariant("1/2/2024") << QVariant(QDate(2024, 2, 1));
        QTest::newRow("date from date and time") << 9 << QVariant(dateTime) << QVariant(date);
        QTest::newRow("date and time from text") << 11 << QVariant("31/01/2024 10:20:30") << QVariant(dateTime);
        // A plain date becomes that date at midnight.
        QTest::newRow("date and time from date") << 11 << QVariant(date) << QVariant(QDateTime(date, QTime(0, 0)));
        QTest::newRow("large text from number") << 31 << QVariant(42) << QVariant("42");
        QTest::newRow("memo") << 16 << QVariant("linha 1\nlinha 2") << QVariant("linha 1\nlinha 2");
        QTest::newRow("integer from text") << 3 << QVariant("7") << QVariant(qlonglong(7));
        // An untyped parameter keeps both the value and its type.
        QTest::newRow("untyped keeps the value") << 0 << QVariant(QDate(2024, 1, 31)) << QVariant(date);
    }

    void typedValues()
    {
        QFETCH(int, code);
        QFETCH(QVariant, input);
        QFETCH(QVariant, expected);
        db::Param param(QStringLiteral("p"));
        param.setDataType(code);
        param.setValue(input);
        QCOMPARE(int(param.dataType()), code);
        // The metaType is compared on its own, so a value with the right content but the wrong
        // type still fails.
        QCOMPARE(param.value().metaType(), expected.metaType());
        QCOMPARE(param.value(), expected);
        // The parameter counts as bound even when the value given was null.
        QVERIFY(param.isBound());
    }

    void typedValueErrors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QVariant>("input");
        QTest::newRow("float from word") << 6 << QVariant("abc");
        // Empty text is not a number.
        QTest::newRow("float from empty text") << 6 << QVariant("");
        QTest::newRow("float from date") << 6 << QVariant(QDate(2024, 1, 31));
        QTest::newRow("date from word") << 9 << QVariant("abc");
        // A day that does not exist is rejected.
        QTest::newRow("date from impossible day") << 9 << QVariant("31/02/2024");
        QTest::newRow("date from number") << 9 << QVariant(3.0);
        QTest::newRow("integer from word") << 3 << QVariant("sete");
    }

    void typedValueErrors()
    {
        QFETCH(int, code);
        QFETCH(QVariant, input);
        db::Param param(QStringLiteral("p"));
        param.setDataType(code);
        QVERIFY_THROWS_EXCEPTION(db::Error, param.setValue(input));
        // Nothing of the failed value is kept.
        QVERIFY(!param.isBound());
        QVERIFY(param.value().isNull());
        // The type that was set before the failure stays.
        QCOMPARE(int(param.dataType()), code);
    }

    void unknownTypeCodes_data()
    {
        QTest::addColumn<int>("code");
        // 19 falls between valid codes, 33 is past the last one, and -1 is negative; each is
        // rejected.
        QTest::newRow("gap in the codes") << 19;
        QTest::newRow("past the last") << 33;
        QTest::newRow("negative") << -1;
    }

    void unknownTypeCodes()
    {
        QFETCH(int, code);
        db::Param param(QStringLiteral("p"));
        param.setAsFloat(1);
        // The failed setDataType leaves the earlier Float type in place.
        QVERIFY_THROWS_EXCEPTION(db::Error, param.setDataType(code));
        QCOMPARE(param.dataType(), FieldType::Float);
    }

    void typeChangeConvertsTheValue()
    {
        db::Param param(QStringLiteral("p"));
        param.setAsString(QStringLiteral("10"));
        // Changing the type converts the current value, so "10" becomes 10.0.
        param.setDataType(FieldType::Float);
        QCOMPARE(param.value(), QVariant(10.0));
        param.setAsString(QStringLiteral("abc"));
        // If the value cannot be converted, the type change throws and the type stays String.
        QVERIFY_THROWS_EXCEPTION(db::Error, param.setDataType(FieldType::Float));
        QCOMPARE(param.dataType(), FieldType::String);
        // clear unbinds the parameter but keeps its type, so boundValue is a null of the String
        // metatype.
        param.clear();
        QVERIFY(!param.isBound());
        QCOMPARE(param.dataType(), FieldType::String);
        QCOMPARE(param.boundValue(), QVariant(QMetaType::fromType<QString>()));
    }

    void typedBindingReachesTheDatabase()
    {
        DbFixture f;
        f.seedLayouts();
        // At more than 20000 characters, this checks that a memo is bound and read back whole.
        const QString longText = QStringLiteral("SELECT :A FROM DUAL -- ") + QString(20000, QLatin1Char('x'));
        const QDateTime printed(QDate(2024, 1, 31), QTime(10, 20, 30));
        auto insert = DbFixture::query(
            {"INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT,",
             "DATA_ULTIMA_IMPRESSAO, SQL) VALUES (:ID, :EMPRESA, :DESCRICAO, 1, 1, :DATA, :SQL)"});
        // The ID is typed first and then given text, so "20" is converted before it is bound.
        insert->paramByName(QStringLiteral("ID")).setDataType(6);
        insert->paramByName(QStringLiteral("ID")).setValue(QStringLiteral("20"));
        insert->paramByName(QStringLiteral("EMPRESA")).setAsFloat(1);
        // Embedded single quotes survive binding, as the read-back shows.
        insert->paramByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("ETIQUETA 'NOVA'"));
        insert->paramByName(QStringLiteral("DATA")).setAsDateTime(printed);
        insert->paramByName(QStringLiteral("SQL")).setAsMemo(longText);
        insert->execSql();
        QCOMPARE(insert->rowsAffected(), 1);

        auto read = DbFixture::query({"SELECT DESCRICAO, DATA_ULTIMA_IMPRESSAO, SQL FROM KORVA_VEN.LAYOUT_EXP",
                                      "WHERE ID_LAYOUT_EXP = :ID AND DATA_ULTIMA_IMPRESSAO >= :DESDE"});
        read->paramByName(QStringLiteral("ID")).setAsFloat(20);
        // DESDE is typed as a date from text; the stored 10:20:30 on that same day is at or after
        // midnight, so the row matches.
        read->paramByName(QStringLiteral("DESDE")).setDataType(9);
        read->paramByName(QStringLiteral("DESDE")).setValue(QStringLiteral("31/01/2024"));
        read->open();
        QCOMPARE(read->recordCount(), 1);
        QCOMPARE(read->fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("ETIQUETA 'NOVA'"));
        QCOMPARE(read->fieldByName(QStringLiteral("DATA_ULTIMA_IMPRESSAO")).asDateTime(), printed);
        QCOMPARE(read->fieldByName(QStringLiteral("SQL")).asString(), longText);
    }

    void unsetParametersBindNull()
    {
        DbFixture f;
        f.seedLayouts();
        auto query = DbFixture::query({"SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP",
                                       "WHERE ATIVO = :ativo AND CODIGO_EMPRESA = :codigo_empresa"});
        // The parameters are unset and bind null; comparing with null matches no rows, so the
        // query opens active but empty.
        query->open();
        QVERIFY(query->isActive());
        QVERIFY(query->isEmpty());
        query->close();
        query->paramByName(QStringLiteral("ativo")).setAsFloat(1);
        query->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
        query->open();
        // With both parameters set to 1, all three seeded rows match.
        QCOMPARE(query->recordCount(), 3);
    }

    void fieldsFromTheResult()
    {
        DbFixture f;
        f.seedLayouts();
        // Row 10 gets CLOB text and a date with a time of day for the type checks below.
        f.host.exec("UPDATE KORVA_VEN.LAYOUT_EXP SET SQL = 'select 1 from dual', "
                    "DATA_ULTIMA_IMPRESSAO = TO_DATE('31/01/2024 10:20:30', 'DD/MM/YYYY HH24:MI:SS') "
                    "WHERE ID_LAYOUT_EXP = 10");
        // rpad produces a computed string column with the alias CAMPO.
        auto query = DbFixture::query({"SELECT l.id_layout_exp, l.descricao, l.data_ultima_impressao, l.sql,",
                                       "rpad(' ', 30) campo FROM korva_ven.layout_exp l WHERE l.id_layout_exp = 10"});
        query->open();
        // Field names come back in upper case however the SELECT wrote them.
        QCOMPARE(query->fieldNames(),
                 (QStringList{"ID_LAYOUT_EXP", "DESCRICAO", "DATA_ULTIMA_IMPRESSAO", "SQL", "CAMPO"}));
        // The NUMBER column is typed Float, the DATE column DateTime, and the CLOB column OraClob.
        QCOMPARE(query->field(0).dataType(), FieldType::Float);
        QCOMPARE(query->field(1).dataType(), FieldType::String);
        QCOMPARE(query->field(2).dataType(), FieldType::DateTime);
        QCOMPARE(query->field(3).dataType(), FieldType::OraClob);
        QVERIFY(query->field(3).isLargeObject());
        QCOMPARE(query->field(4).dataType(), FieldType::String);
        QCOMPARE(query->field(1).size(), 100);   // as declared: VARCHAR2(100)

        // Numbers are read as doubles; asString formats 10.0 as "10" and asInteger gives 10.
        QCOMPARE(query->field(0).value().metaType(), QMetaType::fromType<double>());
        QCOMPARE(query->field(0).value(), QVariant(10.0));
        QCOMPARE(query->field(0).asString(), QStringLiteral("10"));
        QCOMPARE(query->field(0).asInteger(), 10);
        QCOMPARE(query->field(2).value(), QVariant(QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30))));
        QCOMPARE(query->field(2).asString(), QStringLiteral("31/01/2024 10:20:30"));
        QCOMPARE(query->field(3).asString(), QStringLiteral("select 1 from dual"));
        // On a freshly opened row, oldValue equals value.
        QCOMPARE(query->field(1).oldValue(), query->field(1).value());
        QVERIFY(query->findField(QStringLiteral("descricao")));
        QVERIFY(!query->findField(QStringLiteral("nope")));
        QVERIFY_THROWS_EXCEPTION(db::Error, query->fieldByName(QStringLiteral("nope")));
        // asFloat on the text "CAIXA" throws instead of returning 0.
        QVERIFY_THROWS_EXCEPTION(db::Error, query->field(1).asFloat());
    }

    void nullValues()
    {
        DbFixture f;
        f.seedLayouts();
        // On row 11 the first three columns are null and DESCRICAO is not.
        auto query = DbFixture::query({"SELECT ID_IDIOMA, DATA_ULTIMA_IMPRESSAO, SQL, DESCRICAO",
                                       "FROM KORVA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 11"});
        query->open();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(query->field(i).value().isNull());
            QVERIFY(query->field(i).isNull());
            QCOMPARE(query->field(i).asString(), QString());
        }
        // A null number reads as 0.0, and a null date reads as an invalid QDateTime.
        QCOMPARE(query->field(0).asFloat(), 0.0);
        QVERIFY(!query->field(1).asDateTime().isValid());
        QVERIFY(!query->field(3).isNull());
    }

    void browseNavigation()
    {
        DbFixture f;
        f.seedLayouts();
        auto query = DbFixture::query(
            {"SELECT ID_LAYOUT_EXP, DESCRICAO FROM KORVA_VEN.LAYOUT_EXP ORDER BY ID_LAYOUT_EXP"});
        int scrolls = 0;
        // afterScroll calls and currentRowChanged signals are counted side by side.
        query->afterScroll = [&](db::Query &) { ++scrolls; };
        QSignalSpy moves(query.get(), &db::Query::currentRowChanged);
        query->open();
        // Opening lands on row 0, which counts as one scroll.
        QCOMPARE(scrolls, 1);
        QCOMPARE(query->recordCount(), 3);
        QCOMPARE(query->recNo(), 0);
        QVERIFY(query->bof());
        QVERIFY(!query->eof());

        QStringList seen;
        // eof only becomes true when next() is called on the last row, so the loop ends with recNo
        // still 2.
        for (query->first(); !query->eof(); query->next())
            seen << query->fieldByName(QStringLiteral("DESCRICAO")).asString();
        QCOMPARE(seen, (QStringList{"CAIXA", "PALETE", "FARDO"}));
        QCOMPARE(query->recNo(), 2);   // stays on the last row

        query->prior();
        QCOMPARE(query->recNo(), 1);
        QVERIFY(!query->eof() && !query->bof());
        query->prior();
        query->prior();
        // prior on row 0 stays there and sets bof.
        QVERIFY(query->bof());
        QCOMPARE(query->recNo(), 0);
        query->last();
        // last sets eof straight away, without a further next().
        QVERIFY(query->eof());
        QCOMPARE(query->field(0).asInteger(), 12);
        query->moveTo(1);
        QCOMPARE(query->field(0).asInteger(), 11);
        // moveTo outside 0..2 throws.
        QVERIFY_THROWS_EXCEPTION(db::Error, query->moveTo(3));
        QVERIFY_THROWS_EXCEPTION(db::Error, query->moveTo(-1));

        // Any fetched row is readable without moving.
        QCOMPARE(query->valueAt(2, 1), QVariant("FARDO"));
        QCOMPARE(query->valueAt(0, 0), QVariant(10.0));
        // A row or column out of range gives an invalid QVariant rather than an exception.
        QVERIFY(!query->valueAt(3, 0).isValid());
        QVERIFY(!query->valueAt(0, 2).isValid());
        QCOMPARE(query->recNo(), 1);

        // Rows: 0 on opening; 0 again (not a move), 1, 2 while reading; 1, 0, 2, 1.
        QCOMPARE(scrolls, 7);
        QCOMPARE(moves.count(), 7);
    }

    void emptyResult()
    {
        DbFixture f;
        // The fixture is not seeded, so the query returns no rows.
        auto query = DbFixture::query({"SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP"});
        int scrolls = 0;
        query->afterScroll = [&](db::Query &) { ++scrolls; };
        query->open();
        QVERIFY(query->isEmpty());
        QVERIFY(query->eof() && query->bof());
        // An empty result has recNo -1; first, next and last do nothing and run no scroll hook.
        QCOMPARE(query->recNo(), -1);
        query->first();
        query->next();
        query->last();
        QCOMPARE(scrolls, 0);
        QVERIFY(query->field(0).value().isNull());
    }

    void forwardOnlyStreams()
    {
        DbFixture f;
        const int rows = 20000;
        // The 20000 rows are inserted in one transaction through a plain QSqlQuery, without
        // db::Query.
        f.host.exec("CREATE TABLE KORVA_PCP.STREAM_TEST (N NUMBER(10) PRIMARY KEY, TXT VARCHAR2(20))");
        {
            QSqlDatabase connection = f.host.connection();
            QVERIFY(connection.transaction());
            QSqlQuery insert(connection);
            QVERIFY(insert.prepare(QStringLiteral("INSERT INTO KORVA_PCP.STREAM_TEST (N, TXT) VALUES (:N, :T)")));
            for (int i = 1; i <= rows; ++i) {
                insert.bindValue(QStringLiteral(":N"), double(i));
                insert.bindValue(QStringLiteral(":T"), QStringLiteral("linha %1").arg(i));
                QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
            }
            QVERIFY(connection.commit());
        }

        auto query = DbFixture::query({"SELECT N, TXT FROM KORVA_PCP.STREAM_TEST WHERE N >= :DESDE ORDER BY N"});
        query->paramByName(QStringLiteral("DESDE")).setAsFloat(1);
        query->setForwardOnly(true);
        query->open();
        // Forward-only cannot be turned off while the query is open.
        QVERIFY_THROWS_EXCEPTION(db::Error, query->setForwardOnly(false));
        int expected = 1;
        bool inOrder = true;
        while (!query->eof()) {
            // On each row the value, recNo and recordCount all advance together; recordCount
            // counts only the rows read so far.
            inOrder = inOrder && query->field(0).asInteger() == expected
                      && query->recNo() == expected - 1 && query->recordCount() == expected;
            // On the second row, the checks show the row behind is gone and every backward or
            // absolute move throws.
            if (expected == 2) {
                // Rows already read are not kept; the current one is.
                QVERIFY(!query->valueAt(0, 0).isValid());
                QCOMPARE(query->valueAt(1, 1), QVariant("linha 2"));
                QVERIFY_THROWS_EXCEPTION(db::Error, query->prior());
                QVERIFY_THROWS_EXCEPTION(db::Error, query->first());
                QVERIFY_THROWS_EXCEPTION(db::Error, query->last());
                QVERIFY_THROWS_EXCEPTION(db::Error, query->moveTo(0));
            }
            ++expected;
            query->next();
        }
        QVERIFY(inOrder);
        QCOMPARE(expected - 1, rows);
        QCOMPARE(query->recordCount(), rows);
        // After the loop the query still shows the last row.
        QCOMPARE(query->field(1).asString(), QStringLiteral("linha %1").arg(rows));
        query->next();   // past the end: stays at the end
        QVERIFY(query->eof());
        query->close();

        // An empty result streams nothing.
        query->paramByName(QStringLiteral("DESDE")).setAsFloat(rows + 1);
        query->open();
        QVERIFY(query->eof());
        QVERIFY(query->isEmpty());
        QCOMPARE(query->recordCount(), 0);
    }

    void failuresCarryTheDatabaseText()
    {
        DbFixture f;
        auto query = DbFixture::query({"SELECT X FROM KORVA_VEN.NAO_EXISTE"});
        try {
            query->open();
            QFAIL("opening must fail");
        } catch (const db::Error &error) {
            // The db::Error message carries the database's own error text.
            QVERIFY2(error.message().startsWith(QLatin1String("ORA-")), qPrintable(error.message()));
        }
        // A failed open leaves the query inactive, and execSql on the same statement throws too.
        QVERIFY(!query->isActive());
        QVERIFY_THROWS_EXCEPTION(db::Error, query->execSql());
    }

    // A row the database fails to read is its error, never the end of the
    // rows: open() throws it when it reads that row, next() when it does.
    void failingRowIsAnError_data()
    {
        QTest::addColumn<bool>("forwardOnly");
        QTest::addColumn<int>("failingLayout");
        QTest::addColumn<int>("rowsRead");   // before the failure; -1: open() fails
        // A buffered open reads every row, so a failure on the third row already throws from
        // open(); a forward-only query fails in open() only when the first row is the bad one.
        QTest::newRow("buffered, third row") << false << 12 << -1;
        QTest::newRow("forward-only, first row") << true << 10 << -1;
        QTest::newRow("forward-only, third row") << true << 12 << 2;
    }

    void failingRowIsAnError()
    {
        QFETCH(bool, forwardOnly);
        QFETCH(int, failingLayout);
        QFETCH(int, rowsRead);
        DbFixture f;
        f.seedLayouts();
        // 1/(ID - FALHA) divides by zero only on the row whose ID equals FALHA.
        auto query = DbFixture::query({"SELECT ID_LAYOUT_EXP, 1 / (ID_LAYOUT_EXP - :FALHA) X",
                                       "FROM KORVA_VEN.LAYOUT_EXP ORDER BY ID_LAYOUT_EXP"});
        query->paramByName(QStringLiteral("FALHA")).setAsFloat(failingLayout);
        query->setForwardOnly(forwardOnly);
        // rows stays -1 when open() throws before the loop sets it.
        int rows = -1;
        QString error;
        try {
            query->open();
            for (rows = 0; !query->eof(); query->next())
                ++rows;
        } catch (const db::Error &failure) {
            error = failure.message();
        }
        QCOMPARE(error, QStringLiteral("ORA-01476: divisor is equal to zero"));
        QCOMPARE(rows, rowsRead);
        // The query stays active only when next() was the call that failed, and recordCount keeps
        // the rows read before the failure.
        QCOMPARE(query->isActive(), rowsRead >= 0);
        QCOMPARE(query->recordCount(), qMax(rowsRead, 0));
        if (rowsRead > 0) {
            QVERIFY(query->eof());
            // After the failure eof is set, and a further next() reads nothing.
            query->next();   // nothing more to read
            QCOMPARE(query->recordCount(), rowsRead);
        }
    }

    void openNeedsARowSource()
    {
        DbFixture f;
        f.seedLayouts();
        // An UPDATE returns no rows, so open throws; typedBindingReachesTheDatabase runs such
        // statements with execSql.
        auto query = DbFixture::query({"UPDATE KORVA_VEN.LAYOUT_EXP SET ATIVO = 0 WHERE ID_LAYOUT_EXP = 10"});
        QVERIFY_THROWS_EXCEPTION(db::Error, query->open());
        QVERIFY(!query->isActive());
    }

    void unknownDatabaseName()
    {
        DbFixture f;
        db::Query query;
        query.setDatabaseName(QStringLiteral("Outra_Base"));
        query.setSql(QStringLiteral("SELECT 1 X FROM DUAL"));
        // A name that matches no database throws on open, and setting a name that does match then
        // works.
        QVERIFY_THROWS_EXCEPTION(db::Error, query.open());
        query.setDatabaseName(QStringLiteral("DATA_BASE"));
        query.open();
        QCOMPARE(query.field(0).asInteger(), 1);
    }

    void openingAndClosing()
    {
        DbFixture f;
        f.seedLayouts();
        auto query = DbFixture::query({"SELECT ID_LAYOUT_EXP FROM KORVA_VEN.LAYOUT_EXP"});
        QStringList events;
        // The hooks show beforeOpen running while the query is inactive (0) and afterOpen running
        // after the rows are loaded (3).
        query->beforeOpen = [&](db::Query &q) { events << QStringLiteral("beforeOpen %1").arg(q.isActive()); };
        query->afterOpen = [&](db::Query &q) { events << QStringLiteral("afterOpen %1").arg(q.recordCount()); };
        QSignalSpy resets(query.get(), &db::Query::rowsReset);
        QSignalSpy closed(query.get(), &db::Query::closed);
        query->open();
        query->open();   // already open: nothing happens
        QCOMPARE(events, (QStringList{"beforeOpen 0", "afterOpen 3"}));
        QCOMPARE(query->state(), db::DataSetState::Browse);

        query->setSql(QStringLiteral("SELECT DESCRICAO FROM KORVA_VEN.LAYOUT_EXP"));   // closes
        QVERIFY(!query->isActive());
        QCOMPARE(query->state(), db::DataSetState::Inactive);
        // Closing clears the fields and rows, and valueAt then returns an invalid QVariant.
        QCOMPARE(query->fieldCount(), 0);
        QCOMPARE(query->recordCount(), 0);
        QVERIFY(!query->valueAt(0, 0).isValid());
        QCOMPARE(closed.count(), 1);
        // rowsReset fired twice: once on open and once on close.
        QCOMPARE(resets.count(), 2);

        query->beforeOpen = [](db::Query &) { throw core::Failure(QStringLiteral("no")); };
        // A failure in beforeOpen stops the open, and the query stays inactive.
        QVERIFY_THROWS_EXCEPTION(core::Failure, query->open());
        QVERIFY(!query->isActive());
    }
};

// Runs with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
