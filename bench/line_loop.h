// The faithful baseline the fast reader is measured against: fgets with a 254-byte
// request, strstr and sscanf straight from the file into StlModel.
#pragma once

// Returns false when the file cannot be opened. Leaves the fitting to the caller.
bool ReadStlWithLineLoop(const char* path);
