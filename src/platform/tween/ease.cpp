/*
 * Evaluates easing curves and finds them by name. A table holds only the in form of each family;
 * EvaluateEase derives the others by reflection, and FindEase walks the same numbering to match
 * names. Both depend on the enumeration listing In, Out and InOut for each family in table order.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace platform {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

// Four parabolic arcs, run backwards in time: `u` falls from 2.75 to 0 as `t` rises, and the arcs
// peak at 1/64, 1/16, 1/4 and finally 1.
float BounceIn(float t, float /*overshoot*/) {
    const float u = 2.75f * (1 - t);
    const auto arc = [u](float centre, float depth) { return depth - (u - centre) * (u - centre); };
    if (u < 1) {
        return arc(0, 1);
    }
    if (u < 2) {
        return arc(1.5f, 0.25f);
    }
    return u < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float ElasticIn(float t, float /*overshoot*/) {
    constexpr float kPeriod = 0.3f;
    // The swing doubles with every tenth of `t`, and the cosine is 1 at the end, so the curve
    // lands on 1.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kHalfTurn / kPeriod);
}

/// A family's out and in-out forms are reflections of its in form.
struct EaseFamily {
    std::string_view name;
    float (*in)(float t, float overshoot);
};

enum EaseForm { kInForm, kOutForm, kInOutForm, kFormCount };

constexpr std::string_view kEaseFormNames[kFormCount] = {"In", "Out", "InOut"};

/// In the order of the enumeration.
constexpr EaseFamily kEaseFamilies[] = {
    {"Sine", [](float t, float) { return 1 - std::cos(t * kHalfTurn / 2); }},
    {"Quad", [](float t, float) { return t * t; }},
    {"Cubic", [](float t, float) { return t * t * t; }},
    {"Quart", [](float t, float) { return t * t * t * t; }},
    {"Quint", [](float t, float) { return t * t * t * t * t; }},
    {"Expo", [](float t, float) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t, float) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", ElasticIn},
    {"Back", [](float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }},
    {"Bounce", BounceIn},
};

constexpr int kFirstFamilyEase = static_cast<int>(Ease::InSine);
// Step must directly follow the last family ease, or the count is wrong.
constexpr int kFamilyEaseCount = static_cast<int>(Ease::Step) - kFirstFamilyEase;
static_assert(std::size(kEaseFamilies) * kFormCount == kFamilyEaseCount);

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
    // The ends are pinned first, since some formulas miss them: Expo would start at 2^-10 instead
    // of 0.
    if (t >= 1) {
        return 1;
    }
    if (t <= 0 || ease == Ease::Step) {
        return 0;
    }
    if (ease == Ease::Unset || ease == Ease::Linear) {
        return t;
    }
    // OutQuad has index 4: 4 / 3 = 1 picks Quad and 4 % 3 = 1 the out form. At 0.5 it gives 1 -
    // 0.25 = 0.75.
    const int index = static_cast<int>(ease) - kFirstFamilyEase;
    const auto in = kEaseFamilies[index / kFormCount].in;
    if (index % kFormCount == kInForm) {
        return in(t, overshoot);
    }
    if (index % kFormCount == kOutForm) {
        return 1 - in(1 - t, overshoot);
    }
    // Each half covers half the way, so it needs a stronger pull to overshoot as far.
    const float pull = overshoot * 1.525f;
    // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t, pull) / 2 : 1 - in(2 - 2 * t, pull) / 2;
}

std::optional<Ease> FindEase(std::string_view name) {
    if (name == "Linear") {
        return Ease::Linear;
    }
    if (name == "Step") {
        return Ease::Step;
    }
    for (int index = 0; index < kFamilyEaseCount; ++index) {
        const std::string_view form = kEaseFormNames[index % kFormCount];
        // "InOutSine" also starts with "In", but the remaining "OutSine" is no family, so the
        // search goes on to the right form.
        if (name.starts_with(form) && name.substr(form.size()) == kEaseFamilies[index / kFormCount].name) {
            return static_cast<Ease>(kFirstFamilyEase + index);
        }
    }
    return std::nullopt;
}

}  // namespace platform
