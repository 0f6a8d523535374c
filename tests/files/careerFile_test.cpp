// The career file's field list and its strict reading, without the screens.
#include "files/careerFile.h"

#include "app/shape.h"
#include "contracts/clubs_table.h"
#include "contracts/leagueMovement.h"
#include "season/sponsorBrands_table.h"
#include "support/careerLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using files::careerFieldList;
using testgame::careerLine;
using files::ValueKind;
using files::ValueRule;

// A value every entry takes, by its rule.
std::string validText(ValueRule rule) {
    switch (rule) {
    case ValueRule::AnyText: return "Kew, Victoria";
    // The sign is deliberate: a whole number may be below zero, and the career these values build
    // has to be one the reader takes.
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
    // Not used by validFile, which writes an entry of kind Flag with writer.flag and asks for no
    // text.
    case ValueRule::Flag: return "";
    }
    return "";
}

// The slot that an entry names, 1 to 16, or 0 for any other entry.
std::size_t slotOf(const files::CareerEntry& entry) {
    // The whole field name has to match, so a field that merely begins with a slot's name gives 0.
    // The result is the index plus one, which leaves 0 free to mean "no slot" and lets validFile
    // test it as a condition.
    for (std::size_t slot = 0; slot < app::kSlotWords.size(); ++slot) {
        if (entry.screen == "frmLadderStats" && entry.field == "lbl" + std::string(app::kSlotWords[slot])) {
            return slot + 1;
        }
    }
    return 0;
}

// A Local Firsts career: its slots hold that league's clubs.
std::string validFile() {
    forms::RecordWriter writer;
    for (const files::CareerEntry& entry : careerFieldList()) {
        if (const std::size_t slot = slotOf(entry)) {
            // The reader checks the sixteen slots against the league the career names, so an
            // arbitrary text would be refused here. These clubs agree with the "Local Firsts" that
            // validText gives for the League rule; change one and the other must follow. Slots
            // count from 1 and the club list from 0.
            writer.quoted(std::string(contracts::kLocalFirstsClubs[slot - 1]));
            continue;
        }
        // The kind decides how the value stands on its line (quoted, bare or as a flag), while the
        // rule only chooses the value itself.
        switch (entry.kind) {
        case ValueKind::Text: writer.quoted(validText(entry.rule)); break;
        case ValueKind::Number: writer.number(validText(entry.rule)); break;
        case ValueKind::Flag: writer.flag(true); break;
        }
    }
    return writer.contents();
}

// Splits at each CRLF and drops whatever follows the last one: "a\r\nb" gives only "a", and an
// empty text gives no lines. The index of a line is therefore the index careerLine returns for its
// field.
std::vector<std::string> lines(const std::string& contents) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = contents.find("\r\n", start)) != std::string::npos; start = end + 2) {
        result.push_back(contents.substr(start, end - start));
    }
    return result;
}

// Ends every line with CRLF, the last one too, so joined(lines(x)) gives x back for a text that
// ends in CRLF.
std::string joined(const std::vector<std::string>& parts) {
    std::string contents;
    for (const std::string& line : parts) {
        contents += line + "\r\n";
    }
    return contents;
}

// These words are the last column of the layout fixture, so changing one here means changing it
// there.
std::string_view kindWord(ValueKind kind) {
    switch (kind) {
    case ValueKind::Text: return "text";
    case ValueKind::Number: return "number";
    case ValueKind::Flag: return "flag";
    }
    return "";
}

// The format written out once, one line a value: the field, its property and how it stands on its line.
TEST(CareerFile, HoldsEveryValueOfTheFormatInItsPlace) {
    std::ifstream layout(std::string(VELTRICK_FILES_FIXTURES_DIR) + "/careerFile_layout.txt");
    // Without this stop, a fixture that cannot be opened would show up only as a list of the wrong
    // length.
    ASSERT_TRUE(layout) << "the layout fixture";
    std::vector<std::string> expected;
    for (std::string line; std::getline(layout, line);) {
        expected.push_back(line);
    }
    std::vector<std::string> listed;
    for (const files::CareerEntry& entry : careerFieldList()) {
        listed.push_back(entry.path() + " " + std::string(entry.property) + " " + std::string(kindWord(entry.kind)));
    }
    // The loop below indexes both lists by the size of one, so a difference in length has to end
    // the test here.
    ASSERT_EQ(listed.size(), expected.size());
    for (std::size_t value = 0; value < listed.size(); ++value) {
        EXPECT_EQ(listed[value], expected[value]) << "value " << value + 1;
    }
}

TEST(CareerFile, SectionsFollowOneAnotherAndCoverTheList) {
    using files::CareerSection;
    // Holds the end of the section before. Bounds are half open, so each section has to begin
    // exactly where the last one ended, which rules out gaps and overlaps; the final end must be
    // the size of the list.
    std::size_t next = 0;
    for (CareerSection section : {CareerSection::Profile, CareerSection::ContractAndSponsors, CareerSection::Records,
                                  CareerSection::Rest}) {
        const files::SectionBounds bounds = files::careerSection(section);
        EXPECT_EQ(bounds.first, next);
        EXPECT_LT(bounds.first, bounds.end);
        next = bounds.end;
    }
    EXPECT_EQ(next, careerFieldList().size());
    // Each section starts where the load needs it to: the contract screen and the records on their own.
    EXPECT_EQ(careerFieldList()[files::careerSection(CareerSection::ContractAndSponsors).first].screen, "frmContracts");
    // rfind with position 0 looks only at the start of the name, so a result of 0 means the
    // screen's name begins with "frmSponsor". The entry at end - 1 is the last one inside the
    // section.
    EXPECT_EQ(careerFieldList()[files::careerSection(CareerSection::ContractAndSponsors).end - 1].screen.rfind(
                  "frmSponsor", 0),
              0u);
    for (std::size_t value = files::careerSection(CareerSection::Records).first;
         value < files::careerSection(CareerSection::Records).end; ++value) {
        EXPECT_EQ(careerFieldList()[value].screen, "frmRecords");
    }
}

TEST(CareerFile, NamesTheSponsorBrandsAsTheSponsorScreensDo) {
    ASSERT_EQ(season::kSponsorBrandCount, 16u);
    for (std::size_t brand = 0; brand < season::kSponsorBrandCount; ++brand) {
        const std::string stem(season::kSponsorBrands[brand].stem);
        const std::size_t option = careerLine("frmSponsorBoots.opt" + stem, "Enabled");
        EXPECT_EQ(option, careerLine("frmSponsorBoots.optBobsBakery", "Enabled") + 2 * brand) << stem;
        EXPECT_EQ(careerLine("frmSponsorBoots.opt" + stem, "Value"), option + 1) << stem;
        EXPECT_EQ(careerLine("frmSponsorBoots.lbl" + stem), careerLine("frmSponsorBoots.lblBobsBakery") + brand)
            << stem;
    }
}

TEST(CareerFile, ReadsAValidFileAndRefusesEveryMalformedOne) {
    const std::string good = validFile();
    // Every malformed file below is this one with something altered, so their refusals mean
    // something only if it reads.
    ASSERT_TRUE(files::readCareerValues(good, "good").ok());
    const std::vector<std::string> goodLines = lines(good);
    struct Field {
        std::string_view path;
        std::string_view property = "Caption";
    };
    // Gives the good file with one line replaced. The line is passed exactly as it would stand in
    // the file, quotes included, which is how a case can give a value the wrong kind or leave a
    // quote open.
    auto with = [&](Field field, std::string line) {
        std::vector<std::string> changed = goodLines;
        changed[careerLine(field.path, field.property)] = std::move(line);
        return joined(changed);
    };
    // Each refusal names its reason: the line that is no value at all, or the field a value does not fit.
    const std::string source = "bad.qzs";
    // For a line that cannot be parsed as any kind of value. careerLine counts from 0 and the
    // message from 1, hence the added one.
    auto notAValue = [&](Field field) {
        return source + ": line " + std::to_string(careerLine(field.path, field.property) + 1) + " is not a value";
    };
    // For a line that parses but breaks its field's kind or rule; it is worded "value" instead of
    // "line", with the same number, since each value takes one line.
    auto doesNotFit = [&](Field field) {
        return source + ": value " + std::to_string(careerLine(field.path, field.property) + 1) + " does not fit " +
               std::string(field.path);
    };
    struct Case {
        std::string name;
        std::string contents;
        std::string reason;
    };
    std::vector<std::string> shortLines(goodLines.begin(), goodLines.end() - 1);
    const std::string endsEarly = source + ": ends after " + std::to_string(shortLines.size()) + " values";
    // After the first two, each case alters a single line, so the refusal can come from nothing
    // else. Some sit just past a limit: 27 rounds where a season has 26, and 4294967296, which is
    // 2 to the power 32. 1e999 is too large for a double.
    const std::vector<Case> malformed = {
        {"empty", "", source + ": ends after 0 values"},
        {"short", joined(shortLines), endsEarly},
        {"a fraction where a whole number belongs", with({"frmMain.lblKicking"}, "\"61.5\""),
         doesNotFit({"frmMain.lblKicking"})},
        {"a word where a number belongs", with({"frmMain.lblBankBalance"}, "\"lots\""),
         doesNotFit({"frmMain.lblBankBalance"})},
        {"a number that is not finite", with({"frmMain.lblBankBalance"}, "\"1e999\""),
         doesNotFit({"frmMain.lblBankBalance"})},
        {"a league that is not one of the four", with({"frmMain.lblLeague"}, "\"Premier League\""),
         doesNotFit({"frmMain.lblLeague"})},
        {"a league in other letters", with({"frmMain.lblLeague"}, "\"afl\""), doesNotFit({"frmMain.lblLeague"})},
        {"rounds beyond a season", with({"frmMain.lblMatches"}, "\"27\""), doesNotFit({"frmMain.lblMatches"})},
        {"a quote in the name", with({"frmMain.lblName"}, "\"Sam \"The Man\" Lee\""), notAValue({"frmMain.lblName"})},
        {"a text without its closing quote", with({"frmMain.lblName"}, "\"Sam Lee"), notAValue({"frmMain.lblName"})},
        {"a lone quote", with({"frmMain.lblName"}, "\""), notAValue({"frmMain.lblName"})},
        {"a career name that is a path", with({"frmSetup.txtCareer", "Text"}, "\"../../etc/passwd\""),
         doesNotFit({"frmSetup.txtCareer", "Text"})},
        {"a bar value beyond 32 bits", with({"frmMain.pbBoots", "Value"}, "4294967296"),
         doesNotFit({"frmMain.pbBoots", "Value"})},
        {"a text where a flag belongs", with({"frmMain.cmdPlay", "Enabled"}, "\"TRUE\""),
         doesNotFit({"frmMain.cmdPlay", "Enabled"})},
        {"a flag where a text belongs", with({"frmMain.lblName"}, "#TRUE#"), doesNotFit({"frmMain.lblName"})},
        {"a bare number where a text belongs", with({"frmMain.lblKicking"}, "61"), doesNotFit({"frmMain.lblKicking"})},
        {"a position that is not one of the thirteen", with({"frmMain.lblPosition"}, "\"Goalkeeper\""),
         doesNotFit({"frmMain.lblPosition"})},
        {"a flag of the Brownlow that is not Y or N", with({"frmMain.lblBrownlowEligible"}, "\"y\""),
         doesNotFit({"frmMain.lblBrownlowEligible"})},
    };
    for (const Case& c : malformed) {
        const auto read = files::readCareerValues(c.contents, source);
        // A file that is wrongly accepted yields "read", which equals none of the reasons, so it
        // fails under the case's name without asking for an error that is not there.
        EXPECT_EQ(read.ok() ? "read" : std::string(read.error().what()), c.reason) << c.name;
    }
    // The slots hold the sixteen clubs of the career's league, each once, in any order.
    auto withSlots = [&](const std::vector<std::string>& clubs, std::string_view league) {
        // Replaces the slots and the league together, because the reader judges one against the
        // other. There may be at most sixteen clubs, one for each slot word.
        std::vector<std::string> changed = goodLines;
        for (std::size_t slot = 0; slot < clubs.size(); ++slot) {
            changed[careerLine("frmLadderStats.lbl" + std::string(app::kSlotWords[slot]))] = "\"" + clubs[slot] + "\"";
        }
        changed[careerLine("frmMain.lblLeague")] = "\"" + std::string(league) + "\"";
        return joined(changed);
    };
    const auto clubsOf = [](const contracts::ClubList& list) { return std::vector<std::string>(list.begin(), list.end()); };
    std::vector<std::string> firsts = clubsOf(contracts::kLocalFirstsClubs);
    std::vector<std::string> reordered = firsts;
    // Moves the sixth club to the front and the first five to the back: the same sixteen names in
    // other slots.
    std::rotate(reordered.begin(), reordered.begin() + 5, reordered.end());
    std::vector<std::string> twice = firsts;
    // The first club takes the sixteenth's place, so there are still sixteen names, each of this
    // league, but one club is missing.
    twice[15] = twice[0];
    std::vector<std::string> foreign = firsts;
    foreign[7] = "Carlton";
    // Tasmania is the home state validText gives the good file, which is why these clubs are
    // accepted for "State" and Queensland's are refused.
    const std::vector<std::string> tasmania = clubsOf(*contracts::stateLeagueClubs("Tasmania"));
    struct SlotCase {
        const char* what;
        std::vector<std::string> clubs;
        std::string_view league;
        bool read;
    };
    const SlotCase slotCases[] = {
        {"the league's clubs in another order", reordered, "Local Firsts", true},
        {"the State league of the career's home state", tasmania, "State", true},
        {"the Local Reserves in an AFL career of the setup's code", clubsOf(contracts::kLocalReservesClubs), "AFL", true},
        {"sixteen empty names", std::vector<std::string>(16, ""), "Local Firsts", false},
        {"a club twice", twice, "Local Firsts", false},
        {"a club of another league", foreign, "Local Firsts", false},
        {"another league's clubs", firsts, "Local Reserves", false},
        {"another State league", clubsOf(*contracts::stateLeagueClubs("Queensland")), "State", false},
        {"the Local Firsts in an AFL career", firsts, "AFL", false},
    };
    for (const SlotCase& c : slotCases) {
        const auto read = files::readCareerValues(withSlots(c.clubs, c.league), "slots.qzs");
        EXPECT_EQ(read.ok(), c.read) << c.what;
        if (!read.ok()) {
            EXPECT_EQ(std::string(read.error().what()),
                      "slots.qzs: the slots do not hold the sixteen clubs of the career's league") << c.what;
        }
    }
    // Values the game produces in play load: a skill below 0, a bar over 100, a fractional bank.
    EXPECT_TRUE(files::readCareerValues(with({"frmMain.lblKicking"}, "\"-4\""), "skill").ok());
    // A bar's Value is a number and stands bare on its line, unlike the captions around it, which
    // are quoted.
    EXPECT_TRUE(files::readCareerValues(with({"frmMain.pbBoots", "Value"}, "130"), "bar").ok());
    EXPECT_TRUE(files::readCareerValues(with({"frmMain.lblBankBalance"}, "\"-1234.75\""), "bank").ok());
}

TEST(CareerFile, AMutatedFileIsReadOrRefusedNeverMore) {
    const std::string good = validFile();
    // A fixed seed makes the same 3000 files on every run, so a failure can be repeated.
    std::mt19937 engine(20261213);
    // Mostly the characters the format itself uses (quotes, hashes, line ends, digits, the letters
    // of TRUE and FALSE), so that many edits land close to valid syntax.
    const std::string bytes = "\"#\r\n0123456789.-eETRUFALSxyz ,'";
    for (int run = 0; run < 3000; ++run) {
        std::string mutated = good;
        const int edits = 1 + static_cast<int>(engine() % 4);
        for (int edit = 0; edit < edits; ++edit) {
            // The text cannot become empty, which would make this a division by zero: four edits
            // remove at most 32 bytes, far fewer than a career file holds.
            const std::size_t at = engine() % mutated.size();
            switch (engine() % 3) {
            case 0: mutated[at] = bytes[engine() % bytes.size()]; break;
            // An erase that would run past the end stops there, so the count needs no check.
            case 1: mutated.erase(at, 1 + engine() % 8); break;
            default: mutated.insert(at, 1, bytes[engine() % bytes.size()]); break;
            }
        }
        const auto read = files::readCareerValues(mutated, "mutated");
        if (read.ok()) {
            ASSERT_EQ(read->size(), careerFieldList().size());
            for (std::size_t value = 0; value < read->size(); ++value) {
                // Judges each value against its own entry alone; the rule that binds the sixteen
                // slots together is not asked again here.
                EXPECT_TRUE(files::acceptable(careerFieldList()[value], (*read)[value]));
            }
        }
    }
}

}  // namespace
