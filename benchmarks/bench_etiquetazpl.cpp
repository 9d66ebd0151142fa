// The label engine printing 10,000 labels (a 1 KB template with 15
// placeholders, one row each, written to a device file, the use recorded per
// row) side by side with the same run that sends the template unchanged: what
// filling the placeholders costs; and the filled run to a network printer (a
// fake one on 127.0.0.1 that takes and keeps the bytes) against the same run
// to the device file, in wall time.
//
//   bench_etiquetazpl                      both runs: labels per second each
//                                          and the overhead of the fill
//   bench_etiquetazpl --peak-memory=ROWS   one print of ROWS labels; prints the
//                                          peak resident memory of the print
#include "ModuleSettings.h"
#include "ModuleContext.h"
#include "U_EtiquetaZPL.h"
#include "benchsupport.h"
#include "fakenetworkprinter.h"
#include "database.h"
#include "embeddedoracle.h"
#include "query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>

namespace {

constexpr int Rows = 10000;
constexpr double Layout = 1;
const QString Port = QStringLiteral("/dev/null");

// A 1 KB label: 15 fields, one per column, padded with a ZPL comment.
QString zplTemplate()
{
    QString zpl = QStringLiteral("^XA^CI28^PW812^LL406\r\n");
    for (int c = 1; c <= 15; ++c)
        zpl += QStringLiteral("^FO20,%1^A0N,22,22^FD<<C%2>>^FS\r\n").arg(20 + c * 24).arg(c, 2, 10, QLatin1Char('0'));
    const QString end = QStringLiteral("^XZ\r\n");
    zpl += QStringLiteral("^FX") + QString(1024 - zpl.size() - end.size() - 5, QLatin1Char('-')) + QStringLiteral("\r\n");
    return zpl + end;
}

// A host database with company 1 current, a table of 10,000 rows of 15
// columns and layout 1 whose query returns the first :LIMITE of them.
struct Fixture
{
    QTemporaryDir dir;
    QSqlDatabase connection;
    db::Database dataBase{session::DataBaseName()};
    session::ModuleContext context{dataBase};

    Fixture()
    {
        oracle::registerDriver();
        connection = oracle::createDatabase(dir.filePath(QStringLiteral("bench.db")), QStringLiteral("bench"),
                                                    QStringLiteral("DEMO"), QStringLiteral("BENCHROLEPASSWORD"));
        QSqlQuery q(connection);
        runStatement(q, "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'KORVA ALIMENTOS LTDA')");
        runStatement(q, "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
        runStatement(q, "CREATE TABLE KORVA_PCP.ITEM_ETIQUETA (C01 NUMBER(10) PRIMARY KEY, C02 VARCHAR2(60), C03 VARCHAR2(13), "
               "C04 NUMBER(10,3), C05 DATE, C06 VARCHAR2(20), C07 NUMBER(12,2), C08 VARCHAR2(3), C09 VARCHAR2(40), "
               "C10 NUMBER(5), C11 VARCHAR2(60), C12 DATE, C13 VARCHAR2(9), C14 VARCHAR2(2), C15 VARCHAR2(30))");
        connection.transaction();
        q.prepare("INSERT INTO KORVA_PCP.ITEM_ETIQUETA VALUES (:c01, :c02, :c03, :c04, "
                  "TO_DATE('15/12/2026', 'DD/MM/YYYY') + :dias, :c06, :c07, 'KG', 'Conservar entre 0 e 5 C', :c10, "
                  "'DISTRIBUIDORA NORTE S.A.', TO_DATE('01/01/2027 08:30', 'DD/MM/YYYY HH24:MI'), '69005-010', 'AM', "
                  ":c15)");
        for (int i = 1; i <= Rows; ++i) {
            q.bindValue(":c01", i);
            q.bindValue(":c02", QStringLiteral("PRODUTO %1 RESFRIADO 1KG").arg(i));
            q.bindValue(":c03", QStringLiteral("789123%1").arg(i, 7, 10, QLatin1Char('0')));
            q.bindValue(":c04", 0.5 + i % 1000 / 100.0);
            q.bindValue(":dias", i % 365);
            q.bindValue(":c06", QStringLiteral("L%1").arg(i, 8, 10, QLatin1Char('0')));
            q.bindValue(":c07", 19.9 + i % 50);
            q.bindValue(":c10", i % 97);
            q.bindValue(":c15", QStringLiteral("ROTA %1").arg(i % 12));
            if (!q.exec())
                qFatal("%s", qPrintable(q.lastError().text()));
        }
        connection.commit();
        q.prepare("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, NOVO_LAYOUT, SQL, "
                  "LAYOUT_ETIQUETA) VALUES (1, 1, 'BENCH', 1, :sql, :zpl)");
        q.bindValue(":sql", QStringLiteral("SELECT C01, C02, C03, C04, C05, C06, C07, C08, C09, C10, C11, C12, C13, C14, "
                                           "C15\n  FROM KORVA_PCP.ITEM_ETIQUETA\n WHERE C01 <= :LIMITE\n ORDER BY C01"));
        q.bindValue(":zpl", zplTemplate());
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        dataBase.adopt(connection);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void limit(TParametrosEtiquetaList &parametros, int rows)
{
    montarListaParametros(parametros, {{QStringLiteral("LIMITE"), QString::number(rows)}});
}

void printFilled(const TParametrosEtiquetaList &parametros, const QString &port = Port)
{
    int sent = 0;
    ImprimirEtiquetaZPL(fixture().context, parametros, port, QString(), QStringLiteral("1"), Layout, &sent);
    if (sent != Rows)
        qFatal("%d labels sent instead of %d", sent, Rows);
}

// The same blocks as the engine's run (layout read, data query, port, use),
// with the template sent as it is instead of being filled.
void printUnfilled()
{
    const session::ModuleContext &context = fixture().context;
    const printing::LayoutEtiqueta layout = printing::lerLayoutEtiqueta(context, Layout, QStringLiteral("1"));
    db::Query consulta;
    context.use(consulta);
    consulta.setForwardOnly(true);
    consulta.setSql(layout.sql);
    consulta.paramByName(QStringLiteral("LIMITE")).setDataType(6);
    consulta.paramByName(QStringLiteral("LIMITE")).setValue(double(Rows));
    consulta.open();
    const session::RotasPorta rotas = context.rotasPorta();
    for (; !consulta.eof(); consulta.next()) {
        const QString etiqueta = layout.modelo;
        EnviarParaPorta(etiqueta, Port, rotas);
        context.SetarDataUtilizacao(Layout);
    }
}

// Each iteration prints the 10,000 labels twice, filled and unfilled.
void BM_FilledAndUnfilled(benchmark::State &state)
{
    fixture();
    TParametrosEtiquetaList parametros;
    limit(parametros, Rows);
    const AlternatingTimes times = runAlternately(
        state, [&] { printFilled(parametros); }, [] { printUnfilled(); });
    const double labels = double(state.iterations()) * Rows;
    state.counters["filled_labels/s"] = labels / times.first;
    state.counters["unfilled_labels/s"] = labels / times.second;
    state.counters["fill_overhead_%"] = 100 * (times.first - times.second) / times.second;
}

BENCHMARK(BM_FilledAndUnfilled)->Unit(benchmark::kMillisecond)->MinTime(10);

// Each iteration prints the 10,000 filled labels to the network printer and to
// the device file, in alternating order; wall time, since the network run
// also waits on the connection.
void BM_NetworkAgainstDevice(benchmark::State &state)
{
    fixture();
    TParametrosEtiquetaList parametros;
    limit(parametros, Rows);
    FakeNetworkPrinter printer;
    const QString network = printer.portName();
    double networkSeconds = 0;
    double deviceSeconds = 0;
    const auto timed = [&](double &total, const QString &port) {
        QElapsedTimer clock;
        clock.start();
        printFilled(parametros, port);
        total += double(clock.nsecsElapsed()) / 1e9;
    };
    for (auto _ : state) {
        if (state.iterations() % 2 == 0) {
            timed(networkSeconds, network);
            timed(deviceSeconds, Port);
        } else {
            timed(deviceSeconds, Port);
            timed(networkSeconds, network);
        }
    }
    const double labels = double(state.iterations()) * Rows;
    state.counters["network_labels/s"] = labels / networkSeconds;
    state.counters["device_labels/s"] = labels / deviceSeconds;
    state.counters["network_time_ratio"] = networkSeconds / deviceSeconds;
}

BENCHMARK(BM_NetworkAgainstDevice)->Unit(benchmark::kMillisecond)->Iterations(4);

// One print of `rows` labels; the peak resident memory is measured from the
// start of the print (the kernel's peak is reset once the database is ready).
int peakMemory(int rows)
{
    fixture();
    const bool reset = resetPeakMemory();
    const long before = statusKb("VmRSS:");
    TParametrosEtiquetaList parametros;
    limit(parametros, rows);
    int sent = 0;
    ImprimirEtiquetaZPL(fixture().context, parametros, Port, QString(), QStringLiteral("1"), Layout, &sent);
    std::cout << "rows " << rows << ", labels sent " << sent << ", VmRSS before the print " << before
              << " kB, VmHWM " << (reset ? "during" : "of the process including set-up for") << " the print "
              << statusKb("VmHWM:") << " kB" << std::endl;
    return sent == rows ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--peak-memory="))
            return peakMemory(argument.mid(int(std::strlen("--peak-memory="))).toInt());
    }
    return runBenchmarks(argc, argv);
}
