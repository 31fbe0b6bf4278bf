#pragma once
// The exact shapes of a protective element in working-image pixels: the one
// description both the working image and the vector form are drawn from.

#include "core/document/ProtectiveElement.h"

#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace tamblor {

class InsetFamily;

struct ProtectionPiece {
    QPainterPath area;    // filled by its own fill rule
    bool cut = false;     // cut out of the ink drawn before it (white letters)
    double capHeight = 0; // a letter's capital height in pixels; 0 for other pieces
};

// The pieces of element over the contour, in the order they are drawn.
std::vector<ProtectionPiece> protectionPieces(const InsetFamily &contour, const ProtectiveElement &element);

// The centre lines of the curves of a guilloche, before they are given their width.
std::vector<QPolygonF> guillocheCurves(const InsetFamily &contour, const ProtectiveElement &element);

// The point of a rosette's curve k at parameter t, in units of its semi-axes
// about the centre: e^(i phase_k) (m e^(it) + d e^(-i (petals - 1) t)), with
// m + d = 1 and d = amplitude / 2; phase_k = phase + 2 pi k / (petals curves).
QPointF rosettePoint(const ProtectiveElement &element, int k, double t);

// A border's curve k at parameter t, as the epitrochoid m e^(it) + d e^(i (petals + 1) t)
// (m = 1, d = amplitude / 2) turned by phase_k: the fraction of the way round
// (0..1) and the swing across the ring (-amplitude / 2 .. amplitude / 2 of its width).
QPointF borderPlace(const ProtectiveElement &element, int k, double t);

} // namespace tamblor
