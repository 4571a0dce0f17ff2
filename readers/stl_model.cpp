#include "stl_model.h"

#include "stl_scan.h"
#include "whole_file.h"

#include <cfenv>
#include <cmath>
#include <cstring>

StlModelRecord StlModel;

// The record stays in zero-filled static storage; only the scales start at 1.
[[maybe_unused]] static const bool SCALES_START_AT_ONE =
    (StlModel.scaleX = StlModel.scaleY = StlModel.scaleZ = 1.0, true);

void ParseStlText(const char* text, size_t size)
{
    // The arrays are first touched here and in NormaliseModel: 17 MB at the larger
    // capacity, which costs thousands of page faults in small pages.
    static const bool HUGE_PAGES_ASKED = (AdviseHugePages(&StlModel, sizeof StlModel), true);
    (void)HUGE_PAGES_ASKED;
    const bool fastPath = fegetround() == FE_TONEAREST;
    const char* p = text;
    const char* const stop = text + size;
    int facet = 0;
    int vertexLine = 0;
    while (p < stop) {
        // Most lines of an exported file have one of a few layouts, taken in one pass.
        StlCommonLine common;
        if (fastPath && ScanCommonStlLine(p, stop, &common)) {
            if (common.kind == StlLineKind::Facet && facet < STL_FACET_SLOTS - 1) {
                ++facet;
                StlModel.normalX[facet] = common.values[0];
                StlModel.normalY[facet] = common.values[1];
                StlModel.normalZ[facet] = common.values[2];
            } else if (common.kind == StlLineKind::Vertex && vertexLine < STL_VERTEX_SLOTS - 1) {
                ++vertexLine;
                StlModel.vertexX[vertexLine] = common.values[0];
                StlModel.vertexY[vertexLine] = common.values[1];
                StlModel.vertexZ[vertexLine] = common.values[2];
            }
            p = common.end;
            continue;
        }
        StlChunkRecord chunk = ScanStlChunk(p, stop);
        const char* seenEnd = chunk.end;
        if (chunk.hasZero) {
            // A zero byte ends what the substring search and the scan see of a chunk.
            seenEnd = static_cast<const char*>(memchr(p, 0, size_t(chunk.end - p)));
            chunk.hasNormal = ContainsWord(p, seenEnd, "normal");
            chunk.hasVertex = ContainsWord(p, seenEnd, "vertex");
        }
        if (chunk.hasNormal && facet < STL_FACET_SLOTS - 1) {
            ++facet;
            double n[3] = {StlModel.normalX[facet], StlModel.normalY[facet], StlModel.normalZ[facet]};
            ScanStlNumbers(p, seenEnd, stop, 2, n, fastPath);
            StlModel.normalX[facet] = n[0];
            StlModel.normalY[facet] = n[1];
            StlModel.normalZ[facet] = n[2];
        }
        if (chunk.hasVertex && vertexLine < STL_VERTEX_SLOTS - 1) {
            ++vertexLine;
            double v[3] = {StlModel.vertexX[vertexLine], StlModel.vertexY[vertexLine],
                           StlModel.vertexZ[vertexLine]};
            ScanStlNumbers(p, seenEnd, stop, 1, v, fastPath);
            StlModel.vertexX[vertexLine] = v[0];
            StlModel.vertexY[vertexLine] = v[1];
            StlModel.vertexZ[vertexLine] = v[2];
        }
        p = chunk.end;
    }
    // Vertex k belongs to facet ceil(k / 3) by position; surplus vertex lines are unused.
    StlModel.facetCount = facet;
    StlModel.vertexCount = 3 * facet;
    FitModel();
}

void FitModel()
{
    StlModelRecord& m = StlModel;
    m.minX = m.maxX = m.vertexX[1];
    m.minY = m.maxY = m.vertexY[1];
    m.minZ = m.maxZ = m.vertexZ[1];
    for (int k = 1; k <= m.vertexCount; ++k) {
        if (m.vertexX[k] < m.minX) m.minX = m.vertexX[k];
        if (m.vertexX[k] > m.maxX) m.maxX = m.vertexX[k];
        if (m.vertexY[k] < m.minY) m.minY = m.vertexY[k];
        if (m.vertexY[k] > m.maxY) m.maxY = m.vertexY[k];
        if (m.vertexZ[k] < m.minZ) m.minZ = m.vertexZ[k];
        if (m.vertexZ[k] > m.maxZ) m.maxZ = m.vertexZ[k];
    }
    double dx = m.maxX - m.minX;
    double dy = m.maxY - m.minY;
    double dz = m.maxZ - m.minZ;
    double scale;
    if (std::fabs(dy) > FLAT_EPSILON && std::fabs(dz) > FLAT_EPSILON) {
        // 100 over the largest extent; a zero x extent never decides.
        scale = dx != 0 ? 100.0 / dx : HUGE_VAL;
        if (100.0 / dy < scale) scale = 100.0 / dy;
        if (100.0 / dz < scale) scale = 100.0 / dz;
    } else {
        // Flat in y or z: the x extent decides, and a model without one keeps its size.
        scale = dx != 0 ? 100.0 / dx : 1.0;
    }
    m.scaleX = m.scaleY = m.scaleZ = scale;
    m.centreX = (m.maxX + m.minX) * 0.5;
    m.centreY = (m.maxY + m.minY) * 0.5;
    m.centreZ = (m.maxZ + m.minZ) * 0.5;
}

void NormaliseModel()
{
    StlModelRecord& m = StlModel;
    for (int k = 1; k <= m.vertexCount; ++k) {
        m.viewX[k] = (m.vertexX[k] - m.centreX) * m.scaleX;
        m.viewY[k] = (m.vertexY[k] - m.centreY) * m.scaleY;
        m.viewZ[k] = (m.vertexZ[k] - m.centreZ) * m.scaleZ;
    }
}
