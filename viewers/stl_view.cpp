// The STL model as the viewers without texture draw it (see stl_view.h).
#include "viewers/stl_view.h"

#include <windows.h>
#include <GL/gl.h>

#include "readers/stl_model.h"

void DrawModel() {
    for (int f = 1; f <= StlModel.facetCount; ++f) {
        glBegin(GL_TRIANGLES);
        glNormal3d(StlModel.normalX[f], StlModel.normalY[f], StlModel.normalZ[f]);
        for (int k = 3 * f - 2; k <= 3 * f; ++k) glVertex3d(StlModel.viewX[k], StlModel.viewY[k], StlModel.viewZ[k]);
        glEnd();
    }
}
