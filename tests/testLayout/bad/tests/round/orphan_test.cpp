// A test file with no file of its name to test.
TEST(Orphan, One) {}
