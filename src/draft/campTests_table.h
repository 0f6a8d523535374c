// The draft camp's six tests: result texts, comment bands and the texts of the welcome and the assessment.
#pragma once

#include "draft/constants.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace draft {

inline constexpr double kNoBound = std::numeric_limits<double>::infinity();

// One range of a test's result and the two pieces the recruiters' comment wraps around the result.
// Each test writes its own bounds: some bands include both ends and leave gaps between them, others adjoin.
struct CommentBand {
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
    std::string_view before;
    std::string_view after;
};

struct CampTest {
    std::string_view activity;
    std::string_view unit;
    // The result texts in reading order: six rows of the first half, six of the second, five rolls a row.
    std::array<std::string_view, kTableCells> results;
    std::array<CommentBand, kCommentBands> comments;
};

// The base ranks out of 70, cell for cell the same in every test's table.
inline constexpr auto kBaseRanks = std::to_array<int>({
    70, 70, 69, 68, 67,
    66, 65, 64, 63, 62,
    61, 59, 58, 57, 56,
    55, 53, 52, 51, 50,
    48, 46, 45, 44, 43,
    42, 40, 39, 38, 37,
    36, 34, 33, 32, 31,
    30, 28, 27, 26, 25,
    24, 22, 21, 20, 19,
    18, 16, 15, 14, 13,
    12, 10, 9, 8, 7,
    6, 4, 3, 2, 1,
});
static_assert(kBaseRanks.size() == kTableCells);

// Pieces that several tests share word for word.
inline constexpr std::string_view kAroundMiddle = " will put him around the middle ranks for this event. He can do better in the upcoming tests I'm sure.";
inline constexpr std::string_view kNearLeaders = " doesn't put him too far off the leaders for this event. He should keep performing at this level in the upcoming tests.";

inline constexpr std::array<CommentBand, kCommentBands> kJumpComments(double b1, double b2, double b3, double b4, double b5,
                                                                       std::string_view recordBefore,
                                                                       std::string_view recordAfter) {
    return {{
        {-kNoBound, false, b1, true, " barely even got off the ground. His jump of ",
         " is very far off what's expected of a fit and healthy person, let alone an AFL player. He'll need to do much better in the upcoming tests."},
        {b1, false, b2, true, " obviously doesn't have a great leap on him. His height of ",
         " is a long way off the top jumpers. He'll need to do better in the upcoming tests."},
        {b2, false, b3, true, " didn't do a bad jump. His height of ", kAroundMiddle},
        {b3, false, b4, true, " did a pretty good jump. His height of ", kNearLeaders},
        {b4, false, b5, true, " really flew for this one. His jump of ",
         " will put him right up at the top. He should be extremely happy if he can keep that level up in the upcoming tests."},
        {b5, false, kNoBound, false, recordBefore, recordAfter},
    }};
}

// The tests in camp order: stage 1 is the first row, and each fills its own row of the results board.
inline constexpr std::array<CampTest, kCampTestCount> kCampTests = {{
    {"20m Sprint", "Seconds", {
        "4",      "3.98",   "3.96",   "3.94",   "3.92",  // 7.1 or below, overall 100 or below
        "3.9",    "3.88",   "3.86",   "3.84",   "3.82",  // 7.1 or below, overall 101 to 125
        "3.8",    "3.78",   "3.76",   "3.74",   "3.72",  // 7.1 or below, overall 126 to 150
        "3.7",    "3.68",   "3.66",   "3.64",   "3.62",  // 7.1 or below, overall 151 to 175
        "3.6",    "3.58",   "3.56",   "3.54",   "3.52",  // 7.1 or below, overall 176 to 199
        "3.5",    "3.48",   "3.46",   "3.44",   "3.42",  // 7.1 or below, overall 200
        "3.4",    "3.38",   "3.36",   "3.34",   "3.32",  // 7.2 or above, overall 100 or below
        "3.3",    "3.28",   "3.26",   "3.24",   "3.22",  // 7.2 or above, overall 101 to 125
        "3.2",    "3.18",   "3.16",   "3.14",   "3.12",  // 7.2 or above, overall 126 to 150
        "3.1",    "3.08",   "3.06",   "3.04",   "3.02",  // 7.2 or above, overall 151 to 175
        "3",      "2.98",   "2.96",   "2.94",   "2.92",  // 7.2 or above, overall 176 to 199
        "2.9",    "2.88",   "2.86",   "2.84",   "2.76",  // 7.2 or above, overall 200
     },
     {{
        {3.75, true, kNoBound, false, " put in a really poor effort there. His time of ",
         " is around about a second slower than the top times. He'll need to do much better in the upcoming tests."},
        {3.5, true, 3.74, true, " didn't have the greatest of runs. His time of ",
         " is a long way off the top times. He'll need to do better in the upcoming tests."},
        {3.25, true, 3.49, true, " did a rather average run. His time of ", kAroundMiddle},
        {3.0, true, 3.24, true, " did a pretty good run. His time of ", kNearLeaders},
        {2.8, true, 2.99, true, " had an absolutely fantastic run. His time of ",
         " puts him right up in the top few sprinters. He should be extremely happy if he can keep that level up in the upcoming tests."},
        {-kNoBound, false, 2.79, true, " managed to break the old event record with his time of ",
         "! Congratulations to him! We're all looking forward to seeing how he performs in the upcoming tests."},
     }}},
    {"Standing Jump", "Centimetres", {
        "45.5",   "46",     "46.5",   "47",     "47.5",  // 7.1 or below, overall 100 or below
        "48",     "48.5",   "49",     "49.5",   "50",  // 7.1 or below, overall 101 to 125
        "50.5",   "51",     "51.5",   "52",     "52.5",  // 7.1 or below, overall 126 to 150
        "53",     "53.5",   "54",     "54.5",   "55",  // 7.1 or below, overall 151 to 175
        "55.5",   "56",     "56.5",   "57",     "57.5",  // 7.1 or below, overall 176 to 199
        "58",     "58.5",   "59",     "59.5",   "60",  // 7.1 or below, overall 200
        "60.5",   "61",     "61.5",   "62",     "62.5",  // 7.2 or above, overall 100 or below
        "63",     "63.5",   "64",     "64.5",   "65",  // 7.2 or above, overall 101 to 125
        "65.5",   "66",     "66.5",   "67",     "67.5",  // 7.2 or above, overall 126 to 150
        "68",     "68.5",   "69",     "69.5",   "70",  // 7.2 or above, overall 151 to 175
        "70.5",   "71",     "71.5",   "72",     "72.5",  // 7.2 or above, overall 176 to 199
        "73",     "73.5",   "74",     "74.5",   "75",  // 7.2 or above, overall 200
     },
     kJumpComments(50, 55, 60, 65, 70, " managed to break the old verticle jump record, getting ",
                   "! Well done to him! We're all looking forward to seeing how he performs in the upcoming tests.")},
    {"Running Jump", "Centimetres", {
        "60.5",   "61",     "61.5",   "62",     "62.5",  // 7.1 or below, overall 100 or below
        "63",     "63.5",   "64",     "64.5",   "65",  // 7.1 or below, overall 101 to 125
        "65.5",   "66",     "66.5",   "67",     "67.5",  // 7.1 or below, overall 126 to 150
        "68",     "68.5",   "69",     "69.5",   "70",  // 7.1 or below, overall 151 to 175
        "70.5",   "71",     "71.5",   "72",     "72.5",  // 7.1 or below, overall 176 to 199
        "73",     "73.5",   "74",     "74.5",   "75",  // 7.1 or below, overall 200
        "75.5",   "76",     "76.5",   "77",     "77.5",  // 7.2 or above, overall 100 or below
        "78",     "78.5",   "79",     "79.5",   "80",  // 7.2 or above, overall 101 to 125
        "80.5",   "81",     "81.5",   "82",     "82.5",  // 7.2 or above, overall 126 to 150
        "83",     "83.5",   "84",     "84.5",   "85",  // 7.2 or above, overall 151 to 175
        "85.5",   "86",     "86.5",   "87",     "87.5",  // 7.2 or above, overall 176 to 199
        "88",     "88.5",   "89",     "89.5",   "90",  // 7.2 or above, overall 200
     },
     kJumpComments(64, 70, 76, 82, 88, " was able to break the old running jump record, getting ",
                   "! Good on him! We're all looking forward to seeing how he performs in the upcoming tests.")},
    {"Agility Run", "Seconds", {
        "10.7",   "10.65",  "10.6",   "10.55",  "10.5",  // 7.1 or below, overall 100 or below
        "10.45",  "10.4",   "10.35",  "10.3",   "10.25",  // 7.1 or below, overall 101 to 125
        "10.2",   "10.15",  "10.1",   "10.05",  "10",  // 7.1 or below, overall 126 to 150
        "9.95",   "9.9",    "9.85",   "9.8",    "9.75",  // 7.1 or below, overall 151 to 175
        "9.7",    "9.65",   "9.6",    "9.55",   "9.5",  // 7.1 or below, overall 176 to 199
        "9.45",   "9.4",    "9.35",   "9.3",    "9.25",  // 7.1 or below, overall 200
        "9.2",    "9.15",   "9.1",    "9.05",   "9",  // 7.2 or above, overall 100 or below
        "8.95",   "8.9",    "8.85",   "8.8",    "8.75",  // 7.2 or above, overall 101 to 125
        "8.7",    "8.65",   "8.6",    "8.55",   "8.5",  // 7.2 or above, overall 126 to 150
        "8.45",   "8.4",    "8.35",   "8.3",    "8.25",  // 7.2 or above, overall 151 to 175
        "8.2",    "8.15",   "8.1",    "8.05",   "8",  // 7.2 or above, overall 176 to 199
        "7.95",   "7.9",    "7.85",   "7.8",    "7.75",  // 7.2 or above, overall 200
     },
     {{
        {10.3, false, kNoBound, false, " put in a really poor effort there. His time of ",
         " is around about a second slower than the top times. He'll need to do much better in the upcoming tests."},
        {9.5, false, 10.3, true, " didn't have the greatest of runs. His time of ",
         " is a long way off the top times. He'll need to do better in the upcoming tests."},
        {8.9, false, 9.5, true, " did a rather average run. His time of ", kAroundMiddle},
        {8.3, false, 8.9, true, " did a pretty good run. His time of ", kNearLeaders},
        {7.8, false, 8.3, true, " had an absolutely fantastic run. His time of ",
         " puts him right up in the top few. He should be extremely happy if he can keep that level up in the upcoming tests."},
        {-kNoBound, false, 7.8, true, " managed to break the old event record with his time of ",
         "! Congratulations to him! We're all looking forward to seeing how he performs in the upcoming tests."},
     }}},
    {"Shuttle Run", "(Level)", {
        "10.1",   "10.2",   "10.3",   "10.4",   "10.5",  // 7.1 or below, overall 100 or below
        "10.6",   "10.7",   "10.8",   "10.9",   "11",  // 7.1 or below, overall 101 to 125
        "11.1",   "11.2",   "11.3",   "11.4",   "11.5",  // 7.1 or below, overall 126 to 150
        "11.6",   "11.7",   "11.8",   "11.9",   "12",  // 7.1 or below, overall 151 to 175
        "12.1",   "12.2",   "12.3",   "12.4",   "12.5",  // 7.1 or below, overall 176 to 199
        "12.6",   "12.7",   "12.8",   "12.9",   "13",  // 7.1 or below, overall 200
        "13.1",   "13.2",   "13.3",   "13.4",   "13.5",  // 7.2 or above, overall 100 or below
        "13.6",   "13.7",   "13.8",   "13.9",   "14",  // 7.2 or above, overall 101 to 125
        "14.1",   "14.2",   "14.3",   "14.4",   "14.5",  // 7.2 or above, overall 126 to 150
        "14.6",   "14.7",   "14.8",   "14.9",   "15",  // 7.2 or above, overall 151 to 175
        "15.1",   "15.2",   "15.3",   "15.4",   "15.5",  // 7.2 or above, overall 176 to 199
        "15.6",   "15.7",   "15.8",   "15.9",   "16",  // 7.2 or above, overall 200
     },
     {{
        {-kNoBound, false, 11, true, " showed a total lack of endurance or speed there. He managed to get to level ",
         ", which isn't what's expected of a fit and healthy athlete, let alone an AFL player. He'll need to do much better in the upcoming test."},
        {11, false, 12, true, " obviously doesn't have great endurance or speed. He got to level ",
         ", which is a long way off the top runners. He'll need to do better in the final test."},
        {12, false, 13, true, " didn't do a beep test. His level, ",
         ", will put him around the middle ranks for this event. He can do better in the final test I'm sure."},
        {13, false, 14, true, " did a pretty good shuttle run. He got to level ",
         ", which doesn't put him too far off the leaders for this event. He should keep performing at this level in the final test."},
        {14, false, 15.5, true, " did really well in the beep test. He got to ",
         ", and was one of the last remaining at the end. He should be extremely happy if he can keep that level up in the final test."},
        {15.5, false, kNoBound, false, " showed fantastic determination, getting to level ",
         ". Thats a level the top AFL midfielders would be happy with! Good on him! We're all looking forward to seeing how he performs in the final test."},
     }}},
    // Times are minutes, a point and two digits of seconds, so 11.4 stands for 11 minutes 40 seconds.
    {"3km Time-Trial", "(Min.Sec)", {
        "12.29",  "12.27",  "12.25",  "12.23",  "12.21",  // 7.1 or below, overall 100 or below
        "12.19",  "12.17",  "12.15",  "12.13",  "12.11",  // 7.1 or below, overall 101 to 125
        "12.09",  "12.07",  "12.05",  "12.03",  "12.01",  // 7.1 or below, overall 126 to 150
        "11.59",  "11.57",  "11.55",  "11.53",  "11.51",  // 7.1 or below, overall 151 to 175
        "11.49",  "11.47",  "11.45",  "11.43",  "11.41",  // 7.1 or below, overall 176 to 199
        "11.39",  "11.37",  "11.35",  "11.33",  "11.31",  // 7.1 or below, overall 200
        "11.29",  "11.27",  "11.25",  "11.23",  "11.21",  // 7.2 or above, overall 100 or below
        "11.19",  "11.17",  "11.15",  "11.13",  "11.11",  // 7.2 or above, overall 101 to 125
        "11.09",  "11.07",  "11.05",  "11.03",  "11.01",  // 7.2 or above, overall 126 to 150
        "10.59",  "10.57",  "10.55",  "10.53",  "10.51",  // 7.2 or above, overall 151 to 175
        "10.49",  "10.47",  "10.45",  "10.43",  "10.41",  // 7.2 or above, overall 176 to 199
        "10.39",  "10.37",  "10.35",  "10.33",  "10.31",  // 7.2 or above, overall 200
     },
     {{
        {12.0, true, kNoBound, false, " showed absolutely no determination there. His time of ",
         " is around about 2 minutes outside the top times. He should be disappointed to finish the camp on that note."},
        {11.4, true, 12.0, false, " didn't have the greatest of runs. His time of ",
         " is a long way off the top times. He should've finished off the camp better than that."},
        {11.2, true, 11.4, false, " did a rather average run. His time of ",
         " will put him around the middle ranks for this event. It's not a bad way to finish off the camp."},
        {11.0, true, 11.2, false, " did a pretty good run. His time of ",
         " doesn't put him too far off the leaders for this event. It's a good way to finish off the camp."},
        {10.4, true, 11.0, false, " had an absolutely fantastic run. His time of ",
         " puts him right up in the top few runners. He should be extremely happy with that conclusion to the camp."},
        {-kNoBound, false, 10.4, false, " managed to break the old event record with his time of ",
         ", showing amazing grit, determination and endurance! Congratulations to him! He couldn't have asked for a better way to finish off the camp."},
     }}},
}};

// A short initialiser would leave empty texts behind silently: every cell and piece must be written.
constexpr bool allWritten() {
    return std::ranges::all_of(kCampTests, [](const CampTest& test) {
        return std::ranges::none_of(test.results, &std::string_view::empty) &&
               std::ranges::none_of(test.comments, [](const CommentBand& band) { return band.before.empty() || band.after.empty(); });
    });
}
static_assert(allWritten());

// The welcome of the introduction, by a draw of 1 to 3.
inline constexpr auto kWelcomes = std::to_array<std::string_view>({
    "Welcome to the AFL Draft Camp. Over the next three days you will be taking part in 6 different tests, as well as having your exact height, weight, and a few other physical attributes measured. All the club recruiters and coaches will be watching closely, so make sure you do your best. Good luck!",
    "Welcome to the AFL Draft Camp. Over the next few days your will be partaking in a number of physical activities designed to find information about your endurance, speed, leap, and other such attributes. You will also be watched closely by all 16 AFL clubs, in the form of their coaches and recruiters, so be sure to always give 110%. Have fun!",
    "Welcome to the AFL Draft Camp. In the coming days you will all be participating in various physicial and mental activities that will help the coaches and recruiters here find out more about you as a person, and also as an athlete. A good 20% of the choice of recruiters comes down to this draft camp, so make sure that you all give your best all the time. Good luck.",
});
static_assert(kWelcomes.size() == kWelcomeTexts);

// The final assessment by camp rank: a rank above `above` (and at most the band before's) takes the text.
// A bound belongs to the better band, so 60 reads the second text; only a rank of exactly 1 reads the last.
struct Assessment {
    double above;
    std::string_view text;
};
inline constexpr auto kAssessments = std::to_array<Assessment>({
    {60, " had a very disappointing draft camp. He just didn't seem to get into any of the drills or exercises, and the results show what can only be a lack of heart. He will struggle to get picked up this year."},
    {50, " had a disappointing draft camp. He just didn't perform at his potential in the tests and activities, and the results certainly show it. He might get picked up this year."},
    {40, " had a below par draft camp you might say. He just didn't seem right and during the activities looked like he belonged a level below the top performers. He should get picked up this year regardless."},
    {30, " had an average draft camp. He certainly wasn't one of the best over the few days, however he was a long way from being one of the worst, and is a very strong chance to get drafted this year."},
    {20, " had a good draft camp. He really looked like he was putting in a lot of effort for all of the activities, and that's obviously very impressive. Still, he wasn't quite at the very top level of performers during the camp, but will no doubt get picked up this year anyway."},
    {10, " had a very good draft camp. His athleticism and skills shone through and and determination was also certainly very impressive. He'll go quite early in the draft."},
    {1, " had a great draft camp. His skills and athleticism were a sight to behold, and he consistently placed in the top 10 to 20 for each activity. Look for him to go top ten in the draft."},
});
// The standout: a camp rank of exactly 1.
inline constexpr std::string_view kStandout = " was without a doubt the standout of the draft camp. His skills, balance and athleticism, mixed with his grit and determination, will mean that he's a real favourite for the prestigious number one draft pick honour this year.";

}  // namespace draft
