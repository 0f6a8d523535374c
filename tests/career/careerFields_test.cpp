// The career's fields read for what they mean: its files named from its held name, the history files
// from the player's, and the league known only by its exact text.
#include "career/careerFields.h"

#include "career/frmMain.h"
#include "career/frmSetup.h"
#include "forms/errors.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

// The career's name is kept where the setup took it; the career's files are named from it, and a field
// holding what no check would let through names no file: it raises the forms layer's field error.
TEST(CareerFields, TheCareersFilesAreNamedFromItsHeldNameAndABadOneNamesNone) {
    testgame::Game game;
    EXPECT_FALSE(career::careerNamed());
    EXPECT_THROW((void)career::careerFilePath(app::GameFile::Results), forms::FieldError);
    career::frmSetup().txtCareer.setText("Bob");
    EXPECT_TRUE(career::careerNamed());
    EXPECT_EQ(career::careerFilePath(app::GameFile::Results), std::filesystem::current_path() / "BobResults.qzr");
    for (const char* unsafe : {"../Bob", "a/b", " Bob"}) {
        career::frmSetup().txtCareer.setText(unsafe);
        EXPECT_THROW((void)career::careerFilePath(app::GameFile::Career), forms::FieldError) << unsafe;
    }
    career::frmMain().lblName.setCaption("Jack Smith");
    EXPECT_EQ(career::historyName().text(), "Jack Smith");
    career::frmMain().lblName.setCaption("Jack/Smith");
    EXPECT_THROW((void)career::historyName(), forms::FieldError);
}

TEST(CareerFields, TheLeagueIsKnownOnlyByItsExactText) {
    testgame::Game game;
    EXPECT_EQ(career::league(), app::League::LocalReserves);
    career::frmMain().lblLeague.setCaption("State");
    EXPECT_EQ(career::league(), app::League::State);
    career::frmMain().lblLeague.setCaption("state");
    EXPECT_EQ(career::league(), std::nullopt);
}
