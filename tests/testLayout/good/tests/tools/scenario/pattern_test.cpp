// A tool's tests, beside one another in the folder that mirrors the tool's.
TEST_P(Pattern, One) {}
