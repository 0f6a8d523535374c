// The match's stories, each text a run of fields and literals joined with nothing between them.
#include "match/stories.h"

#include "forms/assert.h"
#include "match/stories_table.h"

#include <algorithm>

namespace match {

namespace {

// Club, a blank, position, a comma and a blank, name: the opening of every story.
std::string opening(const StoryPlayer& player) {
    // The fields go in unchecked, so an empty position still leaves its blank and comma: "Club ,
    // Name".
    return player.team + " " + player.position + ", " + player.name;
}

// The pieces are views, so a temporary such as opening(p) has to outlive the call; it does,
// lasting until the end of the calling expression. An empty piece adds nothing, which is how a
// caller leaves out an optional sentence.
std::string cat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) {
        text += piece;
    }
    return text;
}

}  // namespace

// The headline's view is turned into a std::string first, since C++20 has no + for a string and a
// string_view.
Story bestOnGroundStory(const StoryPlayer& p) {
    return {.message = std::string(kBestOnGroundMessage),
            .headline = p.name + std::string(kBestOnGroundHeadline),
            .text = cat({opening(p), kBestOnGroundLead, p.name, kBestOnGroundHad, p.disposals, kBestOnGroundDisposals,
                         p.goals, kBestOnGroundGoals, p.league, kBestOnGroundClose})};
}

Story normSmithStory(const StoryPlayer& p) {
    return {.message = std::string(kNormSmithMessage),
            .headline = p.name + std::string(kNormSmithHeadline),
            .text = cat({opening(p), kNormSmithLead, p.league, kNormSmithClose})};
}

Story seasonGoalsStory(const StoryPlayer& p, int mark) {
    // The mark is matched exactly, not as a threshold: 150 finds the second row, while 120 finds
    // none and fails the assert.
    const auto story = std::ranges::find(kSeasonGoalsStories, mark, &SeasonGoalsStory::mark);
    VELTRICK_ASSERT(story != kSeasonGoalsStories.end());
    return {.message = std::string(story->message),
            .headline = p.name + std::string(story->headline),
            .text = cat({opening(p), story->lead, p.name, kKicked, p.goals, kKickedInTheMatch, p.league, kLadderClose,
                         story->proud ? kProudClose : std::string_view()})};
}

// Only exact multiples count: 50 and 600 match, while 0, 51 and 650 run through the loop and give
// none.
std::optional<int> gameMilestone(double matches) {
    for (int milestone = kGameMilestoneStep; milestone <= kLastGameMilestone; milestone += kGameMilestoneStep) {
        if (matches == milestone) {
            return milestone;
        }
    }
    return std::nullopt;
}

Story gameMilestoneStory(const StoryPlayer& p, int milestone, std::string_view words) {
    // The first band whose limit is not below the milestone wins: 200 passes over 50 and 150 and
    // takes the 250 row.
    const auto band = std::ranges::find_if(kGameMilestoneBands, [milestone](const GameMilestoneBand& row) { return milestone <= row.upTo; });
    VELTRICK_ASSERT(band != kGameMilestoneBands.end());
    const std::string n = std::to_string(milestone);
    const std::string message = cat({band->messageLead, n, band->messageAfterCount, words, kMilestoneMessageClose});
    return {.message = message,
            .headline = cat({p.name, kPlaysHeadline, n, kPlaysHeadlineClose}),
            .text = cat({opening(p), kPlayedHisLead, n, kGameInThe, p.league, kYesterday, p.name, kBestOnGroundHad,
                         p.disposals, kBestOnGroundDisposals, p.goals, kToCelebrate, band->opening, p.name,
                         band->close})};
}

// `headlineEnd` has to bring its own leading blank, as it follows the name directly.
Story thousandGoalsStory(const StoryPlayer& p, std::string_view words, std::string_view headlineEnd) {
    return {.message = cat({kThousandGoalsMessage, words, kMilestoneMessageClose}),
            .headline = cat({p.name, headlineEnd}),
            .text = cat({opening(p), kThousandGoalsLead, p.name, kKicked, p.goals, kThousandGoalsKicked, p.league,
                         kLadderClose, kProudClose})};
}

}  // namespace match
