// Its own suite.
TEST(MatchClock, One) {}
