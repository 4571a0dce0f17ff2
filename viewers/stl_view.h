// The STL model as the viewers without texture draw it.
#pragma once

// One triangle list per facet of StlModel, with its facet normal, in view coordinates.
void DrawModel();
