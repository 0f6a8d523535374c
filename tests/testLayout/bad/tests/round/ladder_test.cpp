// A suite named after another file, one that a longer file name begins, and one written in two files.
TEST(Ladder, One) {}
TEST(Fixture, Two) {}
TEST(LadderPlaceTie, Three) {}
TEST(LadderShared, Four) {}
