#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Whether headless Chromium is installed for the tests that look at pages in a real browser,
// with the timeout that stops it when it hangs.
inline bool HasChromium() { return access("/usr/bin/chromium", X_OK) == 0 && access("/usr/bin/timeout", X_OK) == 0; }

// A browser that hangs is stopped after this many seconds (and killed 5 seconds later), so
// that it cannot hang the suite.
constexpr const char* kBrowserSeconds = "60";

// The page of headless Chromium after loading a file: its DOM as the browser built it; "" when
// the browser failed or ran out of time. The profile folder holds the browser's user data and
// the dump.
inline std::string ChromiumDom(const std::string& page, const std::string& profile) {
    std::string dump = profile + "/dom.html";
    pid_t child = fork();
    if (child == 0) {
        FILE* out = std::freopen(dump.c_str(), "w", stdout);
        FILE* err = std::freopen("/dev/null", "w", stderr);
        (void)out;
        (void)err;
        const std::string userData = "--user-data-dir=" + profile + "/chromium";
        const std::string url = "file://" + page;
        execl("/usr/bin/timeout", "timeout", "-k", "5", kBrowserSeconds, "/usr/bin/chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
              "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
              userData.c_str(), "--dump-dom", url.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the browser failed or ran out of time (status " << status << ")";
        return "";
    }
    std::ifstream in(dump);
    std::stringstream dom;
    dom << in.rdbuf();
    return dom.str();
}
