#include "rating/common/PedClassification.h"

#include <algorithm>
#include <iterator>

namespace rating {
namespace {

struct NumberRange {
    int16_t first;
    int16_t last;
};

template <std::size_t N> bool listed(const NumberRange (&ranges)[N], int16_t number) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [number](const NumberRange& r) { return number >= r.first && number <= r.last; });
}

// Brine types by fluid group (the brine library's type numbers).
constexpr NumberRange kBrinesGroup2[] = {{1, 1},     {10, 10},     {20, 20},    {32, 32}, {41, 43},
                                         {51, 54},   {61, 65},     {71, 71},    {81, 86}, {111, 115},
                                         {121, 127}, {5000, 5000}, {5040, 5040}};
constexpr NumberRange kBrinesGroup1[] = {{30, 30}, {72, 74}, {91, 101}, {6030, 6030}};
constexpr NumberRange kBrinesGroup0[] = {{33, 34},     {5010, 5010}, {5020, 5020}, {5030, 5030},
                                         {6000, 6000}, {6010, 6010}, {6020, 6021}};

// Refrigerant numbers by fluid group (blends with a fourth digit for the variant).
constexpr NumberRange kRefrigerantsGroup2[] = {
    {11, 14},     {22, 23},     {30, 30},     {113, 116},   {123, 125},   {134, 134},   {141, 141},
    {218, 218},   {227, 227},   {318, 318},   {500, 503},   {507, 507},   {509, 509},   {718, 718},
    {729, 729},   {744, 744},   {1221, 1221}, {1321, 1321}, {2361, 2362}, {2451, 2452}, {4011, 4013},
    {4021, 4022}, {4031, 4032}, {4041, 4041}, {4051, 4051}, {4071, 4075}, {4081, 4081}, {4091, 4092},
    {4101, 4102}, {4141, 4142}, {4161, 4161}, {4171, 4171}, {5081, 5082}};
constexpr NumberRange kRefrigerantsGroup1[] = {
    {32, 32},     {40, 41},     {50, 50},     {142, 143},   {152, 152},   {160, 160},   {170, 170},
    {290, 290},   {600, 601},   {717, 717},   {764, 764},   {1130, 1130}, {1150, 1150}, {1270, 1270},
    {4061, 4061}, {4111, 4112}, {4121, 4121}, {4131, 4131}, {6001, 6001}, {6011, 6011}};

} // namespace

int16_t PedClassTab1(float PS, float DN) {
    const float P = PS * DN;
    if (DN <= 25) return 0;
    if (P > 2000) {
        if (PS <= 10) return 1;
        return PS <= 500 ? 2 : 3;
    }
    return PS > 500 ? 3 : 0;
}

int16_t PedClassTab2(float PS, float DN) {
    const float P = PS * DN;
    if (DN <= 200 || PS <= 10 || P <= 5000) return 0;
    return PS <= 500 ? 1 : 2;
}

int16_t PedClassTab3(float PS, float DN) {
    const float P = PS * DN;
    if (DN <= 25 || PS <= 0.5f) return 0;
    if (DN <= 100) return PS <= 10 || P <= 1000 ? 1 : 2;
    if (DN <= 350) return PS <= 10 || P <= 3500 ? 2 : 3;
    return 3;
}

int16_t PedClassTab4(float PS, float DN) {
    const float P = PS * DN;
    if (PS <= 0.5f || DN <= 32) return 0;
    if (PS <= 35) {
        if (P <= 1000) return 0;
        if (P <= 3500) return 1;
        if (P <= 5000) return 2;
        return DN > 250 ? 3 : 2;
    }
    if (DN <= 100) return 1;
    return DN <= 250 ? 2 : 3;
}

int16_t PedClassTab5(float PS, double V) {
    const double P = PS * V;
    if (V < 1) return PS > 500 ? 2 : 0;
    if (P > 200) {
        if (PS <= 10) return 1;
        if (PS <= 500) return 2;
        // At exactly one litre and above 500 bar neither volume branch gives a category.
        return V > 1 ? 3 : 0;
    }
    return 0;
}

int16_t PedClassTab6(float PS, double V) {
    const double P = PS * V;
    if (V <= 10) return PS > 1000 ? 1 : 0;
    if (PS <= 10 || P <= 10000) return 0;
    return PS <= 500 ? 1 : 2;
}

int16_t PedClassTab7(float PS, double V) {
    const double P = PS * V;
    if (V < 1) {
        if (PS <= 200) return 0;
        return PS <= 1000 ? 3 : 4;
    }
    if (PS <= 0.5f || P <= 25) return 0;
    if (P <= 50) return 1;
    if (P <= 200) return 2;
    return P <= 1000 ? 3 : 4;
}

int16_t PedClassTab8(float PS, double V) {
    const double P = PS * V;
    if (V < 1) {
        if (PS <= 1000) return 0;
        return PS <= 3000 ? 3 : 4;
    }
    if (PS <= 0.5f || P <= 50) return 0;
    if (P <= 200) return 1;
    if (P <= 1000) return 2;
    if (P <= 3000) return 3;
    return PS > 4 ? 4 : 3;
}

bool PedCompare(int16_t vesselCategory, int16_t pipingCategory) {
    return pipingCategory >= vesselCategory;
}

int16_t PedFluidGroup(int16_t brineType) {
    if (listed(kBrinesGroup2, brineType)) return 2;
    if (listed(kBrinesGroup1, brineType)) return 1;
    if (listed(kBrinesGroup0, brineType)) return 0;
    return 100;
}

int16_t PedRefrigerantGroup(int16_t refrigerant) {
    if (listed(kRefrigerantsGroup2, refrigerant)) return 2;
    if (listed(kRefrigerantsGroup1, refrigerant)) return 1;
    return 101;
}

double PipeVolume(float DN, float L) {
    const double d = 0.01 * DN;
    return d * d * (0.01 * L) * 3.141592 * 0.25;
}

bool PedClassify(int16_t brineType, int16_t refrigerant, int16_t mode, float DN, float PS, float L, float V,
                 uint8_t* Piping, int16_t* PED_Class, int16_t* PED_Error) {
    *PED_Error = 0;
    auto fail = [PED_Error](int16_t error) {
        *PED_Error = error;
        return false;
    };
    // Negated comparisons, so that a value that is not a number fails its check too.
    const bool refrigerantMode = mode == kPedRefrigerantPiping || mode == kPedRefrigerantPipingOrVessel;
    const bool brineMode = mode == kPedBrinePiping || mode == kPedBrineVessel;
    if (!refrigerantMode && !brineMode) return fail(kPedErrorMode);
    if (refrigerantMode && !(refrigerant > 0)) return fail(kPedErrorRefrigerant);
    if (brineMode && !(brineType > 0)) return fail(kPedErrorBrineType);
    if (mode != kPedBrineVessel && !(DN > 0)) return fail(kPedErrorDiameter);
    if (!(PS > 0)) return fail(kPedErrorPressure);
    if (mode == kPedRefrigerantPipingOrVessel && !(L > 0)) return fail(kPedErrorLength);
    if ((mode == kPedRefrigerantPipingOrVessel || mode == kPedBrineVessel) && !(V > 0))
        return fail(kPedErrorVolume);

    switch (mode) {
    case kPedRefrigerantPiping:
        *Piping = 1;
        *PED_Class = PedRefrigerantGroup(refrigerant) == 1 ? PedClassTab3(PS, DN) : PedClassTab4(PS, DN);
        break;
    case kPedRefrigerantPipingOrVessel: {
        const bool group1 = PedRefrigerantGroup(refrigerant) == 1;
        auto pipingTable = group1 ? PedClassTab3 : PedClassTab4;
        auto vesselTable = group1 ? PedClassTab7 : PedClassTab8;
        const int16_t piping = pipingTable(PS, DN);
        const int16_t vessel = vesselTable(PS, PipeVolume(DN, L));
        if (PedCompare(vessel, piping)) {
            *PED_Class = piping;
            *Piping = 1;
        } else {
            *PED_Class = vesselTable(PS, V);
            *Piping = 0;
        }
        break;
    }
    case kPedBrinePiping:
        *Piping = 1;
        *PED_Class = PedFluidGroup(brineType) == 1 ? PedClassTab1(PS, DN) : PedClassTab2(PS, DN);
        break;
    default: // kPedBrineVessel
        *Piping = 0;
        *PED_Class = PedFluidGroup(brineType) == 1 ? PedClassTab5(PS, V) : PedClassTab6(PS, V);
        break;
    }
    return true;
}

} // namespace rating
