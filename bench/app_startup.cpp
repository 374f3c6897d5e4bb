// Start-up time: process start to the launcher painted, beside a minimal Qt
// Widgets program showing one empty window; both offscreen, as separate processes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool runOnce(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    // Qt's offscreen notes are not part of what is timed.
    posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &io, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    if (rc != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void time(benchmark::State& state, const std::vector<std::string>& argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto dir =
        std::filesystem::temp_directory_path() / ("pendrake-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    runOnce(argv); // warm the file cache
    for (auto _ : state)
        if (!runOnce(argv)) {
            state.SkipWithError("the program did not start and quit cleanly");
            break;
        }
    std::filesystem::remove_all(dir);
}

void BM_MinimalQtWindow(benchmark::State& state) {
    time(state, {APP_MINIMAL_EXE});
}
void BM_MinimalQtWindowWithText(benchmark::State& state) {
    time(state, {APP_MINIMAL_EXE, "--with-text"});
}
void BM_PendrakeLauncher(benchmark::State& state) {
    time(state, {PENDRAKE_EXE, "--exit-when-shown"});
}

BENCHMARK(BM_MinimalQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_MinimalQtWindowWithText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_PendrakeLauncher)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

} // namespace

BENCHMARK_MAIN();
