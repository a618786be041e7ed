/*
 * Times work, picks a median, reads resident memory, and runs work in a forked child that sends
 * its doubles back through a pipe.
 */
#include "measure.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace tarnwick {

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the middle two: four values yield index 2. An empty list
    // makes at() throw.
    return values.at(values.size() / 2);
}

double residentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::vector<double> inFreshProcess(const std::function<std::vector<double>()>& work) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        const std::vector<double> figures = work();
        _exit(write(ends[1], figures.data(), figures.size() * sizeof(double)) < 0);
    }
    // The parent must give up its own write end, or read would wait for ever after the child has
    // exited instead of seeing the end of the stream.
    close(ends[1]);
    std::vector<double> figures;
    for (double figure = 0; read(ends[0], &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (figures.empty()) throw std::runtime_error("a measuring process failed");
    return figures;
}

}  // namespace tarnwick
