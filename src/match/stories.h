// The stories a match can bring: their message, headline and text, put together from the player's fields.
#pragma once

#include "career/story.h"

#include <optional>
#include <string>
#include <string_view>

namespace match {

// The fields a story quotes, as their captions stand.
struct StoryPlayer {
    std::string name;
    std::string team;
    std::string position;
    std::string league;
    std::string disposals;  // this match's
    std::string goals;      // this match's
};

using career::Story;

Story bestOnGroundStory(const StoryPlayer& player);
Story normSmithStory(const StoryPlayer& player);
// The season's goals reaching `mark`, 100 or 150.
Story seasonGoalsStory(const StoryPlayer& player, int mark);
// The league's career matches standing at a milestone (50, 100, ... 600), or none.
std::optional<int> gameMilestone(double matches);
// `words` name the league in the message box ("State League").
Story gameMilestoneStory(const StoryPlayer& player, int milestone, std::string_view words);
Story thousandGoalsStory(const StoryPlayer& player, std::string_view words, std::string_view headlineEnd);

}  // namespace match
