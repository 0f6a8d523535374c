// A test that needs root's powers, run by an ordinary user: it runs again as root of a user namespace.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace testgame {

// The ids a user namespace maps: the user's own, who is root there, and, for a test that gives files to
// another user, his subordinate ids (/etc/subuid and /etc/subgid) as the users and groups from 1 on.
enum class Ids { Own, OtherUsers };

namespace asroot {

// The user's first range of subordinate ids in FILE, as unshare's --map-users takes it (FIRST,1,COUNT), or
// "" if FILE lists none for him.
inline std::string subordinateIds(const char* file, const std::string& user) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string owner;
        std::string first;
        std::string count;
        if (std::getline(fields, owner, ':') && std::getline(fields, first, ':') && std::getline(fields, count) &&
            (owner == user || owner == std::to_string(::geteuid()))) {
            return first + ",1," + count;
        }
    }
    return "";
}

// Runs ARGS with nothing on its input; returns its status as pclose gives it (-1 if it could not start),
// and what it wrote to its output and its errors, together, in SAID.
inline int run(const std::vector<std::string>& args, std::string& said) {
    std::string command;
    for (const std::string& arg : args) {
        command += "'";
        for (const char c : arg) {
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        command += "' ";
    }
    FILE* out = ::popen((command + "</dev/null 2>&1").c_str(), "r");
    if (out == nullptr) {
        return -1;
    }
    std::array<char, 4096> block{};
    for (std::size_t got = 0; (got = std::fread(block.data(), 1, block.size(), out)) > 0;) {
        said.append(block.data(), got);
    }
    return ::pclose(out);
}

// Runs the current test again, whole, as root of a user namespace that maps IDS, and makes what it found
// there this test's result; skips this test, saying what it needs, where it cannot.
inline void runAgain(Ids ids) {
    // Root of a user namespace is uid 0 there: a run that is not is no root, and would start another.
    const char* again = "VELTRICK_TEST_AS_ROOT_AGAIN";
    if (std::getenv(again) != nullptr) {
        FAIL() << "run again as root of a user namespace, the test is not uid 0";
    }
    std::vector<std::string> unshare{"unshare"};
    if (ids == Ids::Own) {
        unshare.emplace_back("--map-root-user");
    } else {
        const passwd* entry = ::getpwuid(::geteuid());
        const std::string user = entry != nullptr ? entry->pw_name : std::to_string(::geteuid());
        const std::string users = subordinateIds("/etc/subuid", user);
        const std::string groups = subordinateIds("/etc/subgid", user);
        if (users.empty() || groups.empty()) {
            GTEST_SKIP() << "giving a file to another user needs root, or a range of subordinate ids of " << user
                         << "'s in /etc/subuid and /etc/subgid for a user namespace, and there is none";
        }
        unshare.insert(unshare.end(), {"--map-user=0", "--map-group=0", "--map-users=" + users,
                                       "--map-groups=" + groups});
    }
    std::string command;
    for (const std::string& arg : unshare) {
        command += arg + " ";
    }
    std::string said;
    std::vector<std::string> probe = unshare;
    probe.emplace_back("true");
    // A bare user namespace first: where the kernel refuses one (in a chroot, as in a package's build root),
    // unshare that maps subordinate ids fails, but the helper it forked to map them waits for ever, holding
    // the output open.
    for (const std::vector<std::string>& tried : {std::vector<std::string>{"unshare", "--user", "true"}, probe}) {
        if (run(tried, said) != 0) {
            std::string words;
            for (const std::string& arg : tried) {
                words += (words.empty() ? "" : " ") + arg;
            }
            GTEST_SKIP() << "this test needs root's powers, which an ordinary user holds only as root of a user "
                            "namespace, and `"
                         << words << "` failed here: " << (said.empty() ? "it could not start" : said);
        }
    }
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::array<char, 4096> program{};
    const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size() - 1);
    ASSERT_GT(length, 0);
    std::vector<std::string> args = unshare;
    args.insert(args.end(), {"env", std::string(again) + "=1",
                             std::string(program.data(), static_cast<std::size_t>(length)), "--gtest_filter=" + name});
    said.clear();
    const int status = run(args, said);
    // GoogleTest's line at the end of a test: its name, then the time it took.
    if (said.find("[  SKIPPED ] " + name + " (") != std::string::npos) {
        GTEST_SKIP() << "run again as root of a user namespace, it was skipped:\n" << said;
    }
    EXPECT_TRUE(status == 0 && said.find("[       OK ] " + name + " (") != std::string::npos)
        << "run again as root of a user namespace (" << command << "...), it said:\n"
        << said;
}

}  // namespace asroot

// True if this process is root: the test goes on. Otherwise it has run again, whole, as root of a user
// namespace that maps IDS, and what it found there is this test's result; or, where an ordinary user can
// make no such namespace (a kernel or a package's build root that refuses one, no subordinate ids), it is
// skipped, saying what it needs. False then, and the test returns.
inline bool goesOnAsRoot(Ids ids) {
    if (::geteuid() == 0) {
        return true;
    }
    asroot::runAgain(ids);
    return false;
}

}  // namespace testgame
