// The commentary's sentences: the text before and after the player's name, by band and draw.
#pragma once

#include <array>
#include <string_view>

namespace match {

struct Sentence {
    std::string_view beforeName;
    std::string_view afterName;
};

// Six bands of three sentences, the draw's order within each band. The texts are the game's own,
// misspellings included.
using SentenceTable = std::array<Sentence, 18>;

// After quarters 1 to 3: the quarter just played.
inline constexpr SentenceTable kQuarterSentences{{
    // band 1, draw 1
    {"",
     " 's coach won't be happy with that quarter's effort. He'll need to get his hands on the ball more if he wants to come away feeling good about this match."},
    // band 1, draw 2
    {"",
     " played a disastrous quarter of football there, the coach wont be pleased at all."},
    // band 1, draw 3
    {"Poor footballing performance that quarter by ",
     ". He'll be hoping to improve, otherwise he may find himself on the bench."},
    // band 2, draw 1
    {"",
     " 's coach will find that quarter's performance inadequate I think. He'll need to put in a bit of extra effort, right now he's just not getting himself into the game."},
    // band 2, draw 2
    {"",
     " really didn't get enough of the ball that quarter, he was well beaten by his opponent. His coach may want to think about moving him around."},
    // band 2, draw 3
    {"A quiet quarter there from ",
     ", he'll need to put in a much bigger effort if he's to keep his place in this team."},
    // band 3, draw 1
    {"Nothing more than a solid effort that quarter from ",
     ". He's done some good things, though should be looking to improve."},
    // band 3, draw 2
    {"",
     " played an adequate quarter of football there, the coach will be expecting more though."},
    // band 3, draw 3
    {"Good quarter there by ",
     ", but he needs to take the extra step and really stamp his authority on the game."},
    // band 4, draw 1
    {"",
     " did very well that quarter, he'll have made his coach very happy. Only negative thing you could take away from his performance is perhaps his lack of intensity, but then he's still managed to pick up some good stats."},
    // band 4, draw 2
    {"",
     " played an excellent quarter of football there, the coach will be pleased."},
    // band 4, draw 3
    {"Outstanding quarter there by ",
     ", he needs to keep that level up and really stamp his authority on the game."},
    // band 5, draw 1
    {"A fantastic quarter of football from ",
     " there! His opponent had no hope of holding him back, and if he continues this performance he'll be looking at a Best on Ground."},
    // band 5, draw 2
    {"",
     " played a classy quarter of football there, the coach will be stoked with his performance!"},
    // band 5, draw 3
    {"Brilliant quarter there by ",
     ", he's really dominated the game so far and will be causing the oppostion coach problems."},
    // band 6, draw 1
    {"",
     " has just completed perhaps one of the best quarter of football I have ever witnessed! He could do no wrong and its no wonder his direct opponent was taken off half way through. Mark him down for Best on Ground now!"},
    // band 6, draw 2
    {"",
     " played a magical quarter of football there! You wont see much better than that, what a star!"},
    // band 6, draw 3
    {"That truly was a SPECIAL quarter of hoofle from ",
     "! If he keeps that level of play for the rest of the match, he could very well win the match off his own boot!"},
}};
static_assert(kQuarterSentences.size() == 18);

// After the fourth quarter: the whole match.
inline constexpr SentenceTable kMatchSentences{{
    // band 1, draw 1
    {"",
     " had a terrible day today, and if he's not careful he'll be looking at getting dropped in the near future. He'll need to increase his work rate and go in for the hard ball more if he's to improve."},
    // band 1, draw 2
    {"",
     " played a disastrous match of football today, the coach wont be pleased at all."},
    // band 1, draw 3
    {"Poor footballing performance today by ",
     ". He'll be hoping to improve, otherwise he may find himself dropped."},
    // band 2, draw 1
    {"",
     " 's coach will be giving him an earful after this match I think it's fair to say. He never really got into the match. Still, he showed some good signs, and the coach will be happy with that at least."},
    // band 2, draw 2
    {"",
     " really didn't get enough of the ball today, he was well beaten by his opponent. His coach may want to think about moving him around next week."},
    // band 2, draw 3
    {"A quiet match today from ",
     ", he'll need to put in a much bigger effort if he's to keep his place in this team."},
    // band 3, draw 1
    {"That was a good match by ",
     ". He worked hard and showed a lot of good signs out there, and with a higher work rate he may have been able to really put a stamp on the game."},
    // band 3, draw 2
    {"",
     " played an adequate match of football this afternoon, the coach will be expecting more though."},
    // band 3, draw 3
    {"Good game today for ",
     ", but he needs to take the extra step and really stamp his authority on the game next time."},
    // band 4, draw 1
    {"",
     " did very well today, he'll have made his coach very happy. Only negative thing you could take away from his performance is perhaps his lack of intensity, but then he still managed to pick up some good stats."},
    // band 4, draw 2
    {"",
     " played an excellent match of football, the coach will be pleased."},
    // band 4, draw 3
    {"Outstanding match by ",
     ", he needs to keep that level up and continue his good form into the coming matches."},
    // band 5, draw 1
    {"That was a fantastic match from ",
     "! His opponents had no hope of holding him back, and he's certainly a contender for Best on Ground."},
    // band 5, draw 2
    {"",
     " played a classy match of football today, the coach will be stoked with his performance!"},
    // band 5, draw 3
    {"Brilliant game for ",
     ", he really dominated the game and caused the opposition coach a lot of problems with match-ups."},
    // band 6, draw 1
    {"",
     "! What a match! He could do no wrong and its no wonder he had so many different opponents. Mark him down for Best on Ground now!"},
    // band 6, draw 2
    {"",
     " played a magical game of hoofle! You wont see much better than that, what a star!"},
    // band 6, draw 3
    {"That truly was a SPECTACULAR match of hoofle from ",
     "! If he keeps that level of play for the rest of the season, he could very well end up with an award or two!"},
}};
static_assert(kMatchSentences.size() == 18);

}  // namespace match
