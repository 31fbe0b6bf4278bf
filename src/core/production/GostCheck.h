#pragma once
// The check of an emblem seal against GOST R 51511-2001, as far as a design
// can show it: its shape and diameter, the outer rim and its negative
// microtext, the smallest letter, the thinnest stroke and the number of
// protective elements, each with the figure measured.

#include <QString>
#include <vector>

namespace tamblor {

struct SealDesign;
struct SealPictures;
class VectorForm;

struct GostRule {
    enum class Id { Shape, Diameter, Rim, Microtext, Letters, Strokes, Elements };
    Id id = Id::Shape;
    bool met = false;
    double measured = 0;     // mm, or a count (Microtext, Elements); Shape: 1 for round
    bool measuredAny = true; // false when there was nothing to measure (no rim, no letters)
};

constexpr double kGostMinDiameterMm = 40.0, kGostMaxDiameterMm = 50.0;
constexpr double kGostRimMm = 1.3;
constexpr double kGostMinLetterMm = 1.5;
constexpr double kGostMinStrokeMm = 0.1;
constexpr int kGostMinElements = 4;

// The rules in their order, checked on the design and its vector form (the
// strokes measured on it at the preflight's resolution; protective hairlines,
// thin on purpose, are not strokes of the seal's text and pictures).
std::vector<GostRule> checkGost(const SealDesign &design, const VectorForm &form);
std::vector<GostRule> checkGost(const SealDesign &design, const SealPictures &pictures);

bool allMet(const std::vector<GostRule> &rules);

// One line for a rule in the interface language: "+ диаметр 40..50 мм: 42.0 мм".
QString describeGostRule(const GostRule &rule);

} // namespace tamblor
