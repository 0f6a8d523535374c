// The round's clock.
