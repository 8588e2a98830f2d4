// Shows a list of models as its children, one renderer for each, all copied from one template. A model that stays in
// the list keeps its renderer; the others are hidden and used again.
//
// One behaviour serves every kind of model: a view holds a `Ref<DataGroup>` and gives it a list of its own kind.
#pragma once

#include <optional>
#include <vector>

#include "core/models/model_list.h"
#include "ui/framework/lists/data_renderer.h"

namespace platform {
class Template;
}

namespace calverin {

class IDataRendererFactory;

/// Fields: dataRenderer (the template), countPreRenderers (how many to have ready from the start).
class DataGroup : public UIComponent {
public:
    static void DescribeFields(FieldList& fields);

    /// When a renderer begins and ceases to be shown.
    Event<DataGroup&, DataRendererBase&> rendererAdded;
    Event<DataGroup&, DataRendererBase&> rendererRemoved;

    /// Optional. Refuses to replace one factory by another.
    void SetDataRendererFactory(Ref<IDataRendererFactory> factory);
    void setDataRenderer(Ref<Template> dataRenderer) { _dataRenderer = std::move(dataRenderer); }
    /// Reaches every renderer, spare and future ones too.
    void SetContext(Ref<Object> context);

    /// Empty entries are skipped.
    template <class TModel>
    void SetDataProvider(const std::vector<Ref<TModel>>& models) {
        SetSource(nullptr, [untyped = Untyped(models)] { return untyped; });
    }
    /// An `IModelList`, whose changes the group follows.
    template <class List>
    void SetDataProvider(const Ref<List>& list) {
        list ? SetSource(list, [list] { return Untyped(list->items()); }) : SetDataProvider(nullptr);
    }
    void SetDataProvider(std::nullptr_t) { SetSource(nullptr, nullptr); }

    /// Of the renderers that show a model.
    int count() const { return static_cast<int>(_shown.size()); }

    /// Empty when none shows the model.
    template <class Renderer = DataRendererBase>
    Ref<Renderer> GetRenderer(const Ref<Object>& model) const {
        return As<Renderer>(RendererOf(Require(model, "model")));
    }
    template <class Renderer = DataRendererBase>
    Ref<Renderer> GetRenderer(int modelIndex) const {
        return As<Renderer>(RendererOf(ModelAt(modelIndex)));
    }
    /// Those that show a model, in the list's order, and then the spare ones.
    std::vector<Ref<DataRendererBase>> GetRenderers() const;

protected:
    /// Once for each renderer, when it has been made.
    virtual void SetupRenderer(DataRendererBase& /*renderer*/) {}

    void OnStart() override;
    void DoDispose() override;

private:
    using Models = std::vector<Ref<Object>>;

    struct Row {
        Ref<Object> model;
        Ref<DataRendererBase> renderer;
        /// The model's position in the list, gaps included.
        int index = 0;
    };

    template <class TModel>
    static Models Untyped(const std::vector<Ref<TModel>>& models) {
        Models untyped;
        for (const Ref<TModel>& model : models) {
            untyped.emplace_back(model.owner().get(), model.owner());
        }
        return untyped;
    }

    void SetSource(Ref<IBindableModel> list, Delegate<Models()> readModels);
    void Observe(Ref<IBindableModel> list);
    void OnListChanged(IBindableModel& list, const PropertyChangedEventArgs& change);
    Ref<Object> ModelAt(int modelIndex) const;
    Ref<DataRendererBase> RendererOf(const Ref<Object>& model) const;

    bool hasRendererTemplate() const;
    void UpdateView();
    Ref<DataRendererBase> MakeRenderer();
    Ref<DataRendererBase> TakeUnusedRenderer();
    void Retire(const Ref<DataRendererBase>& renderer);

    Ref<IDataRendererFactory> _dataRendererFactory;
    Ref<Template> _dataRenderer;
    int _countPreRenderers = 0;
    // What the renderers call back to lives above the list: a window, its task or a controller.
    Weak<Object> _context;
    Ref<IBindableModel> _observedList;
    Delegate<Models()> _readModels;
    std::vector<Row> _shown;
    std::vector<Ref<DataRendererBase>> _spare;
};

}  // namespace calverin
