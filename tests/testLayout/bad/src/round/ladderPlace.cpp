// The ladder place.
