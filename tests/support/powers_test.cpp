// A test that needs root, run by an ordinary user, runs again as root of a user namespace: what that run
// says becomes the test's result, and where no namespace can be made the test is skipped, naming why.
#include "support/powers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// While it lives, an unshare of the test's own stands first on the PATH: asked to run `true` (the check
// that a namespace can be made) it ends with the status PROBE; asked to run the test again it prints SAID
// and ends with STATUS, as a run of the test would.
class StandInUnshare {
public:
    StandInUnshare(int probe, const std::string& said, int status)
        : m_folder(fs::temp_directory_path() / ("veltrick-asRoot-" + std::to_string(::getpid()))),
          m_path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
        fs::create_directories(m_folder);
        std::ofstream(m_folder / "said") << said;
        std::ofstream(m_folder / "unshare") << "#!/bin/sh\nfor last; do :; done\n"
                                            << "if [ \"$last\" = true ]; then echo 'refused here' >&2; exit " << probe
                                            << "; fi\ncat '" << (m_folder / "said").string() << "'\nexit " << status
                                            << "\n";
        fs::permissions(m_folder / "unshare", fs::perms::owner_all);
        ::setenv("PATH", (m_folder.string() + ":" + m_path).c_str(), 1);
    }
    ~StandInUnshare() {
        ::setenv("PATH", m_path.c_str(), 1);
        fs::remove_all(m_folder);
    }
    StandInUnshare(const StandInUnshare&) = delete;
    StandInUnshare& operator=(const StandInUnshare&) = delete;

private:
    fs::path m_folder;
    std::string m_path;
};

// What running the current test again reported: one result at most, its kind and its message.
struct Reported {
    std::size_t results;
    testing::TestPartResult::Type type;
    std::string message;
};

Reported runAgain() {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        testgame::asroot::runAgain();
    }
    if (results.size() == 0) {
        return {0, testing::TestPartResult::kSuccess, ""};
    }
    const testing::TestPartResult& first = results.GetTestPartResult(0);
    return {static_cast<std::size_t>(results.size()), first.type(), first.message()};
}

TEST(PowersAsRoot, TheRunAgainDecidesTheTestAndOnlyItsOwnPassPasses) {
    const std::string name = "PowersAsRoot.TheRunAgainDecidesTheTestAndOnlyItsOwnPassPasses";
    using Type = testing::TestPartResult::Type;
    struct Case {
        const char* what;
        int probe;
        std::string said;
        int status;
        Type type;
        const char* message;  // a part of the message, "" when nothing is reported
    };
    for (const Case& c : {
             Case{"passed", 0, "[       OK ] " + name + " (3 ms)\n", 0, Type::kSuccess, ""},
             Case{"failed", 0, "a.cpp:1: Failure\n[  FAILED  ] " + name + "\n", 1, Type::kNonFatalFailure,
                  "a.cpp:1: Failure"},
             Case{"ran nothing", 0, "[  PASSED  ] 0 tests.\n", 0, Type::kNonFatalFailure, "[  PASSED  ] 0 tests."},
             Case{"passed, then ended badly", 0, "[       OK ] " + name + " (3 ms)\nLeakSanitizer\n", 1,
                  Type::kNonFatalFailure, "LeakSanitizer"},
             Case{"another test passed", 0, "[       OK ] " + name + "Too (3 ms)\n", 0, Type::kNonFatalFailure, "Too"},
             Case{"skipped", 0, "a.cpp:1: Skipped\nno mount\n[  SKIPPED ] " + name + " (0 ms)\n", 0, Type::kSkip,
                  "no mount"},
             Case{"no namespace", 1, "", 0, Type::kSkip,
                  "`unshare --map-root-user true` failed here: refused here"},
         }) {
        const StandInUnshare unshare(c.probe, c.said, c.status);
        const Reported reported = runAgain();
        if (c.type == Type::kSuccess) {
            EXPECT_EQ(reported.results, 0u) << c.what << ": " << reported.message;
            continue;
        }
        ASSERT_EQ(reported.results, 1u) << c.what;
        EXPECT_EQ(reported.type, c.type) << c.what;
        EXPECT_NE(reported.message.find(c.message), std::string::npos) << c.what << ": " << reported.message;
    }
}

// A run again that is not root there fails, rather than run again in its turn.
TEST(PowersAsRoot, ARunAgainThatIsNotRootFails) {
    ::setenv("VELTRICK_TEST_AS_ROOT_AGAIN", "1", 1);
    const Reported reported = runAgain();
    ::unsetenv("VELTRICK_TEST_AS_ROOT_AGAIN");
    ASSERT_EQ(reported.results, 1u);
    EXPECT_EQ(reported.type, testing::TestPartResult::kFatalFailure);
    EXPECT_NE(reported.message.find("the test is not uid 0"), std::string::npos) << reported.message;
}

}  // namespace
