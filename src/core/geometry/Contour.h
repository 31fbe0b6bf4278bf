#pragma once
// Contour builders: the round contour, straight pieces, the regular polygon,
// the rectangle, and the quadrilateral filler.

#include <QImage>

namespace tamblor {

struct SealDesign;
class Canvas;

// Builds a round contour with semi-axes |rx|, |ry| in model units. When a model
// view canvas in copy pen mode is given, also draws the ellipse on it.
void buildRoundContour(SealDesign &design, double rx, double ry, Canvas *modelCanvas = nullptr);

// Samples one straight side: appends the points of the piece (x1,y1)-(x2,y2)
// (working-image coordinates) to the path and marks the contour segmented. Returns false (adding nothing)
// when the path has no room for the piece.
bool sampleSide(SealDesign &design, int x1, int y1, int x2, int y2);

// Rebuilds the vertex list as a regular polygon of n sides inscribed in the
// ellipse rx, ry (model units). Draws it on the model view when modelCanvas is given.
void buildRegularPolygon(SealDesign &design, int n, double rx, double ry, Canvas *modelCanvas);

// The rectangle with corner (cx, cy) in working-image coordinates.
void buildRectangle(SealDesign &design, int cx, int cy);

// Number of path points sampleSide adds for the piece (x1,y1)-(x2,y2): 0 for a
// piece of zero length, otherwise Round(1.5 * length) + 1.
int piecePointCount(int x1, int y1, int x2, int y2);

// Number of path points that sampling the vertex list would give.
long long vertexListPointCount(const SealDesign &design);

// Empties the path and samples every drawn piece of the vertex list.
// Returns false when some piece did not fit into the path.
bool sampleVertexList(SealDesign &design);

// Fills the quadrilateral with those corners (working-image coordinates) on the
// canvas with its current pen and brush.
void fillQuadrilateral(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, Canvas &canvas, int imageSize);

} // namespace tamblor
