#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Whether headless Chromium is installed for the tests that look at pages in a real browser,
// with the timeout that stops it when it hangs.
inline bool HasChromium() { return access("/usr/bin/chromium", X_OK) == 0 && access("/usr/bin/timeout", X_OK) == 0; }

// A browser that hangs is stopped after this many seconds (and killed 5 seconds later), so
// that it cannot hang the suite.
constexpr const char* kBrowserSeconds = "60";

// The pages of headless Chromium after loading files: each one's DOM as the browser built it; ""
// for a page whose browser failed or ran out of time. The browsers run side by side, each with
// its own user data and dump in a numbered folder of the profile folder.
inline std::vector<std::string> ChromiumDoms(const std::vector<std::string>& pages, const std::string& profile) {
    std::vector<pid_t> children;
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string folder = profile + "/chromium" + std::to_string(i);
        std::filesystem::create_directories(folder);
        const std::string dump = folder + "/dom.html";
        const std::string userData = "--user-data-dir=" + folder + "/profile";
        const std::string url = "file://" + pages[i];
        const pid_t child = fork();
        if (child == 0) {
            FILE* out = std::freopen(dump.c_str(), "w", stdout);
            FILE* err = std::freopen("/dev/null", "w", stderr);
            (void)out;
            (void)err;
            execl("/usr/bin/timeout", "timeout", "-k", "5", kBrowserSeconds, "/usr/bin/chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                  "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  userData.c_str(), "--dump-dom", url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        children.push_back(child);
    }
    std::vector<std::string> doms;
    for (size_t i = 0; i < pages.size(); ++i) {
        int status = 0;
        if (children[i] < 0 || waitpid(children[i], &status, 0) != children[i] || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ADD_FAILURE() << pages[i] << ": the browser failed or ran out of time (status " << status << ")";
            doms.emplace_back();
            continue;
        }
        std::ifstream in(profile + "/chromium" + std::to_string(i) + "/dom.html");
        std::stringstream dom;
        dom << in.rdbuf();
        doms.push_back(dom.str());
    }
    return doms;
}

// The DOM of one page, as ChromiumDoms gives it.
inline std::string ChromiumDom(const std::string& page, const std::string& profile) {
    return ChromiumDoms({page}, profile).front();
}
