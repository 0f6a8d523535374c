// The match clock.
