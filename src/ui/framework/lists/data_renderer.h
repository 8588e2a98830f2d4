// A component that shows one model, and draws itself again whenever the model changes.
//
//   class PrizeRenderer final : public DataRenderer<IPrize> {
//       void OnDataChanged(const PropertyChangedEventArgs& change) override { if (data() && change.Has("count")) ... }
//   };
#pragma once

#include "core/models/model.h"
#include "ui/framework/components/ui_component.h"

namespace calverin {

class DataRendererBase : public UIComponent {
public:
    /// A model of another kind than the renderer's counts as none.
    void SetData(const Ref<Object>& model);
    /// What all renderers of a list share, held weakly since it lives above the list. Nothing is redrawn.
    void SetContext(const Ref<Object>& context) { _context = context; }

protected:
    /// A change without a name stands for a new model, which may be none.
    virtual void OnDataChanged(const PropertyChangedEventArgs& change) = 0;
    virtual bool Accepts(const Ref<Object>& model) const = 0;

    const Ref<Object>& untypedData() const { return _data; }
    Ref<Object> untypedContext() const { return _context.Lock(); }

    void DoDispose() override;

private:
    void OnModelChanged(IBindableModel&, const PropertyChangedEventArgs& change) { OnDataChanged(change); }
    void StopObserving();

    Ref<Object> _data;
    Weak<Object> _context;
};

template <class TModel, class TContext = Object>
class DataRenderer : public DataRendererBase {
public:
    Ref<TModel> data() const { return TryAs<TModel>(untypedData()); }
    Ref<TContext> context() const { return TryAs<TContext>(untypedContext()); }

private:
    bool Accepts(const Ref<Object>& model) const final { return IsA<TModel>(model); }
};

}  // namespace calverin
