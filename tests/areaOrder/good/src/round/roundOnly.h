// A header of the round's own, which its files name without a folder.
