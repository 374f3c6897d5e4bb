// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time: process start to the launcher painted, beside a minimal Qt
// Widgets program showing one empty window; both as separate processes, offscreen unless
// QT_QPA_PLATFORM says otherwise (xcb under Xvfb), in the same scene (below).
#include "Median.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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

// Where both programs run: a fresh working directory for the data files, and, where the
// environment names no runtime directory, a private one on tmpfs, as a desktop session's
// /run/user/UID is (else Qt falls back to a directory under /tmp, on disk here).
class Scene {
public:
    Scene() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0); // xcb under Xvfb when set so
        const std::string tag = "pendrake-bench-" + std::to_string(getpid());
        work_ = std::filesystem::temp_directory_path() / tag;
        std::filesystem::create_directories(work_);
        std::filesystem::current_path(work_);
        if (!std::getenv("XDG_RUNTIME_DIR") && std::filesystem::is_directory("/dev/shm")) {
            runtime_ = std::filesystem::path("/dev/shm") / tag;
            std::filesystem::create_directory(runtime_);
            std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
            setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        }
    }
    ~Scene() {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(work_);
        if (!runtime_.empty()) {
            unsetenv("XDG_RUNTIME_DIR");
            std::filesystem::remove_all(runtime_);
        }
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    std::filesystem::path work_, runtime_;
};

void time(benchmark::State& state, const std::vector<std::string>& argv) {
    const Scene scene;
    runOnce(argv); // warm the file cache
    for (auto _ : state)
        if (!runOnce(argv)) {
            state.SkipWithError("the program did not start and quit cleanly");
            break;
        }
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

// Both programs in turn within each iteration, so that a busy machine slows both
// alike; the counters are the medians and their ratio against the minimal program with
// a label and a button (the target is 1.3 at most).
void BM_LauncherOverMinimal(benchmark::State& state) {
    std::vector<double> a, b;
    {
        const Scene scene;
        const std::vector<std::string> minimal{APP_MINIMAL_EXE, "--with-text"};
        const std::vector<std::string> launcher{PENDRAKE_EXE, "--exit-when-shown"};
        runOnce(minimal);
        runOnce(launcher);
        const auto ms = [](const std::vector<std::string>& argv, std::vector<double>& into) {
            const auto t0 = std::chrono::steady_clock::now();
            const bool ok = runOnce(argv);
            into.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
            return ok;
        };
        for (auto _ : state)
            if (!ms(minimal, a) || !ms(launcher, b)) {
                state.SkipWithError("a program did not start and quit cleanly");
                break;
            }
    }
    if (a.empty() || b.empty()) return;
    using pendrake::bench::median;
    state.counters["minimal_ms"] = median(a);
    state.counters["launcher_ms"] = median(b);
    state.counters["ratio"] = median(b) / median(a);
}

BENCHMARK(BM_MinimalQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_MinimalQtWindowWithText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_PendrakeLauncher)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);
BENCHMARK(BM_LauncherOverMinimal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace

BENCHMARK_MAIN();
