// The fixture file.
