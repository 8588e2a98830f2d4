// The order in which things are drawn, and therefore hit: by sorting layer, then by order in the layer, then from far
// (greater z) to near, then in hierarchy order. A sorting group takes one place for everything below it.
#pragma once

#include <compare>
#include <string_view>

#include "platform/scene/behaviour.h"

namespace platform {

class Camera;
class DrawList;

/// One of those layers; "Default" unless chosen.
class SortingLayerId {
public:
    /// Throws ArgumentException for an unknown name.
    static SortingLayerId Named(std::string_view name);

    std::string_view name() const;
    auto operator<=>(const SortingLayerId&) const = default;

private:
    int _stepsAboveDefault = 0;
};

/// A place in the drawing order; the greater one is drawn on top.
struct SortingKey {
    SortingLayerId layer{};
    int order = 0;

    auto operator<=>(const SortingKey&) const = default;
};

/// A behaviour with a place in the drawing order: a renderer or a sorting group.
class Sortable : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    std::string_view sortingLayerName() const { return _sortingLayer.name(); }
    void setSortingLayerName(std::string_view name) { _sortingLayer = SortingLayerId::Named(name); }
    int sortingOrder() const { return _sortingOrder; }
    void setSortingOrder(int order) { _sortingOrder = order; }

    /// Its own layer and order, unless a subclass takes them from elsewhere.
    virtual SortingKey sortingKey() const { return {_sortingLayer, _sortingOrder}; }
    /// The world z that breaks ties.
    float sortingDepth() const;

private:
    SortingLayerId _sortingLayer;
    int _sortingOrder = 0;
};

/// Sorts the renderers and groups on and below its object among themselves, and draws them together at its own place.
class SortingGroup : public Sortable {
public:
    /// Called before the members are drawn. The clips and masks that it leaves open last until they all have been.
    virtual void Confine(DrawList&, const Camera&) {}
};

/// Whether `first` is drawn before, and so beneath, `second` when one camera draws both.
bool IsDrawnBefore(const Sortable& first, const Sortable& second);

}  // namespace platform
