#pragma once
// Tube patterns and the geometry of a finned coil: the constants of every tube pattern of the
// catalogue, inner-grooved tubes, surfaces and lengths, the lists of permitted circuit counts
// and two pipe sizes.

#include <array>
#include <cstdint>
#include <span>

namespace rating {

/// The constants of one tube pattern (lengths in mm).
struct TubePattern {
    float finFactor = 0;       ///< multiplies the fin area
    float tubeOd = 0;          ///< outer diameter of the bare tube
    float collarOd = 0;        ///< outer diameter with the fin collar; every surface uses it
    float extraHole = 0;       ///< a further hole per tube cell, 0 when none
    float innerDia = 0;        ///< inner diameter
    float wall = 0;            ///< wall thickness
    int16_t bendAllowance = 0; ///< length per tube for the return bends
    float rowPitch = 0;        ///< between rows, along the air flow
    float facePitch = 0;       ///< between the tubes of one row
};

/// The constants of the tube-pattern code (102225: 10 mm tubes, pitches 22 and 25 mm).
/// Any other code: all zero and false.
bool TubePatternConstants(int32_t code, TubePattern& pattern);

/// Constants of an inner-grooved tube, by its outer diameter.
struct GroovedTube {
    float collarOd = 0;
    float innerDia = 0;
    float wall = 0;
    int16_t helixAngle = 0;
    float innerSurfaceFactor = 0;
    int16_t innerFinCount = 0;
    float innerFinHeight = 0;
};
/// False (all zero) for a diameter with no grooved tube.
bool InnerGroovedTubeData(float tubeOd, GroovedTube& tube);

/// Total outer surface of a coil in m² (fin spacing, lengths and pitches in mm).
double FinSurface(float finFactor, float collarOd, float extraHole, float finSpacing, uint32_t Li,
                  int16_t Pakete, int16_t RL, int16_t RR, float rowPitch, float facePitch);
/// The same with a whole number of fins, trunc(Li / fin spacing + 0.5), instead of Li / fin spacing.
double FinSurfaceWholeFins(float finFactor, float collarOd, float extraHole, float finSpacing, uint32_t Li,
                           int16_t Pakete, int16_t RL, int16_t RR, float rowPitch, float facePitch);

/// Surfaces per metre of one tube.
struct TubeSurfaces {
    double areaRatio = 0;          ///< outside to inside
    double surfacePerMetre = 0;    ///< m² per m of tube
    double surfacePerFaceArea = 0; ///< m² per m² of face per row
};
TubeSurfaces TubeOuterSurface(float finFactor, float collarOd, float innerDia, float extraHole,
                              float finSpacing, float innerSurfaceFactor, float rowPitch, float facePitch);
double AreaRatio(float finFactor, float collarOd, float innerDia, float extraHole, float finSpacing,
                 float innerSurfaceFactor, float rowPitch, float facePitch);

/// Tube length of one circuit in m.
double CircuitTubeLength(int32_t Li, int16_t bendAllowance, int16_t Pakete, int16_t RR, int16_t RL, float X);

/// A list of permitted circuit counts: at most 16 entries, the rest 0 (0 ends the list).
class CircuitList {
public:
    static constexpr std::size_t kCapacity = 16;
    void append(int16_t count) {
        if (m_size < kCapacity) m_entries[m_size++] = count;
    }
    void setFirst(int16_t count) {
        if (m_size > 0) m_entries[0] = count;
    }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    int16_t back() const { return m_entries[m_size - 1]; }
    const std::array<int16_t, kCapacity>& entries() const { return m_entries; }

private:
    std::array<int16_t, kCapacity> m_entries{};
    std::size_t m_size = 0;
};

/// The general list of circuit counts by coil geometry.
CircuitList CircuitCount(int16_t packs, int16_t RL, int16_t RR);
/// Two-pack coils: fixed lists for 6 and 8 tubes per row, else CircuitCount(2, RL, RR).
CircuitList CircuitListTwoPacks(int16_t RL, int16_t RR);
/// Single-pack coils of pattern 155050; an unlisted geometry gives an empty list.
CircuitList CircuitList155050(int16_t RL, int16_t RR);
/// Coils of pattern 123338; an unlisted geometry gives an empty list.
CircuitList CircuitList123338(int16_t RL, int16_t RR);

/// Inner diameter in mm at which a volume flow in m³/h moves at 1.5 m/s.
double PipeDiameterForFlow(double volumeFlow);
/// Cross section in m² of a tube of inner diameter d in mm.
double TubeCrossSection(float innerDia);

} // namespace rating
