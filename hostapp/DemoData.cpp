/*
 * Builds a demo host database in one transaction. createDemoDatabase opens the file through
 * oracle::createDatabase, then adds companies, languages, users, workstation settings and graphic
 * packages, stamps a generated logo on three companies, creates and fills a small catalogue,
 * inserts the label layouts and links two graphic packages to the first layout. Every statement
 * goes through run, which prepares it, binds its values as :1, :2 and so on, and throws
 * core::Failure with the driver's message and the statement. The logo UPDATEs need the company
 * rows and the package links need the layout ids, so those steps keep their order. Any failure
 * rolls back, closes the connection, deletes the file and rethrows.
 */
#include "DemoData.h"

#include "DerivacaoZPL.h"
#include "embeddedoracle.h"
#include "failure.h"
#include "ModuleContext.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Qt connection name used only while the database is built; createDemoDatabase removes it at the
// end, so the name is free again for the next call.
const QString Connection = QStringLiteral("korva-host-init");

// Executes one statement on db. The n-th entry of values is bound to the placeholder :n, so the
// statement must name its placeholders :1, :2 and so on, in the order of values. With the default
// empty list, the statement runs with nothing bound.
void run(QSqlDatabase &db, const QString &statement, const QVariantList &values = {})
{
    QSqlQuery query(db);
    // A failed prepare and a failed exec both throw, with the statement appended after a newline
    // so the message shows which SQL failed.
    if (!query.prepare(statement))
        throw core::Failure(query.lastError().text() + QStringLiteral("\n") + statement);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(QStringLiteral(":%1").arg(i + 1), values.at(i));
    if (!query.exec())
        throw core::Failure(query.lastError().text() + QStringLiteral("\n") + statement);
}

// Hexadecimal digits of a text's UTF-16 code units, low byte first: the form
// the "<<UNICODE column>>" placeholder decodes.
QString hexOf(const QString &text)
{
    QString hex;
    // Each UTF-16 unit becomes four hex digits, low byte first: 'A' (0x0041) gives 4100 and 'ñ'
    // (0x00F1) gives F100, so a 30-unit text yields 120 digits.
    for (QChar c : text)
        hex += QStringLiteral("%1%2").arg(c.unicode() & 0xFF, 2, 16, QLatin1Char('0'))
                   .arg(c.unicode() >> 8, 2, 16, QLatin1Char('0'));
    // arg writes lowercase hex digits; the whole result is upper-cased once at the end.
    return hex.toUpper();
}

// Creates five tables in KORVA_PCP and KORVA_VEN and fills them with the products, lots, clients,
// orders and stock locations that the layouts' data queries select from.
void createCatalogue(QSqlDatabase &db)
{
    // Column names here are the ones the queries in layouts() read, such as PRECO_VENDA,
    // DIAS_VALIDADE and PESO_LIQUIDO, so a rename must be made in both places.
    const QStringList ddl{
        "CREATE TABLE KORVA_PCP.PRODUTO (CODIGO_PRODUTO NUMBER(10) PRIMARY KEY, DESCRICAO VARCHAR2(60) NOT NULL, "
        "DESCRICAO_HEX VARCHAR2(400), EAN13 VARCHAR2(13), UNIDADE VARCHAR2(3), PESO_LIQUIDO NUMBER(10,3), "
        "DIAS_VALIDADE NUMBER(5), PRECO_VENDA NUMBER(12,2), CONSERVACAO VARCHAR2(60))",
        "CREATE TABLE KORVA_PCP.LOTE (LOTE VARCHAR2(20) PRIMARY KEY, CODIGO_PRODUTO NUMBER(10) NOT NULL, "
        "DATA_FABRICACAO DATE NOT NULL, PESO_LIQUIDO NUMBER(10,3), QUANTIDADE NUMBER(10))",
        "CREATE TABLE KORVA_VEN.CLIENTE (CODIGO_CLIENTE NUMBER(10) PRIMARY KEY, NOME VARCHAR2(60) NOT NULL, "
        "ENDERECO VARCHAR2(80), CIDADE VARCHAR2(40), UF VARCHAR2(2), CEP VARCHAR2(9))",
        "CREATE TABLE KORVA_VEN.PEDIDO (NUMERO_PEDIDO NUMBER(10) PRIMARY KEY, CODIGO_EMPRESA NUMBER(5) NOT NULL, "
        "CODIGO_CLIENTE NUMBER(10) NOT NULL, DATA_PEDIDO DATE NOT NULL, ROTA VARCHAR2(10), VOLUMES NUMBER(5), "
        "TRANSPORTADORA VARCHAR2(40))",
        "CREATE TABLE KORVA_PCP.ENDERECO_ESTOQUE (ID_ENDERECO NUMBER(10) PRIMARY KEY, RUA VARCHAR2(3), "
        "PREDIO NUMBER(3), NIVEL NUMBER(2), APARTAMENTO NUMBER(3))",
    };
    // DDL runs through run with no values bound.
    for (const QString &statement : ddl)
        run(db, statement);

    // Each row holds the nine PRODUTO columns in insert order. Its third entry is the Spanish
    // description, which is stored only in its hex form, in DESCRICAO_HEX.
    const QList<QVariantList> produtos{
        {1001, "LINGUICA TOSCANA RESFRIADA 1KG", "Salchicha toscana refrigerada 1kg", "7891234500017", "KG", 1.0, 30, 24.90, "Conservar entre 0 e 5 C"},
        {1002, "PEITO DE FRANGO CONGELADO 1KG", "Pechuga de pollo congelada 1kg", "7891234500024", "KG", 1.0, 365, 19.50, "Conservar a -18 C ou mais frio"},
        {1003, "QUEIJO MUSSARELA FATIADO 150G", "Queso mozzarella en lonchas 150g", "7891234500031", "UN", 0.15, 60, 9.99, "Conservar entre 2 e 8 C"},
        {1004, "IOGURTE NATURAL INTEGRAL 170G", "Yogur natural entero 170g", "7891234500048", "UN", 0.17, 45, 3.49, "Conservar entre 1 e 10 C"},
        {1005, "PICANHA BOVINA RESFRIADA", "Picaña de res refrigerada", "2000501000007", "KG", 1.25, 20, 79.90, "Conservar entre 0 e 7 C"},
        {1006, "PÃO DE FORMA INTEGRAL 500G", "Pan de molde integral 500g", "7891234500062", "UN", 0.5, 12, 8.75, "Conservar em local seco e arejado"},
    };
    for (const QVariantList &p : produtos) {
        QVariantList values = p;
        // Swaps the plain text for its hex, the form the Spanish layout's <<UNICODE
        // DESCRICAO_HEX>> marker reads. At four digits per unit, VARCHAR2(400) holds descriptions
        // of up to 100 UTF-16 units.
        values[2] = hexOf(p.at(2).toString());
        // The nine values bind to :1 through :9 in the order of the column list.
        run(db, "INSERT INTO KORVA_PCP.PRODUTO (CODIGO_PRODUTO, DESCRICAO, DESCRICAO_HEX, EAN13, UNIDADE, PESO_LIQUIDO, "
                "DIAS_VALIDADE, PRECO_VENDA, CONSERVACAO) VALUES (:1, :2, :3, :4, :5, :6, :7, :8, :9)",
            values);
    }
    // Besides lots, these rows add clients, orders and stock locations, all as literal SQL with
    // nothing bound. Product 1005 gets two single-unit lots of different weights, so the
    // variable-weight layout's query returns two rows for it. For lot L2612D that query's TOTAL is
    // 1.348 × 79.90 = 107.7052, which TO_CHAR rounds to 107.71.
    const QStringList lotes{
        "INSERT INTO KORVA_PCP.LOTE VALUES ('L2612A', 1001, TO_DATE('01/12/2026','DD/MM/YYYY'), 1.000, 120)",
        "INSERT INTO KORVA_PCP.LOTE VALUES ('L2612B', 1001, TO_DATE('08/12/2026','DD/MM/YYYY'), 1.000, 80)",
        "INSERT INTO KORVA_PCP.LOTE VALUES ('L2611F', 1002, TO_DATE('20/11/2026','DD/MM/YYYY'), 1.000, 300)",
        "INSERT INTO KORVA_PCP.LOTE VALUES ('L2612C', 1003, TO_DATE('10/12/2026','DD/MM/YYYY'), 0.150, 500)",
        "INSERT INTO KORVA_PCP.LOTE VALUES ('L2612D', 1005, TO_DATE('12/12/2026','DD/MM/YYYY'), 1.348, 1)",
        "INSERT INTO KORVA_PCP.LOTE VALUES ('L2612E', 1005, TO_DATE('12/12/2026','DD/MM/YYYY'), 1.512, 1)",
        "INSERT INTO KORVA_VEN.CLIENTE VALUES (501, 'SUPERMERCADO BOA COMPRA LTDA', 'AV. BRASIL, 1500', 'CURITIBA', 'PR', '80000-100')",
        "INSERT INTO KORVA_VEN.CLIENTE VALUES (502, 'MERCEARIA SÃO JOSÉ', 'RUA DAS FLORES, 22', 'JOINVILLE', 'SC', '89200-000')",
        "INSERT INTO KORVA_VEN.CLIENTE VALUES (503, 'RESTAURANTE SABOR DO SUL', 'RUA XV DE NOVEMBRO, 310', 'PORTO ALEGRE', 'RS', '90020-080')",
        "INSERT INTO KORVA_VEN.PEDIDO VALUES (70001, 1, 501, TO_DATE('14/12/2026','DD/MM/YYYY'), 'R01', 3, 'TRANSPORTES RAPIDO SUL')",
        "INSERT INTO KORVA_VEN.PEDIDO VALUES (70002, 1, 502, TO_DATE('14/12/2026','DD/MM/YYYY'), 'R02', 1, 'TRANSPORTES RAPIDO SUL')",
        "INSERT INTO KORVA_VEN.PEDIDO VALUES (70003, 2, 503, TO_DATE('15/12/2026','DD/MM/YYYY'), 'R07', 2, 'LOGISTICA PAMPA')",
        "INSERT INTO KORVA_PCP.ENDERECO_ESTOQUE VALUES (1, 'A', 1, 1, 1)",
        "INSERT INTO KORVA_PCP.ENDERECO_ESTOQUE VALUES (2, 'A', 1, 2, 1)",
        "INSERT INTO KORVA_PCP.ENDERECO_ESTOQUE VALUES (3, 'A', 2, 1, 1)",
        "INSERT INTO KORVA_PCP.ENDERECO_ESTOQUE VALUES (4, 'B', 1, 1, 1)",
    };
    // Any failing insert throws out of the loop, and createDemoDatabase then rolls back the whole
    // transaction.
    for (const QString &statement : lotes)
        run(db, statement);
}

// One demo label layout as createLayouts writes it into KORVA_VEN.LAYOUT_EXP.
struct DemoLayout
{
    // CODIGO_EMPRESA: the list has layouts for companies 1, 2 and 3 and none for company 4.
    int empresa;
    QString descricao;
    // ATIVO, 1 or 0.
    int ativo;
    // ID_IDIOMA. A null QVariant stores NULL, as the stock-location layout does.
    QVariant idioma;
    // Data query. Its :NAME placeholders take the caller's bound parameter values, and its column
    // aliases fill the <<NAME>> markers of the ZPL with the same name.
    QString sql;
    // Stored as LAYOUT_ETIQUETA.
    QString zpl203;   // the 300 and 600 dpi templates are derived from it
    // NOVO_LAYOUT. Only the entry described as legacy overrides it with 0.
    int novoLayout = 1;
};

// Layouts in insert order. linkGrfPackages picks the layout with the smallest id, which, with an
// ascending sequence, is the first entry here.
QList<DemoLayout> layouts()
{
    // Shared by four layouts. FM9990D00 prints at least one integer digit and exactly two decimals
    // without padding, so 3.5 would become 3.50, using the session's decimal character.
    const QString produtoSql = QStringLiteral(
        "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, P.EAN13, P.UNIDADE,\n"
        "       TO_CHAR(P.PRECO_VENDA, 'FM9990D00') PRECO\n"
        "  FROM KORVA_PCP.PRODUTO P\n"
        " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO");
    // VALIDADE is the lot's fabrication date plus the product's DIAS_VALIDADE, which is 30 days
    // for the lots of product 1001. The query returns one row per lot, joined to its product.
    const QString loteSql = QStringLiteral(
        "SELECT P.DESCRICAO, P.EAN13, P.CONSERVACAO, L.LOTE,\n"
        "       TO_CHAR(L.DATA_FABRICACAO, 'DD/MM/YYYY') FABRICACAO,\n"
        "       TO_CHAR(L.DATA_FABRICACAO + P.DIAS_VALIDADE, 'DD/MM/YYYY') VALIDADE,\n"
        "       TO_CHAR(L.PESO_LIQUIDO, 'FM9990D000') PESO\n"
        "  FROM KORVA_PCP.LOTE L, KORVA_PCP.PRODUTO P\n"
        " WHERE P.CODIGO_PRODUTO = L.CODIGO_PRODUTO\n"
        "   AND L.LOTE = :LOTE");
    // CIDADE joins city and state, giving 'CURITIBA - PR' for client 501, and this alias, not the
    // table column, is what the <<CIDADE>> marker receives.
    const QString expedicaoSql = QStringLiteral(
        "SELECT PE.NUMERO_PEDIDO, C.NOME CLIENTE, C.ENDERECO, C.CIDADE || ' - ' || C.UF CIDADE,\n"
        "       C.CEP, PE.ROTA, PE.VOLUMES, PE.TRANSPORTADORA,\n"
        "       TO_CHAR(PE.DATA_PEDIDO, 'DD/MM/YYYY') DATA_PEDIDO\n"
        "  FROM KORVA_VEN.PEDIDO PE, KORVA_VEN.CLIENTE C\n"
        " WHERE C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE\n"
        "   AND PE.NUMERO_PEDIDO = :PEDIDO");

    // Coordinates are dots at 203 dpi: ^PW406 and ^LL203 make a label 406 dots wide and 203 long,
    // that is 2 by 1 inches. ^CI28 selects UTF-8, so accented literals such as Fabricação print as
    // written; templates without it carry only ASCII text. The stock-location query pads each
    // part, so rua A, prédio 1, nível 2, apartamento 1 becomes A-001-02-001, printed both as text
    // and as a Code 128 barcode.
    return {
        {1, "ETIQUETA PRODUTO SIMPLES", 1, 1, produtoSql,
         "^XA^CI28^PW406^LL203\n"
         "^FO20,20^A0N,28,28^FD<<DESCRICAO>>^FS\n"
         "^FO20,60^A0N,22,22^FDCod.: <<CODIGO_PRODUTO>>  Un.: <<UNIDADE>>^FS\n"
         "^FO40,95^BY2^BEN,60,Y,N^FD<<EAN13>>^FS\n"
         "^XZ"},
        {1, "ETIQUETA CAIXA COM VALIDADE", 1, 1, loteSql,
         "^XA^CI28^PW812^LL609\n"
         "^FO30,30^GB752,549,3^FS\n"
         "^FO50,50^A0N,40,40^FB712,2,0,L^FD<<DESCRICAO>>^FS\n"
         "^FO50,150^A0N,30,30^FDLote: <<LOTE>>^FS\n"
         "^FO50,195^A0N,30,30^FDFabricação: <<FABRICACAO>>^FS\n"
         "^FO50,240^A0N,30,30^FDValidade: <<VALIDADE>>^FS\n"
         "^FO50,285^A0N,30,30^FDPeso líquido: <<PESO>> kg^FS\n"
         "^FO50,330^A0N,24,24^FD<<CONSERVACAO>>^FS\n"
         "^FO120,390^BY3^BEN,120,Y,N^FD<<EAN13>>^FS\n"
         "^XZ"},
        {1, "ETIQUETA EXPEDIÇÃO PEDIDO", 1, 1, expedicaoSql,
         "^XA^CI28^PW812^LL1218\n"
         "^FO30,30^A0N,36,36^FDPEDIDO <<NUMERO_PEDIDO>>^FS\n"
         "^FO560,30^A0N,36,36^FDROTA <<ROTA>>^FS\n"
         "^FO30,80^GB752,3,3^FS\n"
         "^FO30,100^A0N,32,32^FDDESTINATÁRIO:^FS\n"
         "^FO30,145^A0N,40,40^FB752,2,0,L^FD<<CLIENTE>>^FS\n"
         "^FO30,245^A0N,30,30^FD<<ENDERECO>>^FS\n"
         "^FO30,285^A0N,30,30^FD<<CIDADE>>  CEP <<CEP>>^FS\n"
         "^FO30,340^A0N,28,28^FDTransportadora: <<TRANSPORTADORA>>^FS\n"
         "^FO30,380^A0N,28,28^FDData: <<DATA_PEDIDO>>  Volumes: <<VOLUMES>>^FS\n"
         "^FO100,450^BY3^BCN,160,Y,N,N^FD<<NUMERO_PEDIDO>>^FS\n"
         "^XZ"},
        {1, "ETIQUETA GÔNDOLA PREÇO", 1, 1, produtoSql,
         "^XA^CI28^PW609^LL254\n"
         "^FO15,15^A0N,26,26^FB579,2,0,L^FD<<DESCRICAO>>^FS\n"
         "^FO15,90^A0N,22,22^FDCód. <<CODIGO_PRODUTO>> / <<UNIDADE>>^FS\n"
         "^FO330,80^A0N,70,60^FDR$ <<PRECO>>^FS\n"
         "^FO15,160^BY2^BEN,50,Y,N^FD<<EAN13>>^FS\n"
         "^XZ"},
        {1, "ETIQUETA BALANÇA PESO VARIÁVEL", 1, 1,
         "SELECT P.DESCRICAO, L.LOTE,\n"
         "       TO_CHAR(L.PESO_LIQUIDO, 'FM9990D000') PESO,\n"
         "       TO_CHAR(L.PESO_LIQUIDO * P.PRECO_VENDA, 'FM99990D00') TOTAL,\n"
         "       TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI') EMISSAO\n"
         "  FROM KORVA_PCP.LOTE L, KORVA_PCP.PRODUTO P\n"
         " WHERE P.CODIGO_PRODUTO = L.CODIGO_PRODUTO\n"
         "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
         " ORDER BY L.LOTE",
         "^XA^CI28^PW480^LL320\n"
         "^FO20,20^A0N,30,30^FB440,2,0,L^FD<<DESCRICAO>>^FS\n"
         "^FO20,100^A0N,26,26^FDPeso: <<PESO>> kg^FS\n"
         "^FO20,140^A0N,40,40^FDTotal R$ <<TOTAL>>^FS\n"
         "^FO20,200^A0N,22,22^FDLote <<LOTE>>  Emb. <<EMISSAO>>^FS\n"
         "^XZ"},
        {1, "ETIQUETA PRODUTO ESPANHOL", 1, 2,
         "SELECT P.CODIGO_PRODUTO, P.DESCRICAO_HEX, P.EAN13\n"
         "  FROM KORVA_PCP.PRODUTO P\n"
         " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
         "^XA^CI28^PW406^LL203\n"
         "^FO20,20^A0N,28,28^FD<<UNICODE DESCRICAO_HEX>>^FS\n"
         "^FO20,60^A0N,22,22^FDCódigo: <<CODIGO_PRODUTO>>^FS\n"
         "^FO40,95^BY2^BEN,60,Y,N^FD<<EAN13>>^FS\n"
         "^XZ"},
        {1, "ETIQUETA LOTES DO PRODUTO", 1, 3,
         "SELECT L.LOTE, P.DESCRICAO,\n"
         "       TO_CHAR(L.DATA_FABRICACAO, 'DD/MM/YYYY') FABRICACAO, L.QUANTIDADE\n"
         "  FROM KORVA_PCP.LOTE L, KORVA_PCP.PRODUTO P\n"
         " WHERE P.CODIGO_PRODUTO = L.CODIGO_PRODUTO\n"
         "   AND L.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
         " ORDER BY L.LOTE",
         "^XA^CI28^PW406^LL203\n"
         "^FO20,20^A0N,24,24^FDBatch <<LOTE>> - <<FABRICACAO>>^FS\n"
         "^FO20,55^A0N,20,20^FD<<DESCRICAO>>^FS\n"
         "^FO20,90^BY2^BCN,70,Y,N,N^FD<<LOTE>>^FS\n"
         "^XZ"},
        {1, "ETIQUETA ENDEREÇO ESTOQUE", 1, QVariant(),
         "SELECT E.RUA || '-' || TO_CHAR(E.PREDIO, 'FM000') || '-' || TO_CHAR(E.NIVEL, 'FM00') || '-' ||\n"
         "       TO_CHAR(E.APARTAMENTO, 'FM000') ENDERECO\n"
         "  FROM KORVA_PCP.ENDERECO_ESTOQUE E\n"
         " WHERE E.RUA = :RUA\n"
         " ORDER BY E.PREDIO, E.NIVEL, E.APARTAMENTO",
         "^XA^CI28^PW812^LL406\n"
         "^FO40,40^A0N,90,80^FD<<ENDERECO>>^FS\n"
         "^FO120,170^BY3^BCN,150,N,N,N^FD<<ENDERECO>>^FS\n"
         "^XZ"},
        {1, "ETIQUETA PRODUTO MODELO ANTIGO", 0, 1, produtoSql,
         "^XA^FO20,20^A0N,30,30^FD<<DESCRICAO>>^FS^FO20,70^BY2^BEN,60,Y,N^FD<<EAN13>>^FS^XZ"},
        {1, "ETIQUETA PROMOÇÃO NATAL", 0, 1, produtoSql,
         "^XA^CI28^PW406^LL203\n"
         "^FO20,20^A0N,30,30^FDPROMOÇÃO DE NATAL^FS\n"
         "^FO20,60^A0N,24,24^FD<<DESCRICAO>>^FS\n"
         "^FO20,100^A0N,50,50^FDR$ <<PRECO>>^FS\n"
         "^XZ"},
        {1, "LAYOUT LEGADO (NÃO LISTADO)", 1, 1, produtoSql,
         "^XA^FO20,20^A0N,30,30^FD<<DESCRICAO>>^FS^XZ", 0},
        {2, "ETIQUETA EXPEDIÇÃO NORTE", 1, 1, expedicaoSql,
         "^XA^CI28^PW812^LL609\n"
         "^FO30,30^A0N,40,40^FDDISTRIBUIDORA NORTE - PEDIDO <<NUMERO_PEDIDO>>^FS\n"
         "^FO30,90^A0N,32,32^FD<<CLIENTE>>^FS\n"
         "^FO30,135^A0N,28,28^FD<<ENDERECO>> - <<CIDADE>>^FS\n"
         "^FO30,190^BY3^BCN,140,Y,N,N^FD<<NUMERO_PEDIDO>>^FS\n"
         "^XZ"},
        {2, "ETIQUETA CAIXA NORTE", 0, 1, loteSql,
         "^XA^CI28^PW812^LL406\n"
         "^FO30,30^A0N,36,36^FD<<DESCRICAO>>^FS\n"
         "^FO30,90^A0N,30,30^FDLote <<LOTE>> Val. <<VALIDADE>>^FS\n"
         "^FO30,150^BY3^BEN,120,Y,N^FD<<EAN13>>^FS\n"
         "^XZ"},
        {3, "ETIQUETA LOGÍSTICA SUL", 1, 1, produtoSql,
         "^XA^FO20,20^A0N,30,30^FD<<DESCRICAO>>^FS^XZ"},
    };
}

// Inserts each layout under a fresh sequence id, with three ZPL templates: the 203 dpi text as
// written and two derived from it.
void createLayouts(QSqlDatabase &db)
{
    // Dots per millimetre of resolution code 1 (203 dpi), the scale every zpl203 is written at.
    // Codes 2 and 3 give the 300 and 600 dpi targets.
    const int pontos203 = printing::pontosPorMilimetro("1");
    for (const DemoLayout &layout : layouts()) {
        QSqlQuery id(db);
        // The id is fetched on its own because the same value is bound as :1. A failed exec and an
        // empty result both throw.
        if (!id.exec(QStringLiteral("SELECT KORVA_VEN.SQ_LAYOUT_EXP.NEXTVAL FROM DUAL")) || !id.next())
            throw core::Failure(id.lastError().text());
        // derivarZPL rescales the 203 dpi text from pontos203 to the target density. Only its zpl
        // text is kept, bound as :9 and :10 into the 300 and 600 dpi columns.
        run(db,
            "INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, "
            "NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI) "
            "VALUES (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10)",
            {id.value(0), layout.empresa, layout.descricao, layout.ativo, layout.idioma, layout.novoLayout,
             layout.sql, layout.zpl203, printing::derivarZPL(layout.zpl203, pontos203, printing::pontosPorMilimetro("2")).zpl,
             printing::derivarZPL(layout.zpl203, pontos203, printing::pontosPorMilimetro("3")).zpl});
    }
}

// Rows the host reads for itself: companies, languages, users with their NO_INSERT, NO_UPDATE and
// NO_DELETE flags and their company access, graphic packages, and a printer resolution code per
// company and workstation.
void createHostData(QSqlDatabase &db)
{
    // User DEMO, the default of --user, reaches companies 1, 2 and 4 but not 3. CONSULTA reaches
    // only company 1 and has all three NO_ flags set.
    const QStringList statements{
        "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'KORVA ALIMENTOS LTDA')",
        "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'DISTRIBUIDORA NORTE S.A.')",
        "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'LOGÍSTICA SUL LTDA')",
        "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (4, 'Frigorífico Vale Verde Ltda')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUÊS')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (2, 'ESPAÑOL')",
        "INSERT INTO KORVA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (3, 'ENGLISH')",
        "INSERT INTO KORVA.USUARIO (USUARIO, NOME, NO_INSERT, NO_UPDATE, NO_DELETE, ACESSO) VALUES ('KORVA', 'ADMINISTRADOR', 0, 0, 0, 'ADMINISTRADOR')",
        "INSERT INTO KORVA.USUARIO (USUARIO, NOME, NO_INSERT, NO_UPDATE, NO_DELETE, ACESSO) VALUES ('DEMO', 'USUÁRIO DE DEMONSTRAÇÃO', 0, 0, 0, 'ALTERACAO')",
        "INSERT INTO KORVA.USUARIO (USUARIO, NOME, NO_INSERT, NO_UPDATE, NO_DELETE, ACESSO) VALUES ('CONSULTA', 'USUÁRIO SÓ CONSULTA', 1, 1, 1, 'CONSULTA')",
        "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KORVA', 1)",
        "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KORVA', 2)",
        "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KORVA', 3)",
        "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KORVA', 4)",
        "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 1)",
        "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 2)",
        "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 4)",
        "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONSULTA', 1)",
        "INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (1, 'LOGOTIPO KORVA')",
        "INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (2, 'SELO SIF INSPEÇÃO FEDERAL')",
        "INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (3, 'SÍMBOLO CONGELADO')",
        "INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (4, 'SÍMBOLO RECICLÁVEL')",
        "INSERT INTO KORVA_PCP.PACOTE_GRF (ID_PACOTE_GRF, DESCRICAO) VALUES (5, 'LOGOTIPO DISTRIBUIDORA NORTE')",
        "INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) VALUES (1, 'BALANCA01', '2')",
        "INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) VALUES (1, 'EXPEDICAO01', '3')",
        "INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) VALUES (2, 'BALANCA01', '1')",
    };
    for (const QString &statement : statements)
        run(db, statement);
    // This workstation prints at 203 dpi in the first company.
    run(db, "INSERT INTO KORVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, RESOLUCAO_IMPRESSORA_ZEBRA) VALUES (1, :1, '1')",
        {session::nomeEstacaoLocal()});
}

// A small picture for a company's printed listings: a coloured badge with a
// white ring and bars, PNG in the proportions of the listing's header picture.
// Shapes only, so that it is drawn without a font (init-db has no GUI).
QByteArray companyLogo(const QColor &colour, int bars)
{
    // 290 by 122 pixels, filled transparent, so only the rounded badge is opaque in the PNG.
    QImage image(290, 122, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The painter is kept in its own block so that it ends before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(4, 8, 282, 106), 18, 18);
        painter.setBrush(Qt::white);
        // The 78-pixel white disc with the 46-pixel lighter disc centred on it leaves a white ring
        // 16 pixels wide (38 − 22).
        painter.drawEllipse(QRectF(22, 22, 78, 78));
        painter.setBrush(colour.lighter(140));
        painter.drawEllipse(QRectF(38, 38, 46, 46));
        painter.setBrush(Qt::white);
        // Each bar sits 24 pixels below the last and is 30 pixels shorter: three bars are 150, 120
        // and 90 wide at y 30, 54 and 78. Only up to four bars keep a positive width.
        for (int i = 0; i < bars; ++i)
            painter.drawRoundedRect(QRectF(120, 30 + i * 24, 150 - i * 30, 12), 6, 6);
    }
    // Encodes the image as PNG into a byte array through an in-memory QBuffer; these bytes are
    // what addCompanyLogos stores in EMPRESA.LOGOTIPO.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Companies 1, 2 and 4 have a logo; 3 has none, so its listings print without one.
void addCompanyLogos(QSqlDatabase &db)
{
    const struct
    {
        int company;
        QColor colour;
        int bars;
    } logos[] = {
        {1, QColor(0x1f, 0x5f, 0xa8), 3},
        {2, QColor(0x2e, 0x8b, 0x57), 2},
        {4, QColor(0xb0, 0x3a, 0x2e), 3},
    };
    // Binds the PNG bytes as :1 and the company as :2. This step must run after createHostData,
    // since an UPDATE of a company row that does not exist changes nothing.
    for (const auto &logo : logos)
        run(db, "UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :1 WHERE CODIGO_EMPRESA = :2",
            {companyLogo(logo.colour, logo.bars), logo.company});
}

// Adds one LAYOUT_EXP_GRF row per package, each with its own sequence id. It must follow
// createLayouts, because on an empty LAYOUT_EXP the MIN yields NULL.
void linkGrfPackages(QSqlDatabase &db)
{
    // The first layout carries the company logo and the inspection seal.
    for (int pacote : {1, 2}) {
        // The INSERT … SELECT with only an aggregate yields exactly one row, so each package is
        // linked once.
        run(db,
            "INSERT INTO KORVA_VEN.LAYOUT_EXP_GRF (ID_LAYOUT_EXP_GRF, ID_LAYOUT_EXP, ID_PACOTE_GRF) "
            "SELECT KORVA_VEN.SQ_LAYOUT_EXP_GRF.NEXTVAL, MIN(ID_LAYOUT_EXP), :1 FROM KORVA_VEN.LAYOUT_EXP",
            {pacote});
    }
}

} // namespace

void createDemoDatabase(const QString &file, const QString &rolePassword)
{
    oracle::registerDriver();
    // Holds a failure past the block below, so that it is rethrown only after the connection is
    // closed and removed.
    std::exception_ptr failure;
    {
        // KORVA owns the host's schemas: the demo's administrator.
        QSqlDatabase db = oracle::createDatabase(file, Connection, QStringLiteral("KORVA"), rolePassword);
        try {
            // Every step below writes inside this single transaction, so a failure leaves none of
            // the data behind.
            db.transaction();
            createHostData(db);
            addCompanyLogos(db);
            createCatalogue(db);
            createLayouts(db);
            linkGrfPackages(db);
            // A failed commit counts as a failed step: it reaches the catch and is rolled back.
            if (!db.commit())
                throw core::Failure(db.lastError().text());
        } catch (...) {
            // Any exception type is kept, not only core::Failure, and rethrown unchanged below.
            failure = std::current_exception();
            db.rollback();
        }
        db.close();
    }
    // Runs outside the block so that db, the last handle on this connection, is already destroyed;
    // Qt warns about, and keeps, a connection still in use when it is removed.
    QSqlDatabase::removeDatabase(Connection);
    if (failure) {
        // A half-made database must not be taken for a good one next time.
        QFile::remove(file);
        std::rethrow_exception(failure);
    }
}
