// Measures whole processes from the outside: wall time from launch to exit and peak resident
// memory (wait4's ru_maxrss), or the CPU a running process uses over an idle period.
//
//   launch_measure pair RUNS -- CMD_A... -- CMD_B...   alternating runs, medians and pairwise
//   ratios launch_measure single RUNS -- CMD...               median wall time of one command
//   launch_measure idle WARMUP_S SECONDS -- CMD...     CPU time over SECONDS, as % of one core
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// One finished run: milliseconds from just before the fork until the child was reaped, and its
// peak resident set, which Linux counts in kilobytes.
struct RunResult {
    double wallMs;
    long maxRssKb;
};

// Starts cmd as a child process and returns its pid, or -1 when fork fails. A command that cannot
// be executed still yields a pid and shows up later as exit status 127. The caller has to reap the
// child.
pid_t spawn(const std::vector<std::string>& cmd) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        // The pointers borrow the strings in cmd, which stay alive until exec replaces the process
        // image.
        for (const auto& a : cmd)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Keeps the command's own output out of the result line this program prints; its error
        // output stays visible.
        if (std::freopen("/dev/null", "w", stdout) == nullptr)
            _exit(127);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers
        // inherited from the parent, which must not run or be flushed twice.
        _exit(127);
    }
    return pid;
}

// Runs cmd to its end and measures it. Process creation and exec count towards the wall time, and
// any failure ends the whole program with status 2.
RunResult runOnce(const std::vector<std::string>& cmd) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = spawn(cmd);
    int status = 0;
    rusage usage{};
    // The pid is tested first because wait4 takes -1 as "any child". wait4 reports the usage of
    // this one child, where getrusage would give the largest peak among all children so far.
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) {
        std::perror("launch");
        std::exit(2);
    }
    const auto end = std::chrono::steady_clock::now();
    // A command that failed or was killed by a signal has no comparable time, so no medians are
    // printed. The 127 from spawn ends up here too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "command failed: %s\n", cmd.front().c_str());
        std::exit(2);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

// Takes a copy, so sorting leaves the caller's run order alone. With four values it averages the
// second and third.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Total user and system time the process has used so far. It searches for the last ')' because the
// command name may contain one itself, and the 2 skips it and the blank after it.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string content((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream rest(content.substr(content.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Counting starts at 3 because the pid and the name are fields 1 and 2; user ticks are field
    // 14 and system ticks field 15.
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    // Ticks become seconds: at 100 ticks per second, 30 user and 20 system ticks give 0.5.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Each "--" opens a new command, so "-- a x -- b" gives {a, x} and {b}. Words before the first
// "--" are dropped, and a command cannot take "--" as an argument of its own.
std::vector<std::vector<std::string>> splitCommands(int argc, char** argv, int from) {
    std::vector<std::vector<std::string>> cmds;
    for (int i = from; i < argc; ++i) {
        if (std::string(argv[i]) == "--")
            cmds.emplace_back();
        else if (!cmds.empty())
            cmds.back().push_back(argv[i]);
    }
    return cmds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: see the comment at the top of launch_measure.cpp\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "pair") {
        const int runs = std::atoi(argv[2]);
        auto cmds = splitCommands(argc, argv, 3);
        if (cmds.size() != 2)
            return 2;
        runOnce(cmds[0]); // warm-up: page cache, font cache
        runOnce(cmds[1]);
        std::vector<double> wallA, wallB, wallRatio, rssA, rssB, rssRatio;
        for (int i = 0; i < runs; ++i) {
            // Alternate which one goes first, so drift in the machine's load hits both alike.
            RunResult a{}, b{};
            if (i % 2 == 0) {
                a = runOnce(cmds[0]);
                b = runOnce(cmds[1]);
            } else {
                b = runOnce(cmds[1]);
                a = runOnce(cmds[0]);
            }
            wallA.push_back(a.wallMs);
            wallB.push_back(b.wallMs);
            // Ratios are taken within a pair, whose runs are neighbours in time, so the printed
            // ratio can differ from that of the medians: a = 10, 30, 20 and b = 10, 10, 40 give
            // ratios 1, 3 and 0.5, median 1, though the medians are 20 and 10.
            wallRatio.push_back(a.wallMs / b.wallMs);
            rssA.push_back(static_cast<double>(a.maxRssKb));
            rssB.push_back(static_cast<double>(b.maxRssKb));
            rssRatio.push_back(static_cast<double>(a.maxRssKb) / static_cast<double>(b.maxRssKb));
        }
        std::printf("wall_ms_a=%.1f wall_ms_b=%.1f wall_ratio=%.2f rss_kb_a=%.0f rss_kb_b=%.0f "
                    "rss_ratio=%.2f\n",
                    median(wallA), median(wallB), median(wallRatio), median(rssA), median(rssB),
                    median(rssRatio));
        return 0;
    }
    if (mode == "single") {
        const int runs = std::atoi(argv[2]);
        auto cmds = splitCommands(argc, argv, 3);
        if (cmds.size() != 1)
            return 2;
        // Unmeasured warm-up run, as in pair mode.
        runOnce(cmds[0]);
        std::vector<double> wall;
        for (int i = 0; i < runs; ++i)
            wall.push_back(runOnce(cmds[0]).wallMs);
        std::printf("wall_ms=%.2f\n", median(wall));
        return 0;
    }
    if (mode == "idle") {
        const double warmup = std::atof(argv[2]);
        const double seconds = std::atof(argv[3]);
        auto cmds = splitCommands(argc, argv, 4);
        if (cmds.size() != 1)
            return 2;
        pid_t pid = spawn(cmds[0]);
        // Lets start-up work finish, so that it falls before the first reading.
        std::this_thread::sleep_for(std::chrono::duration<double>(warmup));
        const double before = cpuSeconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const double after = cpuSeconds(pid);
        // Stop and reap only after the second reading: the /proc entry disappears once the child
        // is reaped.
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        // 0.05 s of CPU over 10 s prints 0.50; a process busy on several cores can exceed 100.
        std::printf("cpu_percent=%.2f\n", 100.0 * (after - before) / seconds);
        return 0;
    }
    return 2;
}
