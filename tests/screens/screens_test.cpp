// The table of the game's screens: every screen once, built under its own name, and which ones load; and
// the game's sources held to it. Every "SCREEN.FIELD" text written in them names a field that the screen
// really has, and no field is reached by a path built at run time. Every screen name they write as text
// ("frmMain", "frmMain.lblTeam", a prefix such as "frmLadderStats.lbl") is a screen of the table: a
// misspelt name would otherwise fail only when its line runs, perhaps seasons into a career.
#include "screens/screens.h"

#include "forms/control.h"
#include "forms/form.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

TEST(Screens, ThereAreThirtyTwoEachOnceBuiltUnderItsOwnNameAndEightLoad) {
    testgame::Game game;
    std::set<std::string_view> names;
    int loading = 0;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        auto form = entry.make();
        EXPECT_EQ(form->name(), entry.name);
        loading += form->hasLoadHandler() ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(loading, 8);
}

namespace fieldPaths {

namespace {

namespace fs = std::filesystem;

struct FieldPath {
    std::string screen;
    std::string field;
    std::string property;  // empty for the field's main value
    std::string where;     // file:line
    bool errorName = false;  // the name a parse error reports (toNumber, toWord), not a reach of the field
};

// A whole literal "frmX.field" or "frmX.field.Property". A literal that a `+` continues or follows is
// part of a path built at run time (below).
const std::regex kLiteral(R"re((\+\s*)?"(frm[A-Za-z0-9]+)\.([A-Za-z_][A-Za-z0-9_]*)(?:\.([A-Za-z]+))?"(\s*\+)?)re");

// Every match of the pattern in the file, with its line's number.
template <class Each>
void eachMatch(const fs::path& file, const std::regex& pattern, Each each) {
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it) {
            each(*it, number);
        }
    }
}

std::string placeOf(const fs::path& file, const fs::path& root, int number) {
    return fs::relative(file, root).string() + ":" + std::to_string(number);
}

std::vector<FieldPath> pathsIn(const fs::path& file, const fs::path& root) {
    std::vector<FieldPath> paths;
    eachMatch(file, kLiteral, [&](const std::smatch& m, int number) {
        if (m[1].matched || m[5].matched) {
            return;
        }
        const std::string before = m.prefix().str();
        const bool errorName = std::regex_search(before, std::regex(R"(to(Number|Word)\()"));
        paths.push_back({m[2], m[3], m[4], placeOf(file, root, number), errorName});
    });
    return paths;
}

// A path built at run time, which no test can resolve: a screen's name and a dot left for a field
// ("frmMatchRound." + stem), a whole path that a `+` continues or follows ("frmLadderStats.lbl" +
// word), or a dot and a field appended to a screen's name held elsewhere (screen + ".lblCaptain"; only
// where some screen has that field, so ".tmp" is no path).
struct BuiltPath {
    std::string text;
    std::string where;
    std::string tailField;  // the field of a ".field" tail, empty otherwise
};

const std::regex kBuilt(
    R"re("frm[A-Za-z0-9]+\."|(?:\+\s*)"frm[A-Za-z0-9]+\.[A-Za-z_][\w.]*"|"frm[A-Za-z0-9]+\.[A-Za-z_][\w.]*"(?:\s*\+)|\+\s*"\.([A-Za-z_]\w*)")re");

std::vector<BuiltPath> builtPathsIn(const fs::path& file, const fs::path& root) {
    std::vector<BuiltPath> paths;
    eachMatch(file, kBuilt, [&](const std::smatch& m, int number) {
        paths.push_back({m[0], placeOf(file, root, number), m[1]});
    });
    return paths;
}

template <class Found>
std::vector<Found> inSources(std::vector<Found> (*scan)(const fs::path&, const fs::path&)) {
    const fs::path root = VELTRICK_SOURCE_DIR;
    std::vector<Found> found;
    for (const char* folder : {"src", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) {
                std::vector<Found> inFile = scan(entry.path(), root);
                found.insert(found.end(), inFile.begin(), inFile.end());
            }
        }
    }
    return found;
}

std::vector<FieldPath> sourcePaths() {
    return inSources(&pathsIn);
}

// Every screen built from its design alone: no registry creates them, so no load handler runs and no
// other test's registry ever sees them.
std::map<std::string, std::unique_ptr<forms::Form>, std::less<>> designedScreens() {
    std::map<std::string, std::unique_ptr<forms::Form>, std::less<>> screens;
    for (const app::ScreenEntry& entry : app::screenTable()) {
        screens.emplace(std::string(entry.name), entry.make());
    }
    return screens;
}

}  // namespace

TEST(ScreensFieldPaths, EveryScreenFieldTextInTheSourcesNamesARealField) {
    const std::vector<FieldPath> paths = sourcePaths();
    // The reaches up the area order remain, so an empty scan is one that missed the sources.
    ASSERT_FALSE(paths.empty()) << "the scan found no paths: it is not reading the sources";
    const auto screens = designedScreens();
    for (const FieldPath& path : paths) {
        const auto screen = screens.find(path.screen);
        ASSERT_NE(screen, screens.end()) << path.where << ": no screen " << path.screen;
        const forms::Control* control = screen->second->findField(path.field);
        ASSERT_NE(control, nullptr) << path.where << ": " << path.screen << " has no field " << path.field;
        if (!path.property.empty()) {
            const auto names = control->propertyNames();
            EXPECT_NE(std::find(names.begin(), names.end(), path.property), names.end())
                << path.where << ": " << path.screen << "." << path.field << " has no property " << path.property;
        }
    }
}

namespace {

// The game's areas, lowest first, as the top CMakeLists.txt lists them.
std::vector<std::string> areaOrder() {
    std::istringstream words(VELTRICK_AREAS);
    std::vector<std::string> areas;
    for (std::string area; words >> area;) {
        areas.push_back(area);
    }
    return areas;
}

int rankOf(const std::string& area) {
    const std::vector<std::string> areas = areaOrder();
    const auto found = std::find(areas.begin(), areas.end(), area);
    return found == areas.end() ? -1 : static_cast<int>(found - areas.begin());
}

// The area a source file (src/AREA/...) sits in; empty outside the areas.
std::string areaOfFile(const std::string& where) {
    const fs::path path(where.substr(0, where.find(':')));
    auto part = path.begin();
    if (part == path.end() || *part != "src" || ++part == path.end()) {
        return {};
    }
    return rankOf(part->string()) >= 0 ? part->string() : std::string();
}

// The area that declares a screen: the folder of its own header, or (for the offer screens, one
// design with a setting each) the only area whose sources name it.
std::string areaOfScreen(const std::string& screen) {
    const fs::path root = fs::path(VELTRICK_SOURCE_DIR) / "src";
    for (const std::string& area : areaOrder()) {
        if (fs::exists(root / area / (screen + ".h"))) {
            return area;
        }
    }
    const std::string quoted = "\"" + screen + "\"";
    for (const std::string& area : areaOrder()) {
        if (area == "app" || !fs::exists(root / area)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            if (text.str().find(quoted) != std::string::npos) {
                return area;
            }
        }
    }
    return {};
}

}  // namespace

TEST(ScreensFieldPaths, OnlyAReachUpTheAreaOrderNamesAField) {
    for (const FieldPath& path : sourcePaths()) {
        if (!path.where.starts_with("src/") || path.errorName) {
            continue;
        }
        const std::string fileArea = areaOfFile(path.where);
        const std::string screenArea = areaOfScreen(path.screen);
        ASSERT_FALSE(screenArea.empty()) << path.where << ": no area declares " << path.screen;
        EXPECT_TRUE(!fileArea.empty() && rankOf(screenArea) > rankOf(fileArea))
            << path.where << ": " << path.screen << "." << path.field << " is in " << screenArea << ", which "
            << (fileArea.empty() ? std::string("this file") : fileArea)
            << " may include: reach it by the screen's member or an app:: accessor";
    }
}

// A path built at run time hides its field from the test above: a reach names its field whole, or
// takes the screen's member (or a family's element) where the area order allows.
TEST(ScreensFieldPaths, NoFieldIsReachedByAPathBuiltAtRunTime) {
    const auto screens = designedScreens();
    const auto someScreenHas = [&screens](const std::string& field) {
        return std::any_of(screens.begin(), screens.end(),
                           [&field](const auto& screen) { return screen.second->findField(field) != nullptr; });
    };
    for (const BuiltPath& path : inSources(&builtPathsIn)) {
        EXPECT_TRUE(!path.tailField.empty() && !someScreenHas(path.tailField))
            << path.where << ": " << path.text << " builds a field's path: name it whole or reach it by its member";
    }
}

TEST(ScreensFieldPaths, TheScanTellsWholePathsFromBuiltOnes) {
    // A folder of the test's own, so the plain and the sanitized runs never share the file.
    const testgame::TemporaryFolder folder("fieldPaths");
    const fs::path file = folder.path() / "veltrick_fieldPaths_scan.cpp";
    {
        std::ofstream out(file);
        out << "a(\"frmMain.lblTeam\"); b(\"frmMain.lblTeam.Caption\");\n"
               "c(\"frmLadderStats.lbl\" + word); d(prefix + \"frmX.y\"); e(\"frmMain.\" + field);\n"
               "f(std::string(screen) + \".lblCaptain\"); g(name + \".tmp\");\n";
    }
    const std::vector<FieldPath> paths = pathsIn(file, file.parent_path());
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].field, "lblTeam");
    EXPECT_EQ(paths[1].property, "Caption");
    EXPECT_EQ(paths[1].where, "veltrick_fieldPaths_scan.cpp:1");

    const std::vector<BuiltPath> built = builtPathsIn(file, file.parent_path());
    std::vector<std::string> texts;
    for (const BuiltPath& path : built) {
        texts.push_back(path.where + " " + path.text + " " + path.tailField);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "veltrick_fieldPaths_scan.cpp:2 \"frmLadderStats.lbl\" + ",
                         "veltrick_fieldPaths_scan.cpp:2 + \"frmX.y\" ",
                         "veltrick_fieldPaths_scan.cpp:2 \"frmMain.\" ",
                         "veltrick_fieldPaths_scan.cpp:3 + \".lblCaptain\" lblCaptain",
                         "veltrick_fieldPaths_scan.cpp:3 + \".tmp\" tmp",
                     }));
}

namespace {

// The app accessors of a screen's field, and the screen: an area that may include the screen's own
// header reaches the field by the screen's member, and only the areas below it take the accessor.
struct FieldAccessor {
    std::string name;
    std::string screen;
};
const std::vector<FieldAccessor> kFieldAccessors = {
    {"ladderGrid", "frmLadder"},
    {"slotField", "frmLadderStats"},
};
// The accessors that work on the fields rather than hand one out: the slot order has no member.
const std::vector<std::string> kValueAccessors = {"slotOrder", "slotOf"};

// The functions app/sharedFields.h declares.
std::vector<std::string> sharedFieldAccessors() {
    std::ifstream in(fs::path(VELTRICK_SOURCE_DIR) / "src/app/sharedFields.h");
    const std::regex declaration(R"(^[A-Za-z][\w:<>, ]*[\s&*]+(\w+)\(.*\);)");
    std::vector<std::string> names;
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, declaration)) {
            names.push_back(m[1]);
        }
    }
    return names;
}

// Every call of a field accessor under ROOT/src in an area that may include the accessor's screen
// (the areas outside the area list, screens and gui, sit above every screen).
std::vector<std::string> accessorCallsAboveTheirScreen(const fs::path& root) {
    std::vector<std::string> found;
    const std::regex call(R"(\bapp::(\w+)\()");
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
            continue;
        }
        const std::string file = fs::relative(entry.path(), root).string();
        const std::string area = areaOfFile(file);
        const int rank = area.empty() ? static_cast<int>(areaOrder().size()) : rankOf(area);
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) {
                const std::string name = (*it)[1];
                const auto accessor = std::find_if(kFieldAccessors.begin(), kFieldAccessors.end(),
                                                   [&name](const FieldAccessor& a) { return a.name == name; });
                if (accessor != kFieldAccessors.end() && rank >= rankOf(areaOfScreen(accessor->screen))) {
                    found.push_back(file + ":" + std::to_string(number) + ": app::" + name + " where " +
                                    accessor->screen + "'s member is reachable");
                }
            }
        }
    }
    return found;
}

}  // namespace

TEST(ScreensFieldPaths, EveryAppAccessorIsKnownAsAFieldOrAValue) {
    const std::vector<std::string> names = sharedFieldAccessors();
    ASSERT_FALSE(names.empty()) << "the scan found no accessors in app/sharedFields.h";
    for (const std::string& name : names) {
        const bool field = std::any_of(kFieldAccessors.begin(), kFieldAccessors.end(),
                                       [&name](const FieldAccessor& a) { return a.name == name; });
        const bool value = std::find(kValueAccessors.begin(), kValueAccessors.end(), name) != kValueAccessors.end();
        EXPECT_TRUE(field || value) << "app::" << name << ": list it with its screen, or as a value";
    }
    for (const FieldAccessor& accessor : kFieldAccessors) {
        EXPECT_NE(std::find(names.begin(), names.end(), accessor.name), names.end()) << accessor.name;
        EXPECT_FALSE(areaOfScreen(accessor.screen).empty()) << accessor.screen;
    }
}

TEST(ScreensFieldPaths, NoAppAccessorIsCalledWhereTheScreensMemberIsReachable) {
    for (const std::string& call : accessorCallsAboveTheirScreen(VELTRICK_SOURCE_DIR)) {
        ADD_FAILURE() << call;
    }
    // The same scan on a planted tree: the accessor is fine below its screen's area, not at or above it.
    const testgame::TemporaryFolder folder("fieldAccessors");
    for (const char* area : {"career", "round", "season"}) {
        fs::create_directories(folder.path() / "src" / area);
        std::ofstream(folder.path() / "src" / area / "planted.cpp") << "auto& grid = app::ladderGrid();\n";
    }
    std::vector<std::string> planted = accessorCallsAboveTheirScreen(folder.path());
    std::sort(planted.begin(), planted.end());
    ASSERT_EQ(planted.size(), 2u);
    EXPECT_TRUE(planted[0].starts_with("src/round/planted.cpp:1: app::ladderGrid")) << planted[0];
    EXPECT_TRUE(planted[1].starts_with("src/season/planted.cpp:1: app::ladderGrid")) << planted[1];
}

}  // namespace fieldPaths

namespace screenNames {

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

TEST(ScreensNamedInTheSources, EveryScreenNameInTheSourcesIsInTheScreensTable) {
    int namesRead = 0;
    const std::vector<std::string> unknown = unknownScreenNames(VELTRICK_SOURCE_DIR, {"src", "tools"}, namesRead);
    // Some 300 names: far fewer is a scan that missed the sources.
    EXPECT_GT(namesRead, 200) << "the scan is not reading the sources";
    EXPECT_EQ(unknown, std::vector<std::string>{}) << "names that no screen of the screens table has";
}

TEST(ScreensNamedInTheSources, TheScanFindsAMisspeltNameInEveryFormItTakes) {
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

}  // namespace screenNames
