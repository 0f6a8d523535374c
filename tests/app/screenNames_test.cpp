// Every screen name the game's sources write as text ("frmMain", "frmMain.lblTeam", a prefix such as
// "frmLadderStats.lbl") is a screen of the screens table: a misspelt name would otherwise fail only when
// its line runs, perhaps seasons into a career.
#include "screens/screens.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A literal that opens with a screen name: the whole literal, or the name before a field (whole or a
// prefix built on at run time). Prose that only mentions a screen ("refused: frmStart is not live")
// does not open with one.
const std::regex kScreenName(R"re("(frm[A-Za-z0-9_]*)["."])re");

// "file:line: name" for each screen name under the folders of `root` that the screens table lacks.
std::vector<std::string> unknownScreenNames(const fs::path& root, std::initializer_list<const char*> folders,
                                            int& namesRead) {
    std::vector<std::string> unknown;
    const auto table = app::screenTable();
    for (const char* folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                for (std::sregex_iterator it(line.begin(), line.end(), kScreenName), end; it != end; ++it) {
                    const std::string name = (*it)[1];
                    ++namesRead;
                    if (std::none_of(table.begin(), table.end(),
                                     [&](const app::ScreenEntry& screen) { return screen.name == name; })) {
                        unknown.push_back(fs::relative(entry.path(), root).string() + ":" +
                                          std::to_string(number) + ": " + name);
                    }
                }
            }
        }
    }
    return unknown;
}

}  // namespace

TEST(ScreenNames, EveryScreenNameInTheSourcesIsInTheScreensTable) {
    int namesRead = 0;
    const std::vector<std::string> unknown = unknownScreenNames(VELTRICK_SOURCE_DIR, {"src", "tools"}, namesRead);
    // Some 300 names: far fewer is a scan that missed the sources.
    EXPECT_GT(namesRead, 200) << "the scan is not reading the sources";
    EXPECT_EQ(unknown, std::vector<std::string>{}) << "names that no screen of the screens table has";
}

TEST(ScreenNames, TheScanFindsAMisspeltNameInEveryFormItTakes) {
    // A folder of the test's own, so the plain and the sanitized runs never share the file.
    const testgame::TemporaryFolder folder("screenNames");
    fs::create_directories(folder.path() / "src");
    {
        std::ofstream out(folder.path() / "src" / "planted.cpp");
        out << "show(\"frmMain\"); show(\"frmMian\");\n"
               "field(\"frmMain.lblTeam\"); field(\"frmTeem.lblName\");\n"
               "constexpr std::string_view kSlotPrefix = \"frmLadderStat.lbl\";\n"
               "fail(\"refused: frmNothing is not live\"); fail(\"\\\"frmQuoted\\\"\");\n";
    }
    int namesRead = 0;
    EXPECT_EQ(unknownScreenNames(folder.path(), {"src"}, namesRead),
              (std::vector<std::string>{"src/planted.cpp:1: frmMian", "src/planted.cpp:2: frmTeem",
                                        "src/planted.cpp:3: frmLadderStat"}));
    EXPECT_EQ(namesRead, 5);
}
