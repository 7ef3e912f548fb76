#include "platform/OpenInBrowser.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <thread>

extern char** environ;

namespace qelmo {

// Hands the address to xdg-open as a single argument (no shell, so nothing in it is run) and
// reaps the child on a side thread so no zombie is left behind.
bool OpenInBrowser(const std::string& url) {
    std::array<char*, 3> arguments{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()),
                                   nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace qelmo
