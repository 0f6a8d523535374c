// A second test file of one name, though each has a file to test.
