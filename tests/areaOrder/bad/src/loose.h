// A header of src/ outside every folder, which is no area either.
