// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the date parser as quick entry uses it: every line of the quick-entry corpus parsed
// with the shared casual configuration and English as the preferred language, warm, several
// rounds. Prints the median and 99th percentile per line, lines per second, and the cost of the
// first parse in the process (building the configuration, compiling its patterns; wall and CPU
// time), and the slowest line.
//
//     KairosBench [corpus_quickentry.txt] [rounds]
//
// Without a path it reads ../shared/bench/corpus_quickentry.txt next to the source tree.

#include "TarvoKit/Kairos/Calendar.h"
#include "TarvoKit/Kairos/Kairos.h"
#include "TarvoKit/Kairos/Regex.h"
#include "TarvoKit/Kairos/TextUtils.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace tarvo::kairos;
using Clock = std::chrono::steady_clock;

namespace {

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The process's CPU time in microseconds: on a shared machine the wall clock also counts the
// time other processes ran.
double processCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double percentile(std::vector<double> values, double fraction) {
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index),
                     values.end());
    return values[index];
}

} // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : KAIROS_BENCH_CORPUS;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
    std::ifstream file(path);
    if (!file || rounds < 1) {
        std::fprintf(stderr,
                     "usage: KairosBench [corpus_quickentry.txt] [rounds]\n"
                     "cannot read %s\n",
                     path.c_str());
        return 2;
    }
    std::vector<std::u16string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(toUtf16(line));
    if (lines.empty()) {
        std::fprintf(stderr, "KairosBench: %s has no lines\n", path.c_str());
        return 2;
    }

    Calendar::setDefaultTimeZone("Europe/Berlin");
    Kairos::preferredLanguage = Language::english;
    DateFields refFields;
    refFields.year = 2027;
    refFields.month = 3;
    refFields.day = 10;
    refFields.hour = 9;
    const Date ref = Calendar::date(refFields).value();

    const double firstCpuStart = processCpuMicroseconds();
    const Clock::time_point firstStart = Clock::now();
    const Kairos& kairos = Kairos::casual();
    const double configuration = microsecondsSince(firstStart);
    // Every parser's pattern, as a line that reaches all of them would compile it.
    const Clock::time_point compileStart = Clock::now();
    for (const auto& parser : kairos.modeOption().parsers)
        Regex::shared(parser->pattern());
    const double compile = microsecondsSince(compileStart);
    const Clock::time_point parseStart = Clock::now();
    std::size_t found = kairos.parse(lines.front(), ref).size();
    const double firstParse = microsecondsSince(parseStart);
    const double firstCpu = processCpuMicroseconds() - firstCpuStart;
    // Patterns compile on first use: one pass over the corpus warms every parser.
    for (const std::u16string& line : lines)
        found += kairos.parse(line, ref).size();

    std::vector<double> perLine;
    perLine.reserve(lines.size() * static_cast<std::size_t>(rounds));
    std::size_t results = 0;
    const Clock::time_point runStart = Clock::now();
    for (int round = 0; round < rounds; ++round) {
        for (const std::u16string& line : lines) {
            const Clock::time_point start = Clock::now();
            results += kairos.parse(line, ref).size();
            perLine.push_back(microsecondsSince(start));
        }
    }
    const double total = microsecondsSince(runStart);

    std::printf("corpus: %s (%zu lines, %d rounds, %zu results per round)\n", path.c_str(),
                lines.size(), rounds, results / static_cast<std::size_t>(rounds));
    std::printf("first parse in process: %.0f us (configuration %.0f us + compiling the patterns "
                "of all %zu parsers %.0f us + parse %.0f us)\n",
                configuration + compile + firstParse, configuration,
                kairos.modeOption().parsers.size(), compile, firstParse);
    std::printf("first parse in process, CPU time: %.0f us\n", firstCpu);
    std::printf("per line: median %.1f us, p99 %.1f us, max %.1f us\n", percentile(perLine, 0.5),
                percentile(perLine, 0.99), *std::max_element(perLine.begin(), perLine.end()));
    std::printf("throughput: %.0f lines/s\n", static_cast<double>(perLine.size()) / (total / 1e6));

    // The line that is slowest in its median over the rounds (one slow round is noise).
    std::size_t slowest = 0;
    double slowestMedian = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        std::vector<double> times;
        for (int round = 0; round < rounds; ++round)
            times.push_back(perLine[static_cast<std::size_t>(round) * lines.size() + line]);
        const double median = percentile(times, 0.5);
        if (median > slowestMedian) {
            slowestMedian = median;
            slowest = line;
        }
    }
    std::printf("slowest line: %.1f us (median over rounds): %s\n", slowestMedian,
                toUtf8(lines[slowest]).c_str());
    return found == 0 ? 1 : 0;
}
