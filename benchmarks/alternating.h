#pragma once

// Two runs compared within one benchmark: each iteration times both, in
// alternating order, in CPU time of the thread, so that both see the same
// machine load and page cache. A ratio taken from two separate benchmarks
// moves with whatever else the machine does between them.
#include <benchmark/benchmark.h>

#include <ctime>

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
