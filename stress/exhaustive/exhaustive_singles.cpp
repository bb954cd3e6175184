// Every finite single, under both decimal separators: the text FormatNumberText writes must read
// back with ParseNumberText, rounded to single, as the same value (the sign of zero aside), and
// must have the shape of a single's text. Results are shown as singles, so this is the promise
// that what the label shows is exactly the number that was computed.
//
//   exhaustive_singles [--stride N] [--threads N]
//
// --stride N checks every Nth bit pattern (a prime keeps the sample spread over all mantissa
// bits); --threads N defaults to one per hardware thread. Exit code 1 on any mismatch.

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "calc/failures.h"
#include "calc/number_text.h"
#include "number_text_shape.h"

namespace {

// The 2^32 bit patterns of a single, which include infinities and NaNs.
constexpr std::uint64_t kPatterns = std::uint64_t{1} << 32;
// 65,536 indices per chunk, so stride 1 gives 65,536 chunks.
constexpr std::uint64_t kChunk = 1 << 16;  // indices handed to a thread at a time
constexpr std::size_t kMismatchesShown = 10;
constexpr char kSeparators[] = {',', '.'};

struct Options {
    std::uint64_t stride = 1;
    // hardware_concurrency may report 0, hence the floor of one thread.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
};

struct Mismatch {
    std::uint32_t bits;
    char separator;
    std::string text;
    std::string problem;
};

// Worker threads take chunks from one shared atomic counter. The totals are atomic, and the kept
// mismatches sit behind the mutex. Read the results only after Run returns.
class Survey {
public:
    // indices_ is ceil(2^32 / stride). For stride 3 that is 1,431,655,766 indices, and the last
    // one, 1,431,655,765 × 3 = 4,294,967,295, still fits in 32 bits.
    explicit Survey(std::uint64_t stride) : stride_(stride), indices_((kPatterns + stride - 1) / stride) {}

    void Run(unsigned threads) {
        // jthreads join when the vector is destroyed, so Run returns only after every worker has
        // finished.
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
    }

    std::uint64_t Checked() const { return checked_; }
    std::uint64_t MismatchCount() const { return mismatchCount_; }
    const std::vector<Mismatch>& FirstMismatches() const { return mismatches_; }

private:
    void Work() {
        std::uint64_t checked = 0;
        const std::uint64_t chunks = (indices_ + kChunk - 1) / kChunk;
        // Each fetch-add hands out a distinct chunk; a worker stops once the counter passes the
        // last chunk.
        for (std::uint64_t chunk = nextChunk_++; chunk < chunks; chunk = nextChunk_++) {
            ReportProgress(chunk, chunks);
            const std::uint64_t end = std::min(indices_, (chunk + 1) * kChunk);
            for (std::uint64_t index = chunk * kChunk; index < end; ++index) {
                // index < ceil(2^32 / stride), so index × stride never exceeds 0xFFFFFFFF and the
                // cast loses nothing.
                const auto bits = static_cast<std::uint32_t>(index * stride_);
                // An all-ones exponent field marks the non-finite patterns, which have no text to
                // check.
                if ((bits & 0x7F800000u) == 0x7F800000u) continue;  // infinity or NaN
                const float value = std::bit_cast<float>(bits);
                for (const char separator : kSeparators) Check(bits, value, separator);
                // Counts patterns, not round trips; main doubles this for the two separators.
                ++checked;
            }
        }
        // Adds to the shared total once per worker rather than once per pattern.
        checked_ += checked;
    }

    void Check(std::uint32_t bits, float value, char separator) {
        const std::string text = calc::FormatNumberText(value, separator);
        // Text with the wrong shape is recorded without being read back.
        if (const char* fault = stress::ShapeFault(text, separator)) return Record(bits, separator, text, fault);
        long double back;
        try {
            back = calc::ParseNumberText(text, separator);
        } catch (const calc::EConvertError&) {
            return Record(bits, separator, text, "refused when read back");
        }
        const float single = static_cast<float>(back);
        // A float comparison, so a NaN read back would also be recorded.
        if (single != value) {  // 0 == -0: the sign of zero is not shown
            char got[40];
            std::snprintf(got, sizeof got, "reads back as 0x%08X", std::bit_cast<std::uint32_t>(single));
            Record(bits, separator, text, got);
        }
    }

    // Every mismatch is counted, but only the first ten to take the lock are kept. Which ten those
    // are depends on thread timing.
    void Record(std::uint32_t bits, char separator, const std::string& text, const char* problem) {
        ++mismatchCount_;
        const std::lock_guard lock(mutex_);
        if (mismatches_.size() < kMismatchesShown) mismatches_.push_back({bits, separator, text, problem});
    }

    void ReportProgress(std::uint64_t chunk, std::uint64_t chunks) const {
        // Below 100 chunks nothing is printed; this also keeps tenth at 10 or more, so the modulo
        // never divides by zero.
        if (chunks < 100) return;
        const std::uint64_t tenth = chunks / 10;
        // With 65,536 chunks, tenth is 6,553. Reports appear at chunks 6,553 (10%) through 58,977
        // (90%). The check chunk / tenth < 10 keeps chunk 65,530 from reporting 100%.
        if (chunk % tenth == 0 && chunk != 0 && chunk / tenth < 10) {
            // The time is measured from when the Survey was built.
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
            std::fprintf(stderr, "  %3d%% after %.0f s\n", static_cast<int>(chunk / tenth * 10), seconds);
        }
    }

    const std::uint64_t stride_;
    const std::uint64_t indices_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> nextChunk_{0};
    std::atomic<std::uint64_t> checked_{0};
    std::atomic<std::uint64_t> mismatchCount_{0};
    std::mutex mutex_;
    std::vector<Mismatch> mismatches_;
};

bool ReadNumber(std::string_view text, std::uint64_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole argument must be digits, with no overflow and no zero.
    return error == std::errc() && end == text.data() + text.size() && number > 0;
}

// Arguments come in name/value pairs. A missing value, an unknown name, a stride above 2^32 or
// more than 1024 threads makes the usage fail.
bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        std::uint64_t number = 0;
        if (i + 1 >= argc || !ReadNumber(argv[i + 1], number)) return false;
        ++i;
        if (name == "--stride" && number <= kPatterns)
            options.stride = number;
        else if (name == "--threads" && number <= 1024)
            options.threads = static_cast<unsigned>(number);
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--stride N] [--threads N]\n", argv[0]);
        // Exit code 2 for bad usage, kept apart from 1, which means mismatches.
        return 2;
    }
    std::printf("Stride %llu over the 2^32 single bit patterns, both separators, %u threads\n",
                static_cast<unsigned long long>(options.stride), options.threads);
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    Survey survey(options.stride);
    survey.Run(options.threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Prints the bits, the value to nine significant digits (enough to identify a single), the
    // separator, the text and the problem.
    for (const Mismatch& m : survey.FirstMismatches())
        std::printf("MISMATCH 0x%08X (%.9g) with '%c': \"%s\" %s\n", m.bits,
                    static_cast<double>(std::bit_cast<float>(m.bits)), m.separator, m.text.c_str(), m.problem.c_str());
    std::printf("%llu finite singles checked (%llu text round trips) in %.1f s: %llu mismatches\n",
                static_cast<unsigned long long>(survey.Checked()),
                static_cast<unsigned long long>(2 * survey.Checked()), seconds,
                static_cast<unsigned long long>(survey.MismatchCount()));
    // Exit code 0 only when every round trip matched.
    return survey.MismatchCount() == 0 ? 0 : 1;
}
