// A suite named as its file, and one whose name begins with it.
TEST(Ladder, One) {}
TEST_F(LadderRound, Two) {}
