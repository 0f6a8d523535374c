// The few calls that run upward, from an area to one above it, as one table of named routines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Each member is filled in by the screens table (screens/screens.cpp), the one place that knows every area,
// so an area calls a routine above it without including it. What a caller does with a member left empty
// is in docs/architecture.md (Calls that run upward).
struct Upcalls {
    // The round screen's Finish: the week close and everything it reaches (season, sponsorship,
    // ladder, results, the career file, the draft).
    void (*weekClose)() = nullptr;
    // The match screen's Finish, last of its stages: the player's match's score into its row of the
    // round screen's record.
    void (*copyPlayersMatchResult)() = nullptr;
    // The start screen's Load Career: asks for a career file and loads it.
    void (*loadCareer)() = nullptr;
    // The career screen's Sponsorship command (its button and key O).
    void (*openSponsorship)() = nullptr;
    // After a career load: a season whose contract ran out is taken on from where its review stood
    // (the retired stay retired, the draft camp opens again, or the league's offers are drawn again).
    void (*resumeContractReview)() = nullptr;
    // After a career load's values are back, before anything is shown: whether the career has a way
    // on (PLAY, or what gives it back); a file that leaves none is refused as damaged.
    bool (*loadedCareerGoesOn)() = nullptr;
    // PLAY's start of a new season: the season's fixture, written again from its slots when the close
    // that formed the season was stopped after the career file and before the fixture (contracts).
    // `beforeInPlace` runs once the new fixture is on disk beside the old one and before it takes its
    // place: a fault there leaves the fixture as it was.
    void (*startSeasonFixture)(void (*beforeInPlace)()) = nullptr;
    // PLAY of a season under way, before it changes anything: the refusal of a fixture file that cannot
    // carry the season to the round PLAY opens, ending with the consequence given (round), or none.
    std::optional<std::string> (*careerFixtureRefusal)(std::string_view consequence) = nullptr;
    // A career's screens destroyed (destroyCareerScreens): the career file on record forgotten (files).
    void (*forgetCareerFile)() = nullptr;
    // After a career load: a sponsorship window still open when the career was saved gets its cue back.
    void (*resumeSponsorshipWindow)() = nullptr;
    // The name of the temporary that a note after a career file's values names (season), empty for none:
    // a career's load looks at it before the season's end that reads it.
    std::string (*notedTemporary)(std::string_view note) = nullptr;
};

// The one table of the program.
Upcalls& upcalls();

}  // namespace app
