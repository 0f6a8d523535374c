// The view: a folder of src/ that is no area, which no area may include.
