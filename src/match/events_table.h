// The weekly life events: the family table, the lottery, and the good, bad and choice catalogues as data.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace match {

// What one effect changes. Skills and ConditionBars stand for all five skills (Kicking, Handballing,
// Marking, Tackling, Running) and all three condition bars (Fitness, Health, Stamina), in that order.
enum class Target {
    // Goes to BankChange, which sets no floor: a charge larger than the balance leaves it
    // negative.
    Bank,
    // This and the next four are the single skills. Each is tied in applyOne to its own label on
    // the profile, so a new skill needs an enumerator here, a case there and a place in the list
    // that Skills loops over.
    Kicking,
    Handballing,
    Marking,
    Tackling,
    Running,
    // A group, not a figure of its own: applyOne spreads it over the five skills with the full
    // amount for each. skills(2) adds 2 to each skill, 10 points in total, rather than sharing 2
    // between them.
    Skills,
    // From here on the targets are progress bars and go through BarChange, which handles the
    // caption as text and the drawn value together. The exception is ConditionBars, which only
    // spreads its amount over three of them.
    Fitness,
    Health,
    Stamina,
    // conditionBars(-10) has the same effect as fitness(-10), health(-10), stamina(-10), but takes
    // one of a row's four effect slots instead of three.
    ConditionBars,
    // Boots, Jumper, Shorts and Other belong to neither group, so a conditionBars or skills effect
    // leaves them alone and a row has to name each one that it changes.
    Boots,
    Jumper,
    Shorts,
    // Takes the gear that has no bar of its own: the mouth guard of good case 22 and the sock of
    // bad case 22 both change this bar.
    Other,
};

// A plain pair stored in the tables. Building one changes nothing; the change happens when
// applyOne reads it.
struct Effect {
    Target target;
    // A signed difference, not a new level: positive adds, negative takes away. It counts dollars
    // for Bank and points for the skills and bars.
    int amount;
};

// These helpers fix the target and leave the sign to the row, so bank(300) pays and bank(-300)
// charges. They are constexpr because the catalogues that call them are compile-time constants.
constexpr Effect bank(int n) { return {Target::Bank, n}; }
constexpr Effect kicking(int n) { return {Target::Kicking, n}; }
constexpr Effect handballing(int n) { return {Target::Handballing, n}; }
constexpr Effect marking(int n) { return {Target::Marking, n}; }
constexpr Effect tackling(int n) { return {Target::Tackling, n}; }
constexpr Effect running(int n) { return {Target::Running, n}; }
// One entry in a row, five changes on the profile: skills(-3) in choice case 6 lowers each of the
// five skills by 3.
constexpr Effect skills(int n) { return {Target::Skills, n}; }
constexpr Effect fitness(int n) { return {Target::Fitness, n}; }
constexpr Effect health(int n) { return {Target::Health, n}; }
constexpr Effect stamina(int n) { return {Target::Stamina, n}; }
// Also a single entry. The first outcome of choice case 9, {conditionBars(-10), bank(50)}, fills
// two slots and makes four changes: three bars down by 10, then the bank up by 50.
constexpr Effect conditionBars(int n) { return {Target::ConditionBars, n}; }
constexpr Effect boots(int n) { return {Target::Boots, n}; }
constexpr Effect jumper(int n) { return {Target::Jumper, n}; }
constexpr Effect shorts(int n) { return {Target::Shorts, n}; }
constexpr Effect other(int n) { return {Target::Other, n}; }

// A short list built in a table row; a row with more than N entries refuses to compile.
template <class T, std::size_t N>
class Few {
public:
    // An empty {} in a row picks this constructor. The list then has no entries, loops over
    // items() run zero times, and the case changes nothing.
    constexpr Few() = default;
    // Not explicit, so a row can write {bank(300)} where Effects is expected. The entries are
    // copied into the object because the array behind an initializer_list is gone once the row is
    // built.
    constexpr Few(std::initializer_list<T> entries) {
        for (const T& entry : entries) {
            // Tested before the write, so the index stays below N. With N = 4, four entries fill
            // slots 0 to 3, and a fifth arrives with m_count already 4 and is refused.
            if (m_count == N) {
                // A throw cannot be part of a constant expression, so reaching it while a
                // constexpr table is built stops the compilation. A list built at run time would
                // really throw this text.
                throw "too many entries for this table column";
            }
            m_items[m_count++] = entry;
        }
    }
    // Shows only the filled part and hides the unused slots. The span borrows this object's
    // storage, so it is valid only while the list itself lives and must not be kept from a
    // temporary.
    constexpr std::span<const T> items() const { return {m_items.data(), m_count}; }

private:
    // The braces zero the slots that a row leaves unused. A zeroed Effect would read as
    // Target::Bank with amount 0, a real-looking entry, so code must go through items() and not
    // through the whole array.
    std::array<T, N> m_items{};
    // Both the number of entries and the index of the next free slot; it never passes N.
    std::size_t m_count = 0;
};

// A case's effects in the order they apply.
using Effects = Few<Effect, 4>;

// The tests a case's condition may ask, all of which must hold. Every comparison is strict.
namespace when {
// One bit for each test, so that a row can ask for several at once. A new test needs the next free
// bit, 1U << 7, and its own block in conditionHolds; without the block the bit is ignored and the
// condition counts as met.
enum Needs : unsigned {
    // No bit set, so no test is asked. Joined with another value it changes nothing: Always |
    // Goals is just Goals.
    Always = 0,
    // InAFL and BelowAFL are exact opposites: for a given profile one of them holds and the other
    // fails. A row that names neither runs in whatever league the player is in.
    InAFL = 1U << 0,
    BelowAFL = 1U << 1,
    // Reads the injury and suspension figures of the profile, not the match. Rows about something
    // the player did on the field add it, as the mark and goal of the week do.
    FitToPlay = 1U << 2,   // both out-counters below 0
    // MatchFigures starts at 0, so when its figures are not filled in, both this test and Goals
    // fail.
    Disposals = 1U << 3,   // the match's disposals above 0
    Goals = 1U << 4,       // the match's goals above 0
    // This and AgeAbove18 compare with the same kEventAgeLimit, and both are strict. A player
    // whose age equals the limit fails both, so neither kind of row runs for him.
    AgeBelow18 = 1U << 5,
    AgeAbove18 = 1U << 6,
};
// The built-in | on these values gives an unsigned number, which does not convert back to Needs by
// itself, so a row could not store it. Here BelowAFL | FitToPlay is 2 | 4 = 6, and asks finds both
// bits in it. The operator sits beside the enum so that argument-dependent lookup finds it from
// the tables outside this namespace.
constexpr Needs operator|(Needs a, Needs b) {
    return static_cast<Needs>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
}  // namespace when
using when::Needs;

// A good or bad case: its condition, message and effects. A case whose condition fails shows its
// `otherwise` message (and effects) when it has one, else does nothing at all.
struct EventCase {
    // Comes first because the rows are filled by position: condition, message, effects, then the
    // optional other branch. Reordering the fields means reordering the rows.
    Needs needs;
    // A view, not a copy, so the text must outlive the table; string literals do. Unlike the
    // message of an Outcome, it is shown without a test for being empty, so a row should always
    // give one.
    std::string_view message;
    // The amounts named in the message are plain words that no code reads. Changing bank(500) to
    // another sum means changing the "$500" in the text by hand as well.
    Effects effects;
    // Whether this text is empty decides if the case has another branch at all. The branch runs
    // when any part of the condition fails, so it cannot tell which test was the cause. Good case
    // 25 uses it.
    std::string_view otherwise{};
    // Reached only together with a non-empty `otherwise`; effects given here without a message
    // would never be applied.
    Effects otherwiseEffects{};
};

// One outcome of a choice answered Yes: it runs when the outcome draw r lies in from..to.
struct Outcome {
    // Both ends are part of the range, so 1..1 is a single draw. The width sets the odds: with
    // four sides, 2..4 covers three of the four draws.
    int from;
    // Must not pass the case's sides. The ranges of one case must also meet without gap or
    // overlap, which outcomesCoverTheirDraws checks below.
    int to;
    std::string_view message;  // empty: the change happens silently
    // May be {} for an outcome that only shows its message, such as the clinic that turns into a
    // holiday.
    Effects effects;
};

// A choice has at most three outcomes.
using Outcomes = Few<Outcome, 3>;

// A choice case: the question, the outcome draw's sides (0: no draw, the one outcome always runs),
// the outcomes of Yes, and what No shows and changes (an empty message: No does nothing).
struct ChoiceCase {
    // Only wording: the cost it names is not checked against the bank before the question is
    // asked, and is charged only by the effects of the outcome.
    std::string_view question;
    // The number of equally wide steps that the ranges in `yes` divide up. Changing it means
    // changing those ranges too: going from 3 to 4 leaves a draw of 4 without an outcome, and the
    // check at the end of this header then fails.
    int sides;
    Outcomes yes;
    // Cases 1 to 8 leave it out, so answering No there closes the question and no second box
    // follows.
    std::string_view no{};
    // Applied on No whether or not there is a text in `no`. This differs from EventCase, where the
    // other branch depends on its message.
    Effects noEffects{};
};

// The order of the names carries no odds; those come from how many rows of kFamilies each one
// fills. Nothing has no catalogue here, while each of the other three has its own table below.
enum class Family { Good, Bad, Choice, Nothing };

// The family draw of 1..12, one row per value: good 4 in 12, bad 2, choice 1, nothing 5.
inline constexpr auto kFamilies = std::to_array<Family>({
    Family::Good,     // 1
    Family::Good,     // 2
    Family::Bad,      // 3
    Family::Good,     // 4
    Family::Choice,   // 5
    Family::Bad,      // 6
    Family::Nothing,  // 7
    Family::Good,     // 8
    Family::Nothing,  // 9
    Family::Nothing,  // 10
    Family::Nothing,  // 11
    Family::Nothing,  // 12
});

// The lottery: two draws of 1..1000, a win when both are 500.
inline constexpr int kLotterySides = 1000;
// Must lie within 1..kLotterySides, or no draw could ever match it. With even draws the chance of
// a win is 1/1000 times 1/1000, one in a million.
inline constexpr int kLotteryNumber = 500;
// The same sum is written out in kLotteryMessage, so the two have to change together.
inline constexpr int kLotteryPrize = 1000000;
inline constexpr std::string_view kLotteryMessage =
    "CONGRATULATIONS! You have won $1,000,000 from Powerball! Enjoy your new luxury life";

// Used by good cases 1 and 31. Case 1 also needs a player fit to play, case 31 only one below the
// AFL, so an injured player below the AFL can still get this event through case 31.
inline constexpr std::string_view kUmpiring = "You made $300 umpiring a junior football match";
// The forty good events, case 1 first.
inline constexpr auto kGoodEvents = std::to_array<EventCase>({
    {when::BelowAFL | when::FitToPlay, kUmpiring, {bank(300)}},
    {when::Disposals | when::FitToPlay, "You took mark of the week and won $500", {bank(500)}},
    {when::Goals | when::FitToPlay, "You kicked the goal of the week and won $500", {bank(500)}},
    {when::InAFL, "You made an appearance on the Football Show and were payed $1000", {bank(1000)}},
    {when::InAFL, "You did some match commentary this week and were payed $1000", {bank(1000)}},
    {when::Always, "You have been given a $250 bonus by your club for the hard work you have been putting in at training", {bank(250)}},
    {when::InAFL, "You have been payed $1500 for doing a TV ad", {bank(1500)}},
    {when::InAFL, "You have made $2500 from sales of your auto-biography", {bank(2500)}},
    {when::Always, "You found $100 on the ground on the way to the last match", {bank(100)}},
    {when::Always, "You have been payed $500 for appearing on a special football DVD", {bank(500)}},
    {when::Always, "You made an appearance on 'Almost Football Legends' on the Football Show and won $1000", {bank(1000)}},
    {when::Always, "You have really been putting in the hard yards at training lately, and it pays off. You gain in kicking skill", {kicking(1)}},
    {when::Always, "You have really been putting in the hard yards at training lately, and it pays off. You gain in handballing skill", {handballing(1)}},
    {when::Always, "You have really been putting in the hard yards at training lately, and it pays off. You gain in tackling skill", {tackling(1)}},
    {when::Always, "You have really been putting in the hard yards at training lately, and it pays off. You gain in marking skill", {marking(1)}},
    {when::Always, "You have really been putting in the hard yards at training lately, and it pays off. You gain in running skill", {running(1)}},
    {when::Always, "The club doctor offers some helpful advice on staying fit and healthy. You follow his advice and immediately begin feeling better for it",
     {fitness(1), health(1), stamina(1)}},
    {when::Always, "You find a book called 'Getting Fit' by the Kenya marathon team. After reading it, you alter your lifestyle and see noticeable improvements",
     {fitness(2), health(2), stamina(2)}},
    {when::Always, "Your boots supplier has discovered technology which will improve the sturdiness of your boots", {boots(5)}},
    {when::Always, "Your jumper supplier has discovered technology which will improve the sturdiness of your jumper", {jumper(5)}},
    {when::Always, "Your shorts supplier has discovered technology which will improve the sturdiness of your shorts", {shorts(5)}},
    {when::Always, "A new, extra protective and longer lasting mouth guard is released. You purchase one and quickly notice the difference", {other(5)}},
    {when::Always, "You win $1000 for correctly tipping the Hawks to beat the Lions at the GABBA at 1000 to 1 odds.", {bank(1000)}},
    {when::BelowAFL, "A photographer offers you $500 to pose naked for him. You decline, but beat him up and take his money anyway", {bank(500)}},
    // The one case with two outcomes: in the AFL the player gives the change back.
    {when::BelowAFL,
     "While at the milk bar buying some low fat milk, you are accidentally given $300 extra change. You quietly slip it into your pocket and walk out",
     {bank(300)},
     "While at the milk bar buying some low fat milk, you are accidentally given $300 extra change. You don't need the money and give it back to the owner",
     {}},
    {when::Always, "You are chased by a mob of angry Magpie supporters and gain some running skill", {running(1)}},
    {when::Always, "You go to a disco bar and dance the night away, increasing your stamina", {stamina(3)}},
    {when::Always, "You help kick a drunk out of a bar. Kicking skill increases", {kicking(2)}},
    {when::BelowAFL,
     "You witness a man mugging an old lady on the street. You chase him down and tackle him, before making off with the contents off the bag. Tackling, running skills increase",
     {running(3), tackling(3), bank(300)}},
    {when::Always, "An old lady offers you $300 to flex for her. You agree", {bank(300)}},
    {when::BelowAFL, kUmpiring, {bank(300)}},
    {when::BelowAFL, "You receive $500 for doing newspaper delivery this week", {bank(500)}},
    {when::BelowAFL, "You get $500 for working part time in your uncle's fish and chip shop", {bank(500)}},
    {when::AgeBelow18, "You appear on a teenage game show and win $1000", {bank(1000)}},
    {when::BelowAFL, "You win $2000 from a radio competition", {bank(2000)}},
    {when::Always, "You win $1000 from a raffle", {bank(1000)}},
    {when::BelowAFL, "You find a $500 Coles voucher on your way back from the last match", {bank(500)}},
    {when::Always, "You find a wallet and turn it into the police. The man who owns it is so thankful and rich that he gives you $500", {bank(500)}},
    {when::Always, "You find a purse and turn it into the police. The woman who owns it is so thankful and rich that she gives you $500", {bank(500)}},
    {when::BelowAFL, "You decide to sell a rare hoofle card that you have had since you were a child on eBay. It fetches $200", {bank(200)}},
});
// to_array takes the size from the rows, so adding or dropping one compiles by itself and would
// leave the draw out of step; this stops it. With even draws, one particular case is picked with a
// chance of 4/12 times 1/40, one in 120, before its condition is tested.
static_assert(kGoodEvents.size() == 40, "the good catalogue is drawn 1..40");

// The thirty-five bad events, case 1 first.
inline constexpr auto kBadEvents = std::to_array<EventCase>({
    {when::Always, "You had to pay $300 in transportation costs", {bank(-300)}},
    {when::FitToPlay, "You were fined $1000 for bad behaviour towards the crowd in the last match", {bank(-1000)}},
    {when::Always, "You had to pay $500 to your club due to their financial difficulties", {bank(-500)}},
    {when::Always, "You were robbed of $250 on the way to the last match", {bank(-250)}},
    {when::InAFL | when::FitToPlay, "You had to pay $300 for pre-game massage fees", {bank(-300)}},
    {when::Always, "You had to pay $500 in club membership fees", {bank(-500)}},
    {when::Always, "You had to pay $1000 in tax costs", {bank(-1000)}},
    {when::InAFL, "You had to pay $1000 for inter-state accomodation", {bank(-1000)}},
    {when::Always, "You lost $500 on the pokies", {bank(-500)}},
    {when::FitToPlay, "You have been fined $1500 for engaging in a melee in your last match", {bank(-1500)}},
    {when::FitToPlay, "You have been fined $500 for giving the finger to a person in the crowd", {bank(-500)}},
    {when::Always, "You have been watching too many Hawthorn games lately. You lose kicking skill", {kicking(-1)}},
    {when::Always, "You have been watching too many Adelaide game lately. You lose handballing skill", {handballing(-1)}},
    {when::Always, "You have been watching too many Fremantle games lately. You lose tackling skill", {tackling(-1)}},
    {when::Always, "You have been watching too many Richmond games lately. You lose marking skill", {marking(-1)}},
    {when::Always, "You watching too many Collingwood games lately. You lose running skill", {running(-1)}},
    {when::Always, "A local shaman offers some weird advice on staying fit and healthy. You follow his advice and immediately begin feeling worse off for it",
     {fitness(-1), health(-1), stamina(-1)}},
    {when::Always, "You find a book called 'Getting Fit' by Tobin Marr. After reading it, you alter your lifestyle and see noticeable differences...",
     {fitness(-2), health(-2), stamina(-2)}},
    {when::Always, "Your boots supplier has had to cut back on costs, reducing the sturdiness of your boots", {boots(-5)}},
    {when::Always, "Your jumper supplier has had to cut back on costs, reducing the sturdiness of your jumper", {jumper(-5)}},
    {when::Always, "Your shorts supplier has had to cut back on costs, reducing the sturdiness of your shorts", {shorts(-5)}},
    {when::Always, "You get a hole in one of your socks", {other(-5)}},
    {when::Always, "You lose $1000 for incorrectly tipping Port Adelaide to beat Richmond at AAMI Stadium at even odds.", {bank(-1000)}},
    {when::Always, "You offer a photographer $500 to pose naked for him. He declines, but beats you up and takes your money anyway", {bank(-500)}},
    {when::Always,
     "While at the milk bar buying some low fat milk, you are short changed $300. You complain to the old lady behind the counter, so she slaps you, resulting in a bloody nose for you",
     {bank(-300), health(-2)}},
    {when::Always,
     "You are chased by a mob of angry Richmond supporters. Just when you think you've gotten away, you are drenched in litres of well aimed spit from the angry mob",
     {running(-1)}},
    {when::Always, "You spend the weekend playing a football video game. Its absolutely awesome, but results in you losing some stamina", {stamina(-3)}},
    {when::Always,
     "While walking along a path, you notice a small rock ahead of you. You decide to kick it along with you, but miss the very first kick. Kicking skill decreases",
     {kicking(-2)}},
    {when::BelowAFL,
     "You try to mug an old lady on the street. You attempt to tackle her, but she dodges away and hits you with her bag. You attempt to make a getaway but she chases you down and steals your wallet. Tackling, running skills decrease",
     {running(-3), tackling(-3), bank(-300)}},
    {when::Always, "You go a little overboard in your shopping this week, and end up spending $300 more than usual", {bank(-300)}},
    {when::Always, "You decide to buy your mate a big present for his birthday. He's happy, but it costs you a fair bit", {bank(-500)}},
    {when::Always,
     "You come across a thread about yourself on an online football fan forum, where the posters argue over how you could improve your game. You secretly follow their advice, and the effects are instantly noticeable... for the worse",
     {stamina(-2), kicking(-1), running(-1), tackling(-1)}},
    {when::Always,
     "You stumble onto an online football forum whose posts are so bad that you spend the week reading them instead of training properly, and lose some of your skills",
     {stamina(-2), kicking(-1), running(-1), tackling(-1)}},
    {when::AgeAbove18, "You have to pay $1000 in car repairs", {bank(-1000)}},
    {when::BelowAFL,
     "You get lost at the Telstra Dome and wonder around for 2 hours looking for your car. You eventually find it, but are exhausted from the search",
     {stamina(-2), health(-2)}},
});
// The same guard for the bad cases. A change in the number of rows has to go with a change in the
// range of the draw. One particular case comes up with a chance of 2/12 times 1/35, one in 210, if
// the draws are even.
static_assert(kBadEvents.size() == 35, "the bad catalogue is drawn 1..35");

// Texts that several choice cases share.
inline constexpr std::string_view kClinicBill =
    "What the club didn't tell you is that they wouldnt be paying for the trip. You are hit with the $1000 bill when you get there, and are too annoyed to benefit from the clinic";
// Third outcome of both clinics, cases 7 and 8. It goes with an empty effect list, so the player
// sees the text and nothing on the profile moves.
inline constexpr std::string_view kClinicHoliday =
    "You have a fantastic time, meeting new people, eating great food, doing fun stuff... Unfortunately the aim wasnt to have fun, and the clinic has no effect on you whatsoever";
// Stands for two of the three outcomes of its bet, r = 1 and r = 3. They cannot merge into one
// row, because a range has to be unbroken and the loss sits at r = 2 between them.
inline constexpr std::string_view kBrisbaneWin = "Easy choice. Brisbane come out easy victors and you get your $2000";
inline constexpr std::string_view kAdelaideWin = "Easy choice. Adelaide come out easy victors and you get your $2000";
inline constexpr std::string_view kKangaroosWin = "Easy choice. Kangaroos come out easy victors and you get your $2000";
// The No text of cases 21 and 22, the extra training and the extra recovery. Neither has No
// effects, so declining costs nothing.
inline constexpr std::string_view kCoachUnderstanding = "Your coach is disappointed but understanding";
// The weaker result of the five casino cases, 25 and 27 to 30. It comes at r = 1 of four and adds
// 1 to the skill, where r = 2 to 4 adds 3, which makes (1 + 3 + 3 + 3) / 4 = 2.5 points on average
// with even draws.
inline constexpr std::string_view kCasinoClash =
    "Your mates are disappointed when you cancel the night, and you cant concentrate during the training as a result, making the befeicial effects minimal";
// The No text of the same five cases. The $3000 it names is taken by the bank(-3000) beside it in
// each row, so a change of the sum touches this text and five rows.
inline constexpr std::string_view kCasinoNight = "Your coach is disappointed but understanding. You go out and lose $3000";

// A bet of $1000 at 2 to 1: the outcomes r = 1, 2 and 3 of three.
constexpr Outcomes bet(std::string_view first, int firstChange, std::string_view second, int secondChange,
                       std::string_view third, int thirdChange) {
    // Fills the three places of Outcomes exactly, one for each draw, so a row that calls this must
    // have 3 sides. The caller passes text and change in pairs; which draws win is decided only by
    // the order of those pairs.
    return {{1, 1, first, {bank(firstChange)}}, {2, 2, second, {bank(secondChange)}}, {3, 3, third, {bank(thirdChange)}}};
}
// The whole gain: the stake is not taken off first, so a win moves the balance by +2000. With wins
// at two draws of three, the average is (2000 - 1000 + 2000) / 3 = +1000 for each bet accepted.
inline constexpr int kBetWin = 2000;
// A loss takes just the stake. Case 20 wins on one draw and loses on two, which comes to 2000 -
// 1000 - 1000 = 0 on average, while case 19 passes this for all three outcomes.
inline constexpr int kBetLoss = -1000;

// The thirty choice events, case 1 first.
inline constexpr auto kChoiceEvents = std::to_array<ChoiceCase>({
    {"You have been contacted by a charity organisation asking you if you wish to donate $1000 to their cause. Will you do it ?", 0,
     {{1, 1, "", {bank(-1000)}}}},
    {"Do you want to meet with a interested club to talk about future contract offers? It will cost $500 to arrange the meeting ?", 0,
     {{1, 1, "", {bank(-500)}}}},
    {"Do you want to hire someone to spread false information about your performances to clubs to get potentially better offers? It will cost you $500 ?", 0,
     {{1, 1, "", {bank(-500)}}}},
    {"Do you want to go out to the casino with your friends to do some gambling ?", 0,
     {{1, 1, "You lost $1000 on the night", {bank(-1000)}}}},
    {"Your friends invite you to a night on the town. Do you want to do it ?", 0,
     {{1, 1, "You got heavily drunk and woke up $500 lighter", {bank(-500)}}}},
    {"You witness a man mugging an old lady. Do you try and help her ?", 3,
     {{1, 1, "It turns out the man was your coach. You managed to catch him, but he bans you from attending training for the whole week, which hinders your performance", {skills(-3)}},
      {2, 2, "You manage to chase the man down, turn him into the police and return the bag to the lady. She gives you a nice reward as a token of her appreciation ($5)", {bank(5)}},
      {3, 3, "You manage to chase the man down, turn him into the police and return the bag to the lady. She gives you a nice reward as a token of her appreciation ($1000)", {bank(1000)}}}},
    {"Your club offers to send you away for a 2 day intensive fitness clinic. Do you want to go ?", 3,
     {{1, 1, "The clinic has a fantastic effect on you, and you come back feeling fresher and fitter than ever", {conditionBars(3)}},
      {2, 2, kClinicBill, {bank(-1000)}},
      {3, 3, kClinicHoliday, {}}}},
    {"Your club offers to send you away for a 2 day intensive skills clinic. Do you want to go ?", 3,
     {{1, 1, "The clinic has a fantastic effect on you, and you come back with an array of new skills that you can't wait to try out on the field", {skills(3)}},
      {2, 2, kClinicBill, {bank(-1000)}},
      {3, 3, kClinicHoliday, {}}}},
    {"A team mate offers you $50 if you'll square off against him in a wrestling match. Do you accept ?", 3,
     {{1, 1, "What are you crazy? This bloke is the biggest ruckman in the league! He absolutely flattens you and you are left battered and bruised. Still, you got your $50",
       {conditionBars(-10), bank(50)}},
      {2, 2, "What are you crazy? This bloke is the biggest ruckman in the league! But you still manage to use your strengths, and through dodging, kicking, punching and pinching it is not long before the big man is a bloody mess on the floor. Unfortunately you were too busy beating him up to hear him telling you it was grappling only... As the hospital took him away, you sigh with disappointment, realising he's taken his wallet with him",
       {}},
      {3, 3, "Halfway through the fight the coach walks in. He's furious and gets you to both run laps of the oval until you faint. Health takes a rather large drop",
       {conditionBars(-10)}}},
     "Pfft, wimp"},
    {"Do you want to bet $1000 on Brisbane beating the Bulldogs at the GABBA at 2 to 1 odds ?", 3,
     bet(kBrisbaneWin, kBetWin,
         "Wow! After trailing the whole match, the Bulldogs managed to put on a 10 goal final term and win by a point! Bad luck", kBetLoss,
         kBrisbaneWin, kBetWin),
     "Brisbane wins easily"},
    {"Do you want to bet $1000 on Adelaide beating the Hawks at AAMI Stadium at 2 to 1 odds ?", 3,
     bet(kAdelaideWin, kBetWin, "Woops, the Hawks have come to play and win by 19 points", kBetLoss, kAdelaideWin, kBetWin),
     "Adelaide wins easily"},
    {"Do you want to bet $1000 on Port Adelaide beating the Bombers at AAMI Stadium at 2 to 1 odds ?", 3,
     bet("Good choice, Power come out easy victors and you get your $2000", kBetWin,
         "Port Adelaide suffer some injuries to key players early in the game, which is enough to get the Bombers over the line", kBetLoss,
         "Easy choice. Power come out easy victors and you get your $2000", kBetWin),
     "Power wins easily"},
    {"Do you want to bet $1000 on West Coast beating the Swans at Subiaco at 2 to 1 odds ?", 3,
     bet("Easy choice. West Coast come out easy victors and you get your $2000", kBetWin,
         "Wow! After trailing the whole match, the Swans managed to put on a 10 goal final term and win by a point! Bad luck", kBetLoss,
         "It actually turns out to be a close match, but the Eagles manage to win by 7 points, and you win $2000", kBetWin),
     "West Coast wins easily"},
    {"Do you want to bet $1000 on Melbourne beating Collingwood at the MCG at 2 to 1 odds ?", 3,
     bet("Good choice. Melbourne win easily and you get your $2000", kBetWin,
         "Wow! After trailing the whole match, the Magpies managed to put on a 10 goal final term and win by a point! Bad luck", kBetLoss,
         "Easy choice. Melbourne come out easy victors and you get your $2000", kBetWin),
     "Melbourne wins easily wins easily"},
    {"Do you want to bet $1000 on the Bulldogs beating Richmond at the Telstra Dome at 2 to 1 odds ?", 3,
     bet("Well done, the Doggies win easily and you get your $2000", kBetWin,
         "Wow, that was an amazing match! The Bulldogs trailed by 40 points at three quarter-time but came back, only to lose by 2 points in the end! Bad luck", kBetLoss,
         "Easy choice. Bulldogs win by 68 points and you get your $2000", kBetWin),
     "Bulldogs win easily"},
    {"Do you want to bet $1000 on Geelong beating Fremantle at Skilled Stadium at 2 to 1 odds ?", 3,
     bet("Easy choice. Geelong come out easy victors and you get your $2000", kBetWin,
         "After trailing the whole match, the Dockers to put in a great second half and win by 2 goals. Bad luck", kBetLoss,
         "Good choice, Geelong come out strong victors and you get your $2000", kBetWin),
     "The Cats win easily"},
    {"Do you want to bet $1000 on the Kangaroos beating Carlton at Telstra Dome at 2 to 1 odds ?", 3,
     bet(kKangaroosWin, kBetWin, "Unfortunately Carlton play one of their best games of the season and win by 5 goals", kBetLoss,
         kKangaroosWin, kBetWin),
     "Kangaroos wins easily"},
    {"Do you want to bet $1000 on St.Kilda beating Adelaide at the Telstra Dome at 2 to 1 odds ?", 3,
     bet("The Saints win by a few goals and you win $2000", kBetWin,
         "The umpires seem to on the Crows' side today, and help them get over the line by 5 points. Bad luck", kBetLoss,
         "Easy choice. St.Kilda come out easy victors and you get your $2000", kBetWin),
     "St.Kilda wins easily"},
    // The bet at 5 to 1 has no winning outcome.
    {"Do you want to bet $1000 on Collingwood beating West Coast at Subiaco at 5 to 1 odds ?", 3,
     bet("Oh come on, are you serious? The Eagles run all over the Magpies and win by 71 points. There goes your $1000", kBetLoss,
         "Collingwood score a total of 5 goals 3 for the game, and are beaten by over 100 points. As expected", kBetLoss,
         "It's a relatively close game, however the Magpies never look like they're going to win it, and end up going down by 19 points", kBetLoss),
     "Collingwood wins easily"},
    {"Do you want to bet $1000 on Fremantle beating St.Kilda at Subiaco at 2 to 1 odds ?", 3,
     bet("In a close match Fremantle manage to come away with the points after 2 late goals in the last quarter got them a 4 point victory and you $2000", kBetWin,
         "St.Kilda are far better on the day and end up winning by 48 points", kBetLoss,
         "St.Kilda manage to win in a close match, and you lose $1000", kBetLoss),
     "Fremantle wins easily"},
    {"Your coach takes you aside and offers you some extra training sessions this week. It may impact on your energy levels, but will likely result in bettering your skills. Do you wish to take the extra sessions ?", 4,
     {{1, 1, "Unfortunately you find the sessions too much of challenge and end up losing a lot of your energy for no real gain in your skills", {conditionBars(-3)}},
      {2, 4, "The extra sessions are very efficient and you manage to increase your skills with very little loss of energy", {skills(2)}}},
     kCoachUnderstanding},
    {"Your coach takes you aside and offers you some extra recovery time this week. It may impact on your skills, but will likely result in more energy for the upcoming match. Do you accept ?", 4,
     {{1, 1, "Unfortunately you find the sessions very much useless, and end up losing a good deal of your skills for a minimal recovery of your energy", {skills(-2)}},
      {2, 4, "You have recover your energy well and are primed for the next match, with little resulting loss in skills", {conditionBars(3)}}},
     kCoachUnderstanding},
    {"You are attending an ING cup match when a massive six is hit. The ball is heading in your direction, and you know that if you catch it you will win $1000. However, attmepting the catch could result in injury. Do you go for the catch ?", 3,
     {{1, 1, "You stick your hands up to take the catch, however a young teenager comes flying over the top of you and knocks you off-balance. The ball bounces off your head and lands in the lap of an old man sitting nearby. You require 6 stitches and a couple of spectators to keep you from getting revenge on the kid",
       {health(-5), stamina(-3)}},
      {2, 3, "You stick your hands up and take a clean catch to the applause of the crowd, and do no damage to yourself (Aside from a pair of sore hands). You get your $1000",
       {bank(1000)}}},
     "The crowd laughs as you run away from the ball"},
    {"You're going through some bumping drills in training when one of your team mates goes a bit hard and knocks you down. Do you retaliate ?", 3,
     {{1, 1, "There's a reason he was able to knock you down in the first place. You attempt to take him down to the ground but he is far too strong and further embarrasses you infront of your team mates. Your coach also spots the dust-up and gets you both to do 10 laps of the oval, leaving you completely stuffed",
       {conditionBars(-3)}},
      {2, 3, "The other team mates break you two up before much more can happen, and the coach misses the whole thing, which means you avoid punishment", {}}},
     "You get up, scruffle the bloke's hair and tell him 'nice bump'"},
    {"Your coach offers to work on your kicking tonight, in an attempt to improve it before the next match. Unfortunately, you had already agreed to go out to a casino with your mates. Do you want to do the special training ?", 4,
     {{1, 1, kCasinoClash, {kicking(1)}},
      {2, 4, "The kicking training does you plenty of good, and your mates are understanding", {kicking(3)}}},
     kCasinoNight, {bank(-3000)}},
    {"You are in a small milk bar, buying some milk, when you spot a young, shifty-looking teenager pocket a couple of chocolate bars. Do you turn him in ?", 3,
     {{1, 1, "You grab the kid by his jumper and pull him over toward the counter. Unfortunately in doing so you give him whiplash. He sues you and you have to pay $2000 in medical expenses. The shop keeper thanks you though",
       {bank(-2000)}},
      {2, 3, "You grab the kid by the arm and pull him over toward the counter before making him empty the contents of his pockets. The shop keeper thanks you and gives you a $100 reward",
       {bank(100)}}},
     "You're a bad person"},
    {"Your coach offers to work on your handballing tonight, in an attempt to improve it before the next match. Unfortunately, you had already agreed to go out to a casino with your mates. Do you want to do the special training ?", 4,
     {{1, 1, kCasinoClash, {handballing(1)}},
      {2, 4, "The handballing training does you plenty of good, and your mates are understanding", {handballing(3)}}},
     kCasinoNight, {bank(-3000)}},
    {"Your coach offers to work on your marking tonight, in an attempt to improve it before the next match. Unfortunately, you had already agreed to go out to a casino with your mates. Do you want to do the special training ?", 4,
     {{1, 1, kCasinoClash, {marking(1)}},
      {2, 4, "The marking training does you plenty of good, and your mates are understanding", {marking(3)}}},
     kCasinoNight, {bank(-3000)}},
    {"Your coach offers to work on your tackling tonight, in an attempt to improve it before the next match. Unfortunately, you had already agreed to go out to a casino with your mates. Do you want to do the special training ?", 4,
     {{1, 1, kCasinoClash, {tackling(1)}},
      {2, 4, "The tackling training does you plenty of good, and your mates are understanding", {tackling(3)}}},
     kCasinoNight, {bank(-3000)}},
    {"Your coach offers to work on your running tonight, in an attempt to improve it before the next match. Unfortunately, you had already agreed to go out to a casino with your mates. Do you want to do the special training ?", 4,
     {{1, 1, kCasinoClash, {running(1)}},
      {2, 4, "The running training does you plenty of good, and your mates are understanding", {running(3)}}},
     kCasinoNight, {bank(-3000)}},
});
// Guards only the number of rows; their ranges are checked below. One particular choice is asked
// with a chance of 1/12 times 1/30, one in 360, when the draws are even.
static_assert(kChoiceEvents.size() == 30, "the choice catalogue is drawn 1..30");

// Every outcome draw of a choice is answered by exactly one outcome, and a case without a draw has one.
constexpr bool outcomesCoverTheirDraws() {
    // Runs wholly in the compiler, which the constexpr table and the constexpr items() make
    // possible. It tries each possible draw of each case in the way runChoiceCase would.
    for (const ChoiceCase& choice : kChoiceEvents) {
        // Mirrors runChoiceCase, where a case with 0 sides keeps r at 1. Such a case is checked as
        // if it had a single draw of 1.
        const int sides = choice.sides == 0 ? 1 : choice.sides;
        for (int r = 1; r <= sides; ++r) {
            // Counts the matches instead of stopping at the first, because two outcomes that share
            // a draw must be caught as well as a draw that has none.
            int answering = 0;
            for (const Outcome& outcome : choice.yes.items()) {
                // The comparisons bind tighter than the ?:, so 1 is added when r lies in the range
                // and 0 otherwise. For case 21, with 1..1 and 2..4, each r from 1 to 4 ends with a
                // count of 1.
                answering += outcome.from <= r && r <= outcome.to ? 1 : 0;
            }
            // A count of 0 is a gap, which would send runChoiceCase to its assertion. A count of 2
            // is an overlap, where the earlier outcome would win and the later one be passed over:
            // ranges 1..2 and 2..3 fail here at r = 2.
            if (answering != 1) {
                return false;
            }
        }
        // The loop above tries only draws up to the sides, so it cannot see a range that runs past
        // them. With 3 sides, 1..1 and 2..4 would pass it, though the 4 can never be drawn. This
        // also rejects a second outcome at 2..2 in a case without a draw.
        for (const Outcome& outcome : choice.yes.items()) {
            if (outcome.to > sides) {
                return false;
            }
        }
    }
    return true;
}
// Turns a false result into a compile error, so a badly edited range shows up in the build and not
// after a player has answered Yes.
static_assert(outcomesCoverTheirDraws());

}  // namespace match
