// The career file's field list and its strict reading, without the screens.
#include "files/careerFile.h"

#include "season/sponsorBrands_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using files::careerFieldList;
using files::ValueKind;
using files::ValueRule;

// A value every entry takes, by its rule.
std::string validText(ValueRule rule) {
    switch (rule) {
    case ValueRule::AnyText: return "Kew, Victoria";
    case ValueRule::Whole: return "-3";
    case ValueRule::Decimal: return "247.5";
    case ValueRule::RoundsCompleted: return "12";
    case ValueRule::League: return "Local Firsts";
    case ValueRule::HomeState: return "Tasmania";
    case ValueRule::YesNo: return "N";
    case ValueRule::Position: return "Centre-Half-Forward";
    case ValueRule::PlayerName: return "Sam O'Neil";
    case ValueRule::CareerName: return "sam career";
    case ValueRule::BarValue: return "-40";
    case ValueRule::Flag: return "";
    }
    return "";
}

std::string validFile() {
    forms::RecordWriter writer;
    for (const files::CareerEntry& entry : careerFieldList()) {
        switch (entry.kind) {
        case ValueKind::Text: writer.quoted(validText(entry.rule)); break;
        case ValueKind::Number: writer.number(validText(entry.rule)); break;
        case ValueKind::Flag: writer.flag(true); break;
        }
    }
    return writer.contents();
}

std::vector<std::string> lines(const std::string& contents) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = contents.find("\r\n", start)) != std::string::npos; start = end + 2) {
        result.push_back(contents.substr(start, end - start));
    }
    return result;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string contents;
    for (const std::string& line : parts) {
        contents += line + "\r\n";
    }
    return contents;
}

TEST(CareerFile, Holds491ValuesOf318Texts9NumbersAnd164Flags) {
    const auto& list = careerFieldList();
    ASSERT_EQ(list.size(), 491u);
    EXPECT_EQ(std::ranges::count(list, ValueKind::Text, &files::CareerEntry::kind), 318);
    EXPECT_EQ(std::ranges::count(list, ValueKind::Number, &files::CareerEntry::kind), 9);
    EXPECT_EQ(std::ranges::count(list, ValueKind::Flag, &files::CareerEntry::kind), 164);
}

TEST(CareerFile, PlacesEachFieldWhereTheFormatPutsIt) {
    struct Case {
        std::size_t value;
        std::string path;
        std::string_view property;
    };
    const std::vector<Case> cases = {
        {1, "frmMain.lblName", "Caption"},          {15, "frmMain.lblMatches", "Caption"},
        {30, "frmMain.pbBoots", "Caption"},         {31, "frmMain.pbBoots", "Value"},
        {47, "frmMain.pbHealthOverall", "Value"},   {50, "frmMain.cmdPlay", "Enabled"},
        {52, "frmContracts.cmdSign", "Enabled"},    {57, "frmSponsorBoots.optBobsBakery", "Enabled"},
        {58, "frmSponsorBoots.optBobsBakery", "Value"}, {88, "frmSponsorBoots.optNike", "Value"},
        {89, "frmSponsorBoots.lblBobsBakery", "Caption"}, {105, "frmSponsorJumper.optBobsBakery", "Enabled"},
        {297, "frmSponsorBoots.lblSponsor", "Caption"}, {306, "frmSponsorSocks.lblOffer", "Caption"},
        {307, "frmRecords.lblLocalMatches", "Caption"}, {342, "frmRecords.lblAFLBOGs", "Caption"},
        {364, "frmStateAwards.lblMatches", "Caption"}, {372, "frmAFLAwards.lblMatches", "Caption"},
        {378, "frmSetup.lblKicking", "Caption"},    {380, "frmSetup.lblMarking", "Caption"},
        {382, "frmSetup.lblRunning", "Caption"},    {389, "frmSetup.txtCareer", "Text"},
        {390, "frmLadderStats.lblFirst", "Caption"}, {406, "frmLadderStats.lblFirstWins", "Caption"},
        {421, "frmLadderStats.lblSixteenthWins", "Caption"}, {422, "frmLadderStats.lblFirstLosses", "Caption"},
        {485, "frmLadderStats.lblSixteenthAgainst", "Caption"}, {491, "frmTeam.lblBehinds", "Caption"},
    };
    for (const Case& c : cases) {
        const files::CareerEntry& entry = careerFieldList()[c.value - 1];
        EXPECT_EQ(entry.path(), c.path) << "value " << c.value;
        EXPECT_EQ(entry.property, c.property) << "value " << c.value;
    }
}

TEST(CareerFile, NamesTheSponsorBrandsAsTheSponsorScreensDo) {
    ASSERT_EQ(season::kSponsorBrandCount, 16u);
    for (std::size_t brand = 0; brand < season::kSponsorBrandCount; ++brand) {
        EXPECT_EQ(careerFieldList()[56 + 2 * brand].field, "opt" + std::string(season::kSponsorBrands[brand].stem));
        EXPECT_EQ(careerFieldList()[88 + brand].field, "lbl" + std::string(season::kSponsorBrands[brand].stem));
    }
}

TEST(CareerFile, ReadsAValidFileAndRefusesEveryMalformedOne) {
    const std::string good = validFile();
    ASSERT_TRUE(files::readCareerValues(good, "good").ok());
    const std::vector<std::string> goodLines = lines(good);
    auto with = [&](std::size_t value, std::string line) {
        std::vector<std::string> changed = goodLines;
        changed[value - 1] = std::move(line);
        return joined(changed);
    };
    struct Case {
        std::string name;
        std::string contents;
    };
    std::vector<std::string> shortLines(goodLines.begin(), goodLines.end() - 1);
    const std::vector<Case> malformed = {
        {"empty", ""},
        {"short", joined(shortLines)},
        {"a fraction where a whole number belongs", with(9, "\"61.5\"")},
        {"a word where a number belongs", with(29, "\"lots\"")},
        {"a number that is not finite", with(29, "\"1e999\"")},
        {"a league that is not one of the four", with(4, "\"Premier League\"")},
        {"a league in other letters", with(4, "\"afl\"")},
        {"rounds beyond a season", with(15, "\"27\"")},
        {"a quote in the name", with(1, "\"Sam \"The Man\" Lee\"")},
        {"a career name that is a path", with(389, "\"../../etc/passwd\"")},
        {"a bar value beyond 32 bits", with(31, "4294967296")},
        {"a text where a flag belongs", with(50, "\"TRUE\"")},
        {"a flag where a text belongs", with(1, "#TRUE#")},
        {"a bare number where a text belongs", with(9, "61")},
        {"a position that is not one of the thirteen", with(8, "\"Goalkeeper\"")},
        {"a flag of the Brownlow that is not Y or N", with(387, "\"y\"")},
    };
    for (const Case& c : malformed) {
        EXPECT_FALSE(files::readCareerValues(c.contents, c.name).ok()) << c.name;
    }
    // Values the game produces in play load: a skill below 0, a bar over 100, a fractional bank.
    EXPECT_TRUE(files::readCareerValues(with(9, "\"-4\""), "skill").ok());
    EXPECT_TRUE(files::readCareerValues(with(31, "130"), "bar").ok());
    EXPECT_TRUE(files::readCareerValues(with(29, "\"-1234.75\""), "bank").ok());
}

TEST(CareerFile, AMutatedFileIsReadOrRefusedNeverMore) {
    const std::string good = validFile();
    std::mt19937 engine(20261213);
    const std::string bytes = "\"#\r\n0123456789.-eETRUFALSxyz ,'";
    for (int run = 0; run < 3000; ++run) {
        std::string mutated = good;
        const int edits = 1 + static_cast<int>(engine() % 4);
        for (int edit = 0; edit < edits; ++edit) {
            const std::size_t at = engine() % mutated.size();
            switch (engine() % 3) {
            case 0: mutated[at] = bytes[engine() % bytes.size()]; break;
            case 1: mutated.erase(at, 1 + engine() % 8); break;
            default: mutated.insert(at, 1, bytes[engine() % bytes.size()]); break;
            }
        }
        const auto read = files::readCareerValues(mutated, "mutated");
        if (read.ok()) {
            ASSERT_EQ(read->size(), 491u);
            for (std::size_t value = 0; value < read->size(); ++value) {
                EXPECT_TRUE(files::acceptable(careerFieldList()[value], (*read)[value]));
            }
        }
    }
}

}  // namespace
