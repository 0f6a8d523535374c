// The history files byte for byte: the season section appended, the career file rewritten.
#include "season/historyFiles.h"

#include "app/shape.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "career/frmSetup.h"
#include "contracts/fixtureFile.h"
#include "contracts/leagues_table.h"
#include "files/career.h"
#include "seasonGame.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

// The same form shows in the files below: "SEASON: 1 " has a space on both sides of its number,
// while texts taken from the screens, such as "Age: 14", end at the text itself.
TEST(HistoryFiles, NumbersArePrintedWithTheirSignPlaceAndATrailingSpace) {
    EXPECT_EQ(season::printedNumber(1), " 1 ");
    EXPECT_EQ(season::printedNumber(12), " 12 ");
    EXPECT_EQ(season::printedNumber(-3), "-3 ");
}

// A season ready to be written: screens filled with figures that kIdentity and kFirstSeason repeat
// as text. Tests change single fields with set(), close the season with write(), and call
// saveCareer() first when a career file has to stand beside the histories.
struct History : seasontest::Game {
    History() {
        run([this] {
            registry.create("frmMain");
            registry.create("frmContracts");
            registry.create("frmMatch");
        });
        // A figure changed here must change in kIdentity or kFirstSeason too. The overall rating
        // of 60 is printed in neither; being under the captain's limit of 180, it keeps a "Club
        // Captain" line out of every section.
        const std::pair<const char*, const char*> profile[] = {
            {"frmMain.lblName", "Sam Lee"},         {"frmMain.lblAge", "14"},
            {"frmMain.lblTeam", "Lalor"},           {"frmMain.lblPosition", "Wing"},
            {"frmMain.lblLeague", "Local Reserves"}, {"frmMain.lblState", "Victoria"},
            {"frmMain.lblHeight", "170"},           {"frmMain.lblWeight", "60"},
            {"frmMain.lblDisposals", "412"},        {"frmMain.lblGoals", "9"},
            {"frmMain.lblBehinds", "7"},            {"frmMain.lblMostDisposals", "31"},
            {"frmMain.lblMostGoals", "3"},          {"frmMain.lblAverageDisposals", "18.7"},
            {"frmMain.lblAverageGoals", "0.4"},     {"frmMain.lblBOGs", "2"},
            {"frmMain.lblBrownlow", "5"},           {"frmMain.lblOverall", "60"},
        };
        for (const auto& [field, text] : profile) {
            set(field, text);
        }
        // The league's clubs in their slots, so that every career saved here is one the game loads.
        const contracts::ClubList& clubs = contracts::kLocalReservesClubs;
        run([&clubs] {
            // Slots count from 1 and the club list from 0, so slot 1 takes clubs[0].
            for (int slot = 1; slot <= app::kClubs; ++slot) {
                app::slotField(slot).setCaption(std::string(clubs[static_cast<std::size_t>(slot - 1)]));
            }
        });
    }
    void write() {
        // As the grand final's Finish runs it, within the season's end.
        run([] {
            // Named, so that it lives to the end of the lambda and the history is written while
            // the season's end is still running; an unnamed temporary would be over before the
            // next line.
            const app::StepRun step(app::FileStep::SeasonEnd, season::seasonEndFiles());
            season::WriteHistoryFiles();
        });
    }
    // The career of this name saved to its own file, as a week's close saves it, beside its season's fixture.
    void saveCareer(const std::string& career) {
        run([&career] {
            // Set before anything is written, because the fixture below goes under careerName()
            // and the save must belong to this career. Saving as "alpha" and then as "beta" is how
            // a test switches careers within one game.
            career::frmSetup().txtCareer.setText(career);
            {
                // As a season's PLAY writes it from the slots.
                const app::StepRun step(app::FileStep::NewSeason, career::stepFiles());
                // A failure here returns from the lambda only: the save is skipped, but the
                // calling test goes on. The block around it ends the new season's step before
                // Save() runs.
                ASSERT_TRUE(contracts::writeFixtureFile(career::careerName(), app::slotOrder()).ok());
            }
            ASSERT_TRUE(files::Save());
        });
    }
};

// Shared by both files' expected texts. It has to stay above kFirstSeason, which is built from it
// when the program starts, in the order of definition.
const std::string kIdentity =
    "Name: Sam Lee\r\n"
    "Age: 14\r\n"
    "Team: Lalor\r\n"
    "Position: Wing\r\n"
    "League: Local Reserves\r\n"
    "State: Victoria\r\n"
    "Height: 170\r\n"
    "Weight: 60\r\n";

// A section opens with its separator and closes with a blank line, so a history of several seasons
// is the plain concatenation of their sections; the tests below rely on that. No award lines stand
// after the votes because no award flag is set to "Y".
const std::string kFirstSeason =
    "\r\n"
    "==========\r\n"
    "\r\n"
    "\r\n"
    "SEASON: 1 \r\n"
    "\r\n"
    "-INFO-\r\n" +
    kIdentity +
    "\r\n"
    "-STATS-\r\n"
    "Disposals: 412\r\n"
    "Goals: 9\r\n"
    "Behinds: 7\r\n"
    "Most Disposals: 31\r\n"
    "Most Goals: 3\r\n"
    "Average Disposals: 18.7\r\n"
    "Average Goals: 0.4\r\n"
    "\r\n"
    "-AWARDS-\r\n"
    "BOGs: 2\r\n"
    "Brownlow Votes: 5\r\n"
    "\r\n";

// The first season's section as the next season writes it with the same figures.
std::string secondSeason(std::string section) {
    // The counts are the lengths of the texts replaced, 10 for "SEASON: 1 " and 7 for "Age: 14". A
    // section lacking either text makes replace() throw. The parameter is a copy, so the caller's
    // constant keeps its first season.
    section.replace(section.find("SEASON: 1 "), 10, "SEASON: 2 ");
    section.replace(section.find("Age: 14"), 7, "Age: 15");
    return section;
}

TEST(HistoryFiles, AFirstSeasonWithoutAwardsWritesBothFilesByteForByte) {
    History game;
    game.write();
    EXPECT_EQ(game.file("Sam Lee Season History.txt"), kFirstSeason);
    // The career file counts AFL figures apart from the season's: after a Local Reserves season
    // with 412 disposals they are all still 0.
    EXPECT_EQ(game.file("Sam Lee Career History.txt"),
              "\r\n"
              "Seasons Played: 1 \r\n"
              "\r\n"
              "-INFO-\r\n" +
              kIdentity +
              "\r\n"
              "-AFL STATS-\r\n"
              "Games: 0\r\n"
              "Disposals: 0\r\n"
              "Goals: 0\r\n"
              "Behinds: 0\r\n"
              "Most Disposals: 0\r\n"
              "Most Goals: 0\r\n"
              "Average Disposals: 0\r\n"
              "Average Goals: 0\r\n"
              "\r\n"
              "-AFL AWARDS-\r\n"
              "BOGs: 0\r\n"
              "Brownlow Medals: 0\r\n"
              "Coleman Medals: 0\r\n"
              "Rising Star Awards: 0\r\n"
              "Under 21 Awards: 0\r\n"
              "Best And Fairest: 0\r\n"
              "All Australian Team: 0\r\n"
              "Matches for Australia: 0\r\n"
              "Seasons as Captain: 0\r\n"
              "\r\n");
}

// No career is saved before these writes, unlike in the next test, and the second write counts as
// a new season: the history gains a section headed "SEASON: 2 " instead of having its first one
// replaced.
TEST(HistoryFiles, TheSeasonFileGrowsAndTheCareerFileHoldsOnlyTheLatest) {
    History game;
    game.write();
    game.set("frmMain.lblAge", "15");
    game.set("frmAFLAwards.lblBrownlow", "2");
    game.write();
    EXPECT_EQ(game.file("Sam Lee Season History.txt"), kFirstSeason + secondSeason(kFirstSeason));
    const std::string career = game.file("Sam Lee Career History.txt");
    // 24 characters reach through the blank line after the count: 2 for the opening line break, 18
    // for "Seasons Played: 2 " and 4 for two more breaks.
    EXPECT_EQ(career.substr(0, 24), "\r\nSeasons Played: 2 \r\n\r\n");
    EXPECT_NE(career.find("Brownlow Medals: 2\r\n"), std::string::npos);
    // The first write put this age in the file, so its absence shows that the file was replaced
    // and not added to.
    EXPECT_EQ(career.find("Age: 14"), std::string::npos);
}

TEST(HistoryFiles, ACloseRunAgainTakesBackOnlyItsOwnSectionAndAnotherCareersFollows) {
    // A failure after the history step leaves the career file of the week before: the grand final is
    // played again, with other figures, and the season must stand once.
    History game;
    // Gives the close a career file to work with, which is where the note of its attempt is kept.
    // The second write below then replaces the first one's section.
    game.saveCareer("alpha");
    game.write();
    game.set("frmMain.lblDisposals", "399");
    game.write();
    std::string replayed = kFirstSeason;
    // The first match is the season's total, since "Most Disposals" and "Average Disposals" come
    // later and carry other figures.
    replayed.replace(replayed.find("Disposals: 412"), 14, "Disposals: 399");
    EXPECT_EQ(game.file("Sam Lee Season History.txt"), replayed);
    // Another career of the same player, the same season and identity: its section follows.
    game.saveCareer("beta");
    game.write();
    // Both sections are the same text, so contents alone cannot tell whose is whose. Had beta's
    // close taken alpha's section for its own, only one would stand here.
    EXPECT_EQ(game.file("Sam Lee Season History.txt"), replayed + replayed);
    // Once its career file has moved on, the first career's next season follows too.
    game.saveCareer("alpha");
    // This save drops the note of alpha's last attempt. With the note gone, the write that follows
    // adds a season and leaves the section already there.
    game.set("frmMain.lblAge", "15");
    game.write();
    EXPECT_EQ(game.file("Sam Lee Season History.txt"), replayed + replayed + secondSeason(replayed));
    // The save after the close leaves the career's file without a note.
    game.saveCareer("alpha");
    EXPECT_EQ(files::careerFileNote(), "");
}

TEST(HistoryFiles, AReplayTakesBackOneWholeSectionItsAttemptsLeftWhereverItNowStands) {
    // The three season 2 texts differ in one digit of their goals and have the same length, so a
    // section can be told from another only by its contents, never by its size.
    const std::string before = "\r\n==========\r\n\r\n\r\nSEASON: 1 \r\n\r\n-INFO-\r\nName: A\r\n\r\n";
    const std::string attempt = "\r\n==========\r\n\r\n\r\nSEASON: 2 \r\n\r\n-INFO-\r\nName: A\r\nGoals: 9\r\n\r\n";
    const std::string section = "\r\n==========\r\n\r\n\r\nSEASON: 2 \r\n\r\n-INFO-\r\nName: A\r\nGoals: 2\r\n\r\n";
    const std::string other = "\r\n==========\r\n\r\n\r\nSEASON: 2 \r\n\r\n-INFO-\r\nName: A\r\nGoals: 5\r\n\r\n";
    // The note made when a text is appended to a history without an earlier note. It carries
    // season 2 whatever the text says, so the odd notes built below match the replay's season and
    // have to be judged by the range they name.
    const auto noteOf = [](const std::string& held, const std::string& appended) {
        return season::seasonHistoryWrite(held, std::nullopt, false, 2, appended).note;
    };
    const season::SeasonNote noted = noteOf(before, attempt);
    // A second attempt that took the first one's section back and then stopped.
    const season::SeasonNote renoted =
        season::seasonHistoryWrite(before + attempt, noted, false, 2, other).note;
    // Only the season differs: range and fingerprint still fit the attempt, yet a replay of season
    // 2 must leave that section alone.
    season::SeasonNote otherSeason = noted;
    otherSeason.season = 3;
    // Notes whose author chose the bytes: the separator that opens every section, a season's opening
    // lines, the whole history, and a whole season section (of season 1) that is the only one it may take.
    const season::SeasonNote separator = noteOf(before, "\r\n==========\r\n");
    // The first 30 characters end just after the "SEASON: 1 " line, so this range starts where a
    // section does but stops inside it.
    const season::SeasonNote opening = noteOf("", before.substr(0, 30));
    const season::SeasonNote whole = noteOf("", before + attempt);
    const season::SeasonNote firstSeason = noteOf("", before);
    struct Case {
        const char* what;
        std::string held;
        std::optional<season::SeasonNote> note;
        // True while the temporary named by the note still stands, which means that attempt was
        // never renamed into place. A section equal to the attempt's is then someone else's and
        // stays; what the note's cut names may still be taken out.
        bool temporaryIsItsOwn;
        std::string after;
    };
    // Every case replays season 2 with the same new section, which always ends up last. A noted
    // section is found by its contents even when its offset has shifted, forwards or backwards.
    // Where two identical sections stand, the result shows that exactly one went, not which.
    const Case cases[] = {
        {"no note", before + attempt, std::nullopt, false, before + attempt + section},
        {"its section in place", before + attempt, noted, false, before + section},
        {"its section and another career's after it", before + attempt + other, noted, false, before + other + section},
        {"its temporary gone with nothing written", before, noted, false, before + section},
        {"another career's section in its place", before + other, noted, false, before + other + section},
        {"an identical section in its place while its temporary stood", before + attempt, noted, true,
         before + attempt + section},
        {"a note of another season", before + attempt, otherSeason, false, before + attempt + section},
        {"a second attempt's temporary stood: the first one's section goes", before + attempt, renoted, true,
         before + section},
        {"a second attempt's section in place", before + other, renoted, false, before + section},
        {"a second attempt's temporary gone unrenamed: the first one's section goes", before + attempt, renoted, false,
         before + section},
        {"moved on by bytes before it", "x" + before + attempt, noted, false, "x" + before + section},
        {"moved back by a section taken out before it", attempt + other, noted, false, other + section},
        {"an identical career's section after it stays", before + attempt + attempt, noted, false,
         before + attempt + section},
        {"an identical career's section before it stays", before + attempt + attempt, noteOf(before + attempt, attempt),
         false, before + attempt + section},
        {"a note naming the separator", before + attempt, separator, false, before + attempt + section},
        {"a note naming a season's opening lines", before + attempt, opening, false, before + attempt + section},
        {"a note naming the whole history", before + attempt, whole, false, before + attempt + section},
        {"a note naming a whole section", before + attempt, firstSeason, false, attempt + section},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(season::seasonHistoryWrite(c.held, c.note, c.temporaryIsItsOwn, 2, section).history,
                  c.after)
            << c.what;
    }
    EXPECT_EQ(noted.section.offset, before.size());
    EXPECT_EQ(noted.cut, std::nullopt);
    // The second attempt took out the first one's section, so its note keeps that range as its
    // cut. If its own write never lands, the next replay can still find and remove the older
    // section.
    EXPECT_EQ(renoted.cut, noted.section);
    // The note knows the whole history its temporary holds, and nothing else.
    EXPECT_TRUE(season::isNotedHistory(noted, before + attempt));
    // The same size as the noted history, so only the fingerprint turns it down; the next line has
    // one byte too many.
    EXPECT_FALSE(season::isNotedHistory(noted, before + other));
    EXPECT_FALSE(season::isNotedHistory(noted, before + attempt + "x"));
    // A note whose offset and length add up to the contents' size only by wrapping round is none.
    season::SeasonNote wrapped = noted;
    // For contents of 100 bytes the offset is 101, and 101 plus the largest 64-bit value wraps
    // round to 100. A check of the bare sum would accept a range that starts past the end.
    wrapped.section.offset = (before + attempt).size() + 1;
    wrapped.section.length = std::numeric_limits<std::uint64_t>::max();
    EXPECT_FALSE(season::isNotedHistory(wrapped, before + attempt));
    // A note reads back as it was written, with its cut or without.
    for (season::SeasonNote note : {noted, renoted}) {
        note.temporary = "Sam Lee Season History.txt.4242-0.tmp";
        EXPECT_EQ(season::readSeasonNote(season::seasonNoteText(note)), note);
    }
}

TEST(HistoryFiles, ANoteStandsInTheCareerFileByteForByteAndNothingElseReadsAsOne) {
    // Notes already in career files must read back as they were written: the text is pinned line by line.
    const std::string withoutCut =
        "\"season history attempt\"\r\n"
        "2\r\n"
        "40\r\n"
        "52\r\n"
        "\"9f3a\"\r\n"
        "\"Sam Lee Season History.txt.4242-0.tmp\"\r\n"
        "\"ffffffffffffffff\"\r\n";
    // A cut adds three lines, its offset, length and fingerprint, so a note has seven lines or
    // ten.
    const std::string withCut = withoutCut +
                                "0\r\n"
                                "40\r\n"
                                "\"0\"\r\n";
    // The fields in the order of the lines after the tag. Numbers are written in decimal,
    // fingerprints as quoted lower-case hexadecimal without leading zeros. The temporary's
    // fingerprint has all 64 bits set, so a reader limited to signed values would fail on it.
    season::SeasonNote note{.season = 2,
                            .section = {.offset = 40, .length = 52, .fingerprint = 0x9f3a},
                            .temporary = "Sam Lee Season History.txt.4242-0.tmp",
                            .temporaryFingerprint = 0xffffffffffffffff,
                            .cut = std::nullopt};
    EXPECT_EQ(season::seasonNoteText(note), withoutCut);
    EXPECT_EQ(season::readSeasonNote(withoutCut), note);
    // Offset and fingerprint are both 0 here, and the note must still read back with a cut: zeros
    // do not mean that there is none.
    note.cut = season::HistoryRange{.offset = 0, .length = 40, .fingerprint = 0};
    EXPECT_EQ(season::seasonNoteText(note), withCut);
    EXPECT_EQ(season::readSeasonNote(withCut), note);
    struct Case {
        const char* what;
        std::string text;
    };
    // Most rows spoil one thing in a valid note. Dropping the cut's last line leaves nine lines
    // and adding one makes eleven, so neither a partial cut nor trailing text is accepted.
    const Case notNotes[] = {
        {"nothing", ""},
        {"another tag", "\"season history attemp\"" + withoutCut.substr(withoutCut.find("\r\n"))},
        {"an offset that is no number",
         "\"season history attempt\"\r\n2\r\nten\r\n4\r\n\"9f\"\r\n\"t\"\r\n\"9f\"\r\n"},
        {"a fingerprint that is not quoted", withoutCut.substr(0, withoutCut.rfind("\"ff")) + "ff\r\n"},
        {"a cut without its fingerprint", withCut.substr(0, withCut.rfind("\"0\""))},
        {"a line after the cut", withCut + "0\r\n"},
        // Earlier forms: without the temporary's fingerprint; the length before, then fingerprints.
        {"a note without the temporary's fingerprint",
         "\"season history attempt\"\r\n2\r\n10\r\n4\r\n\"9f\"\r\n\"t\"\r\n"},
        {"a note of the first form", "\"season history\"\r\n2\r\n40\r\n\"9f\"\r\n"},
    };
    for (const Case& c : notNotes) {
        EXPECT_EQ(season::readSeasonNote(c.text), std::nullopt) << c.what;
    }
}

TEST(HistoryFiles, AwardLinesFollowTheVotesInTheirOwnOrder) {
    History game;
    // Set in another order than the file prints them, so the order expected below can come only
    // from the file's own layout.
    for (const char* flag : {"lblColeman", "lblBrownlow", "lblVictoria", "lblU21"}) {
        game.set(std::string("frmMatch.") + flag, "Y");
    }
    game.write();
    const std::string section = game.file("Sam Lee Season History.txt");
    // Compared to the end of the file, so an award line too many fails as well as a missing one.
    EXPECT_EQ(section.substr(section.find("Brownlow Votes: 5\r\n")),
              "Brownlow Votes: 5\r\n"
              "Brownlow Medal Winner!\r\n"
              "Coleman Medal\r\n"
              "Most Promising Under-21 Player\r\n"
              "State Representative\r\n"
              "\r\n");
}

TEST(HistoryFiles, AClubCaptainNeedsARatingAbove180AndAnAgeAbove23) {
    struct Case {
        const char* overall;
        const char* age;
        bool captain;
    };
    // Both limits are exclusive. 181 at 24 passes both; each other row sits exactly on one limit,
    // 180 or 23, while meeting the other, so each condition is shown to be needed.
    for (const Case& c : {Case{"181", "24", true}, Case{"180", "24", false}, Case{"181", "23", false}}) {
        // Answers for the screens: the section's text is built from whatever this returns for each
        // field, so no game is needed. The "N" for every other field keeps the award flags off.
        const season::FieldText text = [&c](const season::HistoryField& field) -> std::string {
            if (field == season::kOverallField) {
                return c.overall;
            }
            if (field == season::kAgeField) {
                return c.age;
            }
            return "N";
        };
        const std::string section = season::historyText(season::kSeasonHistory, text);
        // The captain's line is looked for as the last one before the closing blank line.
        EXPECT_EQ(section.ends_with("Club Captain\r\n\r\n"), c.captain) << c.overall << " at " << c.age;
    }
}

}  // namespace
