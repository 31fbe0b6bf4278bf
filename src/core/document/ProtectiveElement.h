#pragma once
// Protective elements of a seal: microtext rings, guilloche rosettes and
// borders, hairline screens and hairline rings. Each is placed in the design's
// own geometry, by depths from the contour (a ring between two insets, or the
// area inside one), in millimetres.

#include <QString>
#include <vector>

namespace tamblor {

enum class ProtectionKind { MicrotextRing, GuillocheRosette, GuillocheBorder, HairlineScreen, HairlineRing };

// The limits a window control and a JSON document keep every parameter within.
struct ProtectionLimits {
    static constexpr double minLetterMm = 0.3, maxLetterMm = 1.0;
    static constexpr double minLineMm = 0.05, maxLineMm = 1.0;
    static constexpr double maxDepthMm = 80.0; // insets and widths
    static constexpr double minGapMm = 0.0, maxGapMm = 20.0;
    static constexpr int minPetals = 2, maxPetals = 60;
    static constexpr int minCurves = 1, maxCurves = 72;
    static constexpr double minAmplitude = 0.05, maxAmplitude = 1.0;
    static constexpr double minPhaseDeg = -360.0, maxPhaseDeg = 360.0;
    static constexpr double minLinesPerCm = 5.0, maxLinesPerCm = 200.0;
    static constexpr double minAngleDeg = -180.0, maxAngleDeg = 180.0;
    static constexpr int maxTextLength = 200;
    static constexpr int maxElements = 32;
};

// One element. Every kind reads the fields its comment names; the others keep
// their defaults and are stored all the same.
struct ProtectiveElement {
    ProtectionKind kind = ProtectionKind::HairlineRing;

    // Where: the ring between depth insetMm and insetMm + widthMm from the
    // contour (microtext ring, guilloche border, hairline ring, a screen over a
    // ring); a rosette and a screen over the centre area fill what lies deeper
    // than insetMm (widthMm unused).
    double insetMm = 0.0;
    double widthMm = 1.3;

    // Microtext ring: the text repeated along the ring's middle, capital
    // letters letterMm high, gapMm between repeats; negative: white letters in
    // an ink band filling the ring, else ink letters.
    QString text = QStringLiteral("ЗАЩИТА");
    double letterMm = 0.6;
    double gapMm = 0.5;
    bool negative = false;

    // Guilloche: curves interlaced copies of a hypotrochoid of petals lobes,
    // swinging across amplitude (0..1) of its area, turned by phaseDeg.
    int petals = 12;
    int curves = 12;
    double amplitude = 0.5;
    double phaseDeg = 0.0;

    // Hairline screen: parallel lines at angleDeg, or concentric insets of the
    // contour, linesPerCm apart; centreArea: over the centre area, else over the ring.
    bool concentric = false;
    double linesPerCm = 80.0;
    double angleDeg = 45.0;
    bool centreArea = true;

    // Width of every line of a guilloche or a screen (a hairline ring is its
    // ring, widthMm wide).
    double lineMm = 0.08;

    // The maker's minimum line may be broken on purpose: the preflight then
    // reports this element's thin lines as accepted.
    bool acceptedBelowMinimum = false;

    bool operator==(const ProtectiveElement &) const = default;
};

using ProtectiveElements = std::vector<ProtectiveElement>;

// The kind's name in JSON ("microtextRing", ...), and back (false for an unknown name).
QString protectionKindKey(ProtectionKind kind);
bool protectionKindFromKey(const QString &key, ProtectionKind &kind);
// What the kind is called in the interface language ("микротекст", ...).
QString protectionKindName(ProtectionKind kind);
// An element's kind as a new element of it: the parameters that suit it.
ProtectiveElement defaultProtectiveElement(ProtectionKind kind);

} // namespace tamblor
