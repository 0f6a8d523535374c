// Its own suite, and one that is also written in ladder_test.cpp.
TEST(LadderPlace, One) {}
TEST(LadderShared, Two) {}
