// The shared routines on a real embedded database.
#include "U_Rotinas.h"
#include "sessionfixture.h"
#include "query.h"

#include <QtTest>

class TestRotinas : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> fixture;

private slots:
    // Runs before every test function: adds language 2 and layout 11, whose NOVO_LAYOUT of 0 is
    // what the "condition excludes" row relies on.
    void init()
    {
        fixture = std::make_unique<SessionFixture>();
        fixture->host.exec("INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'ESPAÑOL')");
        fixture->host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT) "
                           "VALUES (11, 1, 'ANTIGA', 1, 0)");
    }

    // Destroys the fixture after each test so that the next init makes a new one.
    void cleanup() { fixture.reset(); }

    void buscaValor_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QVariant>("expected");
        // The key is given as a double and must still find row 2, which init inserted with an
        // integer key.
        QTest::newRow("language") << "KORVA_PCP.IDIOMA" << "DESCRICAO" << "ID_IDIOMA" << QVariant(2.0) << ""
                                  << QVariant("ESPAÑOL");
        // An absent key yields a null QVariant rather than an empty string.
        QTest::newRow("missing key") << "KORVA_PCP.IDIOMA" << "DESCRICAO" << "ID_IDIOMA" << QVariant(9) << ""
                                     << QVariant();
        // Row 10 is not inserted by init, so it is already in the session's database; the
        // lower-case condition keeps it because its NOVO_LAYOUT is 1.
        QTest::newRow("condition keeps") << "KORVA_VEN.LAYOUT_EXP" << "descricao" << "id_layout_exp" << QVariant(10)
                                         << "novo_layout = 1" << QVariant("CAIXA");
        QTest::newRow("condition excludes") << "KORVA_VEN.LAYOUT_EXP" << "descricao" << "id_layout_exp"
                                            << QVariant(11) << "novo_layout = 1" << QVariant();
    }

    void buscaValor()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, condition);
        QFETCH(QVariant, expected);
        const QVariant found = BuscaValor(fixture->context, table, column, key, value, condition);
        // Nullness is checked on its own because a null value and an empty string would both pass
        // the string comparison below.
        QCOMPARE(found.isNull(), expected.isNull());
        if (!expected.isNull())
            QCOMPARE(found.toString(), expected.toString());
    }

    void nomeEmpresa()
    {
        // Zero and a negative code such as -3 both mean all companies, while an unknown code such
        // as 99 gives an empty string.
        QCOMPARE(NomeEmpresa(fixture->context, 0), QStringLiteral("<Todas>"));
        QCOMPARE(NomeEmpresa(fixture->context, -3), QStringLiteral("<Todas>"));
        QCOMPARE(NomeEmpresa(fixture->context, 99), QString());
        // Only a to z are raised: accented letters stay as stored.
        QCOMPARE(NomeEmpresa(fixture->context, 1), QStringLiteral("FRIGORíFICO SãO JOãO LTDA"));
    }

    void logotipoEmpresa()
    {
        QVERIFY(LogotipoEmpresa(fixture->context).isNull());   // no logo stored
        QImage logo(8, 4, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        // QBuffer writes straight into png, so after save the array holds the encoded 8 by 4 image
        // that is then stored as the logo.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        fixture->host.exec("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = 1", {{"logo", png}});
        // Getting the 8 by 4 size back shows that the stored bytes were decoded into the same
        // picture.
        QCOMPARE(LogotipoEmpresa(fixture->context).size(), QSize(8, 4));
        // A logo that is not a picture gives no picture, not a failure.
        fixture->host.exec("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = 1",
                           {{"logo", QByteArray("not a picture")}});
        QVERIFY(LogotipoEmpresa(fixture->context).isNull());
    }

    void registroAlterado()
    {
        // A null query and a query that is not open both count as unaltered.
        QVERIFY(!RegistroAlterado(nullptr));
        db::Query query;
        query.setDatabaseName(session::DataBaseName());
        query.setSql(QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, SQL FROM KORVA_VEN.LAYOUT_EXP ORDER BY ID_LAYOUT_EXP"));
        QVERIFY(!RegistroAlterado(&query));   // not open
        query.setCachedUpdates(true);
        query.open();
        QVERIFY(!RegistroAlterado(&query));   // browsing
        query.edit();
        query.setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("OUTRA"));
        QVERIFY(RegistroAlterado(&query));
        // The first row in id order holds CAIXA, so restoring that value makes the record
        // unaltered again; a field that was touched but holds its stored value does not count.
        query.setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("CAIXA"));
        QVERIFY(!RegistroAlterado(&query));   // changed and changed back
        query.setFieldValue(QStringLiteral("SQL"), QStringLiteral("SELECT 1 FROM DUAL"));
        QVERIFY(RegistroAlterado(&query));    // a large text whose content changed
        query.cancel();
        // A fresh insert with no field set is not altered, and setting one field makes it altered.
        query.insert();
        QVERIFY(!RegistroAlterado(&query));
        query.setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("NOVA"));
        QVERIFY(RegistroAlterado(&query));
        query.cancel();
    }

    void escolheValor()
    {
        QCOMPARE(EscolheValor(true, 1, 2).toInt(), 1);
        QCOMPARE(EscolheValor(false, 1, 2).toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestRotinas)
#include "tst_rotinas.moc"
