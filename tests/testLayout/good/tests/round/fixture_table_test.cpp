// A table's tests: the suite's name leaves out the file name's underscore.
TEST(FixtureTable, One) {}
