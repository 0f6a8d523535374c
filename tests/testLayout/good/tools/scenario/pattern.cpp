// The pattern matcher.
