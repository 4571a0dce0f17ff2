// What ReadStlModel does, without the program frame: one read, then parse and fit.
#pragma once

// Returns false when the file cannot be opened or read.
bool ReadStlFile(const char* path);
