#pragma once

// What the benchmark programs share: running set-up statements, the layout
// rows they measure on, running the registered benchmarks, and comparing two
// runs within one benchmark.
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

// A set-up statement that must work: a failure ends the program.
inline void runStatement(QSqlQuery &query, const QString &statement)
{
    if (!query.exec(statement))
        qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
}

// `count` layouts of `company`, numbered from 1, all active and of the
// current kind, each with a short data query and a 1 KB template; every third
// one without a language, the others in language 1.
inline void insertLayouts(QSqlQuery &query, int count, int company)
{
    query.prepare("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, ID_IDIOMA, "
                  "NOVO_LAYOUT, SQL, LAYOUT_ETIQUETA) VALUES (:id, :empresa, :descricao, 1, :idioma, 1, :sql, :zpl)");
    for (int i = 1; i <= count; ++i) {
        query.bindValue(":id", i);
        query.bindValue(":empresa", company);
        query.bindValue(":descricao", QStringLiteral("LAYOUT ETIQUETA %1").arg(i));
        query.bindValue(":idioma", i % 3 == 0 ? QVariant() : QVariant(1));
        query.bindValue(":sql", QStringLiteral("SELECT * FROM KORVA_PCP.PRODUTO WHERE CODIGO_PRODUTO = :C"));
        query.bindValue(":zpl", QString(1024, QLatin1Char('Z')));
        if (!query.exec())
            qFatal("%s", qPrintable(query.lastError().text()));
    }
}

// Runs the benchmarks the command line selects; the program's exit code.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Two runs compared within one benchmark: each iteration times both, in
// alternating order, in CPU time of the thread, so that both see the same
// machine load and page cache. A ratio taken from two separate benchmarks
// moves with whatever else the machine does between them.
struct AlternatingTimes
{
    double first = 0;   // seconds spent in the first run, all iterations
    double second = 0;  // seconds spent in the second run
};

inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

template<typename First, typename Second>
AlternatingTimes runAlternately(benchmark::State &state, First first, Second second)
{
    AlternatingTimes times;
    const auto timed = [](double &total, auto &run) {
        const double start = threadCpuSeconds();
        run();
        total += threadCpuSeconds() - start;
    };
    for (auto _ : state) {
        if (state.iterations() % 2 == 0) {
            timed(times.first, first);
            timed(times.second, second);
        } else {
            timed(times.second, second);
            timed(times.first, first);
        }
    }
    return times;
}

// A line of /proc/self/status in kB ("VmRSS:", "VmHWM:"), -1 when unreadable.
inline long statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Starts the kernel's count of the peak resident memory again; false where
// the kernel does not allow it (the peak then covers the whole process).
inline bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// One untimed warm-up of `step`, then `step` timed once per iteration
// (wall-clock, manual time); the median and 95th percentile (nearest rank) of
// the iterations as counters median_ms and p95_ms.
template<typename Step>
void timeSteps(benchmark::State &state, Step step)
{
    step();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000);
    }
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    state.counters["median_ms"] = (ms[(n - 1) / 2] + ms[n / 2]) / 2;
    state.counters["p95_ms"] = ms[size_t(std::ceil(0.95 * double(n))) - 1];
}
