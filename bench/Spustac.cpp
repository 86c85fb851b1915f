// Starts one program of the start-up benchmark and passes on what it reports.
// The clock is read right before the process is spawned and handed to it in
// ZORVIK_BENCH_T0, so the time it prints runs from its very start. The peak
// resident memory the kernel kept for the child (ru_maxrss) is printed beside
// the child's own VmHWM as a cross-check.
//
//   zorvik_spustac PROGRAM [ARG...]
//   -> first_paint_ms 123.456 peak_rss_kb 45678 ru_maxrss_kb 45690
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    int rura[2];
    if (pipe(rura) != 0) return 1;

    posix_spawn_file_actions_t akcie;
    posix_spawn_file_actions_init(&akcie);
    posix_spawn_file_actions_adddup2(&akcie, rura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akcie, rura[0]);
    posix_spawn_file_actions_addclose(&akcie, rura[1]);

    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    const long long t0 = static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
    setenv("ZORVIK_BENCH_T0", std::to_string(t0).c_str(), 1);

    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], &akcie, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    close(rura[1]);

    std::string vystup;
    char buf[512];
    ssize_t n;
    while ((n = read(rura[0], buf, sizeof buf)) > 0)
        vystup.append(buf, static_cast<std::size_t>(n));
    close(rura[0]);

    int stav = 0;
    rusage vyuzitie{};
    if (wait4(pid, &stav, 0, &vyuzitie) < 0) return 1;
    if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0 || vystup.rfind("first_paint_ms", 0) != 0) {
        std::fprintf(stderr, "%s did not report its first paint (status %d): %s\n", argv[1], stav, vystup.c_str());
        return 1;
    }
    while (!vystup.empty() && vystup.back() == '\n')
        vystup.pop_back();
    std::printf("%s ru_maxrss_kb %ld\n", vystup.c_str(), vyuzitie.ru_maxrss);
    return 0;
}
