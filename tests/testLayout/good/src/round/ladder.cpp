// The ladder.
