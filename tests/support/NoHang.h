#pragma once
// For tests of files that could block a reader (FIFOs): runs the step on a thread and, if it has not
// finished within the time limit, opens and closes each FIFO for writing, which releases a reader stuck
// on it, so the test fails instead of hanging.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace zel::test {

inline bool FinishesWithin(double seconds, const std::function<void()>& step, const std::vector<std::string>& fifos) {
    auto done = std::async(std::launch::async, step);
    if (done.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready) {
        done.get();
        return true;
    }
    for (int round = 0; done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready && round < 100;
         ++round)
        for (const auto& f : fifos) {
            int fd = ::open(f.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    done.wait();
    return false;
}

}  // namespace zel::test
