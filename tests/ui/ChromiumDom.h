#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Whether headless Chromium is installed for the tests that look at pages in a real browser.
inline bool HasChromium() { return access("/usr/bin/chromium", X_OK) == 0; }

// The page of headless Chromium after loading a file: its DOM as the browser built it. The
// profile folder holds the browser's user data and the dump.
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
        execl("/usr/bin/chromium", "chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
              "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
              userData.c_str(), "--dump-dom", url.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(dump);
    std::stringstream dom;
    dom << in.rdbuf();
    return dom.str();
}
