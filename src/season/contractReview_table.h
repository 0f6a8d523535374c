// The contract review's messages, league-move stories and branches, as the review tests them.
#pragma once

#include <array>
#include <string_view>

namespace season {

inline constexpr std::string_view kNegotiateMessage = "Your contract is over. Please negotiate a new one";
inline constexpr std::string_view kDraftCampMessage =
    "Congratulations! AFL scouts have been monitoring your progress, and more than five of them have decided that "
    "they would like to see you at the AFL Draft Camp. If you continue to impress, you stand a very good chance of "
    "getting drafted. Good luck!";
inline constexpr std::string_view kStateOffersMessage =
    "Congratulations! Scouts from clubs in the State League have been monitoring your progress, and with your "
    "current contract now over, you are now receiving offers from them Please negotiate a new contract";
inline constexpr std::string_view kLocalFirstsOffersMessage =
    "Congratulations! Scouts from Local Firsts clubs have been monitoring your progress, and with your current "
    "contract now over, you are now receiving offers from them. Please negotiate a new contract";
inline constexpr std::string_view kRetirementMessage =
    "After a long career, you finally decide that your body is not up to the standard of football required to play "
    "at the Local Reserves level. You retire and finish a long career spanning over 300 games.";
inline constexpr std::string_view kDroppedFromLocalFirstsMessage =
    "Your contract is over, and unfortunately neither your team or any other in the Local Firsts League is willing "
    "to re-sign you. You have been dropped back to the Reserves Grade. Please negotiate a new contract";
inline constexpr std::string_view kDroppedFromStateMessage =
    "Your contract is over, and unfortunately neither your team or any other in the State League is willing to "
    "re-sign you. You have been dropped back to the Local Firsts League. Please negotiate a new contract";
inline constexpr std::string_view kDroppedFromAFLMessage =
    "Your contract is over, and unfortunately neither your team or any other in the AFL is willing to re-sign you. "
    "You have been dropped back to the State League. Please negotiate a new contract";

// A league move in the paper: the headline is the name and the suffix; the text is
// club, opening, position, ", ", name, middle, name, closing, with nothing else between them.
struct LeagueMoveStory {
    std::string_view headlineSuffix;
    std::string_view opening;
    std::string_view middle;
    std::string_view closing;
    // Empty: the page keeps the masthead of the story before.
    std::string_view masthead;
};

inline constexpr LeagueMoveStory kToAFLStory{
    " To AFL Level",
    " has today announced that its star ",
    " will be participating in the upcoming AFL Draft Camp. Fantastic performances in the State League is the main "
    "reason for",
    "'s selection, and no doubt he will rise to the ocassion and be drafted, turning into the star AFL player he has "
    "been expected to be.",
    "Herald Sun"};
inline constexpr LeagueMoveStory kToStateStory{
    " To State Level",
    " has today announced that its star ",
    " will next season be playing in the State League. Fantastic performances in the Local League is the main "
    "reason for",
    "'s 'promotion', and with AFL recruiters watching the State League very closely, if he continues his brilliant "
    "performances he may be a chance at getting drafted before long.",
    "The Age"};
inline constexpr LeagueMoveStory kToTheBsStory{
    " To The B's",
    " has today announced that it will be sending popular ",
    ", back to the reserves grade. Poor performance throughout the season is believed to be the main reason for the "
    "dropping, and with no other Local Firsts teams expected to pick up the player, the Reserves League will become "
    "his new home. ",
    " will need to work hard if he is ever to play at the top level again.",
    ""};
inline constexpr LeagueMoveStory kBackToTheBushStory{
    " Back To The Bush",
    " has today announced that it will not be renewing the contract of popular ",
    ". Poor performance throughout the season is believed to be the main reason for the dropping, and with no other "
    "State teams expected to pick up the player, the Local League will become his new home. ",
    " will need to work hard if he is ever to play at the top level again.",
    "Local Times"};
inline constexpr LeagueMoveStory kBackToStateStory{
    " Back To State Level",
    " has today announced that it will not be renewing the contract of popular ",
    ". Poor performance throughout the season is believed to be the main reason for the dropping, and with no other "
    "AFL teams expected to pick up the player, the State League will become his new home. ",
    " will need to work hard if he is ever to play at the top level again.",
    "The Age"};

// What the review does after its message. A move to another league puts the setup skills back.
enum class ReviewAction { StayInLeague, Draft, Promotion, Demotion, Retirement };

enum class AgeTest { Any, BelowRetirement, FromRetirement };

// One branch: a league (empty for any), its age test, the message, the story (or none), the offers
// title (empty: not set) and the action. The story comes before the action, except where it names
// a move the action must make first.
struct ReviewBranch {
    std::string_view league;
    AgeTest age;
    std::string_view message;
    const LeagueMoveStory* story;
    std::string_view offersTitle;
    ReviewAction action;
    bool storyAfterAction;
};

// A good season, by the league the player played it in.
inline constexpr auto kGoodSeasonBranches = std::to_array<ReviewBranch>({
    {"AFL",            AgeTest::Any, kNegotiateMessage,         nullptr,      "",                         ReviewAction::StayInLeague, false},
    {"State",          AgeTest::Any, kDraftCampMessage,         &kToAFLStory, "AFL CLUB OFFERS",          ReviewAction::Draft,        false},
    {"Local Firsts",   AgeTest::Any, kStateOffersMessage,       &kToStateStory, "STATE CLUB OFFERS",      ReviewAction::Promotion,    false},
    {"Local Reserves", AgeTest::Any, kLocalFirstsOffersMessage, nullptr,      "LOCAL FIRSTS CLUB OFFERS", ReviewAction::Promotion,    false},
});

// A middle season keeps the player in his league, whichever it is.
inline constexpr ReviewBranch kMiddleSeasonBranch{
    "", AgeTest::Any, kNegotiateMessage, nullptr, "", ReviewAction::StayInLeague, false};

// A poor season, tested in this order.
inline constexpr auto kPoorSeasonBranches = std::to_array<ReviewBranch>({
    {"Local Reserves", AgeTest::BelowRetirement, kNegotiateMessage,              nullptr,               "",                           ReviewAction::StayInLeague, false},
    {"Local Reserves", AgeTest::FromRetirement,  kRetirementMessage,             nullptr,               "",                           ReviewAction::Retirement,   false},
    {"Local Firsts",   AgeTest::Any,             kDroppedFromLocalFirstsMessage, &kToTheBsStory,        "LOCAL RESERVES CLUB OFFERS", ReviewAction::Demotion,     false},
    {"State",          AgeTest::Any,             kDroppedFromStateMessage,       &kBackToTheBushStory,  "LOCAL FIRSTS CLUB OFFERS",   ReviewAction::Demotion,     false},
    // The story of a player dropped from the AFL is written once he is back in the State league.
    {"AFL",            AgeTest::Any,             kDroppedFromAFLMessage,         &kBackToStateStory,    "STATE CLUB OFFERS",          ReviewAction::Demotion,     true},
});

}  // namespace season
