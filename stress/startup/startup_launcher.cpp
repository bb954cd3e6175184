// Starts programs over and over, in turn, and measures each start: the time from just before the
// program is started to its first painted frame (the program reports the moment on its standard
// output, see first_paint_exit.h) and its peak resident memory (from the kernel, at its exit).
// Prints the medians and the ratio of the first program to the second.
//
//   startup_launcher [--runs N] [--warmup N] [--goal-time R] [--goal-memory R] name=path name=path

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string name;
    std::string path;
    std::vector<double> millis;  // exec to first painted frame
    std::vector<double> mebibytes;  // peak resident set
};

struct Start {
    double millis;
    double mebibytes;
};

long long MonotonicNanos()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One start of the program: everything it writes is read until it exits or the time is up.
std::optional<Start> StartOnce(const Program& program)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    const long long started = MonotonicNanos();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (std::FILE* const quiet = std::freopen("/dev/null", "w", stderr); !quiet)
            _exit(126);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);

    std::string output;
    const long long deadline = started + 20'000'000'000LL;
    char buffer[256];
    for (;;) {
        const long long left = (deadline - MonotonicNanos()) / 1'000'000;
        pollfd readable{out[0], POLLIN, 0};
        if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::size_t at = output.find("first-paint ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no first frame reported (exit status %d)\n", program.name.c_str(), status);
        return std::nullopt;
    }
    const long long painted = std::atoll(output.c_str() + at + std::strlen("first-paint "));
    return Start{static_cast<double>(painted - started) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }
double Max(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }

[[noreturn]] void Usage()
{
    std::fprintf(stderr,
                 "usage: startup_launcher [--runs N] [--warmup N] [--goal-time R] [--goal-memory R] name=path name=path\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    int runs = 20;
    int warmup = 3;
    double goalTime = 0;
    double goalMemory = 0;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Usage();
            return argv[++i];
        };
        if (arg == "--runs")
            runs = std::stoi(value());
        else if (arg == "--warmup")
            warmup = std::stoi(value());
        else if (arg == "--goal-time")
            goalTime = std::stod(value());
        else if (arg == "--goal-memory")
            goalMemory = std::stod(value());
        else if (const auto eq = arg.find('='); eq != std::string::npos)
            programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}, {}});
        else
            Usage();
    }
    if (programs.size() != 2 || runs < 1)
        Usage();
    setenv("FIDERON_EXIT_AFTER_FIRST_PAINT", "1", 1);

    // Warm-up starts bring the libraries and fonts into the page cache; they are not counted.
    // Then the programs take turns, so that a slow spell of the machine hits both alike.
    for (int i = 0; i < warmup; ++i)
        for (const Program& program : programs)
            if (!StartOnce(program))
                return 1;
    for (int i = 0; i < runs; ++i)
        for (Program& program : programs) {
            const std::optional<Start> start = StartOnce(program);
            if (!start)
                return 1;
            program.millis.push_back(start->millis);
            program.mebibytes.push_back(start->mebibytes);
        }

    std::printf("start to first painted frame, %d starts each, in turn (median, min-max):\n", runs);
    for (const Program& p : programs)
        std::printf("  %-12s %7.1f ms (%.1f-%.1f)   peak RSS %6.1f MiB (%.1f-%.1f)\n", p.name.c_str(), Median(p.millis),
                    Min(p.millis), Max(p.millis), Median(p.mebibytes), Min(p.mebibytes), Max(p.mebibytes));
    const double timeRatio = Median(programs[0].millis) / Median(programs[1].millis);
    const double memoryRatio = Median(programs[0].mebibytes) / Median(programs[1].mebibytes);
    std::printf("  %s / %s: time %.2f, memory %.2f\n", programs[0].name.c_str(), programs[1].name.c_str(), timeRatio,
                memoryRatio);
    if (goalTime > 0)
        std::printf("  time goal %.2f: %s\n", goalTime, timeRatio <= goalTime ? "met" : "missed");
    if (goalMemory > 0)
        std::printf("  memory goal %.2f: %s\n", goalMemory, memoryRatio <= goalMemory ? "met" : "missed");
    return 0;
}
