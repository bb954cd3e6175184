// Times the two number-text conversions against glibc's counterparts on the same inputs
// (catalogue texts, typical dimensions, random single values) and prints ours/glibc ratios.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "calc/dielectrics.h"
#include "calc/number_text.h"

namespace {

// The fixed seed 42 gives the same 256 values on every run. Each value reuses random bits as a
// single whose pattern lies at or below 0x7F7FFFFF, so it is finite and non-negative. Odd indexes
// are then negated.
std::vector<float> RandomSingles() {
    std::mt19937 random(42);
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x7F7FFFFFu);
    std::vector<float> values;
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t b = bits(random);
        float f;
        std::memcpy(&f, &b, sizeof f);
        values.push_back(i % 2 ? -f : f);
    }
    return values;
}

// The function-local static builds the list once. FormatOurs, FormatGlibc and SingleTexts then all
// work on the same values.
const std::vector<float>& Singles() {
    static const std::vector<float> values = RandomSingles();
    return values;
}

// The field texts a user types or picks, written with the full stop so that strtold (C locale)
// reads them too.
const std::vector<std::string>& TypicalTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t = {"4.8", "0.25", "1E-3", "1", "2.2", "7.25", "10", "0.5", "12.7", "3.5E2"};
        // Appends each material's permittivity text. Commas become full stops, since strtold would
        // stop reading at a comma.
        for (int i = 0; i < calc::kDielectricCount; ++i) {
            std::string text(*calc::DielectricPermittivityText(i));
            for (char& c : text)
                if (c == ',') c = '.';
            t.push_back(text);
        }
        return t;
    }();
    return texts;
}

// The texts of random singles, as the program writes results (up to 21 characters).
const std::vector<std::string>& SingleTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        // The texts are written with '.', so strtold in ParseGlibc/1 reads the same numbers that
        // ParseNumberText does.
        for (float f : Singles()) t.push_back(calc::FormatNumberText(f, '.'));
        return t;
    }();
    return texts;
}

const std::vector<std::string>& Texts(const benchmark::State& state) {
    // Argument 0 selects the typical texts; any other argument selects the texts of random
    // singles.
    return state.range(0) == 0 ? TypicalTexts() : SingleTexts();
}

void ParseOurs(benchmark::State& state) {
    const auto& texts = Texts(state);
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(calc::ParseNumberText(text, '.'));
    // Items processed are iterations times texts, so the reported rate is per text rather than per
    // pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void ParseGlibc(benchmark::State& state) {
    const auto& texts = Texts(state);
    for (auto _ : state)
        for (const auto& text : texts) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void FormatOurs(benchmark::State& state) {
    const auto& values = Singles();
    for (auto _ : state)
        for (const float v : values) benchmark::DoNotOptimize(calc::FormatNumberText(v, '.'));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void FormatGlibc(benchmark::State& state) {
    const auto& values = Singles();
    char buffer[64];
    for (auto _ : state) {
        for (const float v : values) {
            // "%.15Lg" on the widened value asks for 15 significant digits, as FormatNumberText
            // writes. Building a std::string matches ours, which also returns one.
            std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(v));
            benchmark::DoNotOptimize(std::string(buffer));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// Argument 0: typical field texts; 1: texts of random singles.
BENCHMARK(ParseOurs)->Arg(0)->Arg(1);
BENCHMARK(ParseGlibc)->Arg(0)->Arg(1);
BENCHMARK(FormatOurs);
BENCHMARK(FormatGlibc);

// Keeps each benchmark's time per iteration to print the ratios after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        // The base class still prints the usual table for every run.
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* what, const std::string& ours, const std::string& glibc) const {
        const auto o = times_.find(ours), g = times_.find(glibc);
        // Prints nothing when either benchmark did not run, for example when it was filtered out,
        // or when our time is not positive, which would divide by zero.
        if (o == times_.end() || g == times_.end() || o->second <= 0) return;
        // A ratio of 3 means glibc takes three times as long as ours on the same inputs.
        std::printf("%s: glibc / ours = %.2f (goal: at least 3)\n", what, g->second / o->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The reporter must collect the times during this run; the ratios can only be printed after it
    // returns.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("ParseNumberText vs strtold, typical field texts", "ParseOurs/0", "ParseGlibc/0");
    reporter.PrintRatio("ParseNumberText vs strtold, texts of random singles", "ParseOurs/1", "ParseGlibc/1");
    reporter.PrintRatio("FormatNumberText vs snprintf(\"%.15Lg\")", "FormatOurs", "FormatGlibc");
    benchmark::Shutdown();
    return 0;
}
