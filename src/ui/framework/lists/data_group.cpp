/*
 * Keeps a row of renderers in step with a list of models. Setting a source or an unnamed change of
 * the observed list leads to UpdateView, which reads the models afresh and matches them against
 * the rows shown before. A renderer is either in _shown, with its model, or in _spare, inactive
 * and without one. Renderers are made when the spares run out, or ahead of time in OnStart.
 */
#include "ui/framework/lists/data_group.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "ui/framework/lists/data_renderer_factory.h"

namespace calverin {

void DataGroup::DescribeFields(FieldList& fields) {
    fields.Add("dataRenderer", &DataGroup::_dataRenderer);
    fields.Add("countPreRenderers", &DataGroup::_countPreRenderers);
}

// Null is accepted and clears the factory, after which MakeRenderer falls back on the default one.
void DataGroup::SetDataRendererFactory(Ref<IDataRendererFactory> factory) {
    if (_dataRendererFactory && factory && factory != _dataRendererFactory) {
        throw InvalidOperationException("Attempt to replace data renderer factory");
    }
    _dataRendererFactory = std::move(factory);
}

void DataGroup::SetContext(Ref<Object> context) {
    _context = context;
    for (const Ref<DataRendererBase>& renderer : GetRenderers()) {
        renderer->SetContext(context);
    }
}

std::vector<Ref<DataRendererBase>> DataGroup::GetRenderers() const {
    std::vector<Ref<DataRendererBase>> renderers;
    for (const Row& row : _shown) {
        renderers.push_back(row.renderer);
    }
    renderers.insert(renderers.end(), _spare.begin(), _spare.end());
    return renderers;
}

void DataGroup::OnStart() {
    // Renderers made by an earlier update count too: with 3 present and _countPreRenderers at 5,
    // two more are made.
    while (hasRendererTemplate() && static_cast<int>(_shown.size() + _spare.size()) < _countPreRenderers) {
        _spare.push_back(MakeRenderer());
        _spare.back()->SetActive(false);
    }
    UpdateView();
}

void DataGroup::DoDispose() {
    // Comes first, so that a change of the list cannot start an update while the renderers are
    // being disposed of.
    Observe(nullptr);
    std::vector<Ref<DataRendererBase>> renderers = GetRenderers();
    DisposeField(renderers);
    _shown.clear();
    _spare.clear();
    _readModels = nullptr;
    _context = nullptr;
    _dataRendererFactory = nullptr;
    _dataRenderer = nullptr;
}

void DataGroup::SetSource(Ref<IBindableModel> list, Delegate<Models()> readModels) {
    Observe(std::move(list));
    _readModels = std::move(readModels);
    UpdateView();
}

void DataGroup::Observe(Ref<IBindableModel> list) {
    if (_observedList) {
        _observedList->propertyChanged().Remove(Bind<&DataGroup::OnListChanged>(this));
    }
    _observedList = std::move(list);
    if (_observedList) {
        _observedList->propertyChanged().Add(Bind<&DataGroup::OnListChanged>(this));
    }
}

void DataGroup::OnListChanged(IBindableModel&, const PropertyChangedEventArgs& change) {
    // Changes that name a property do not alter which models are shown, so they are ignored here.
    if (change.propertyName.empty()) {
        UpdateView();
    }
}

// The index counts empty entries. Such an entry passes the range check, but RendererOf then finds
// nothing, as no row holds a null model.
Ref<Object> DataGroup::ModelAt(int modelIndex) const {
    if (!_readModels) {
        throw InvalidOperationException("Data provider is not set (or was reset)");
    }
    const Models models = _readModels();
    if (modelIndex < 0 || modelIndex >= static_cast<int>(models.size())) {
        throw ArgumentOutOfRangeException("modelIndex", "modelIndex is out of range of provided model list");
    }
    return models[modelIndex];
}

Ref<DataRendererBase> DataGroup::RendererOf(const Ref<Object>& model) const {
    const auto row = std::find_if(_shown.begin(), _shown.end(), [&](const Row& each) { return each.model == model; });
    return row == _shown.end() ? nullptr : row->renderer;
}

bool DataGroup::hasRendererTemplate() const {
    return _dataRenderer && _dataRenderer->root().GetComponent<DataRendererBase>();
}

// Does nothing until the template has a DataRendererBase on its root. Setting a template does not
// call this, so one given late takes effect at the next update.
void DataGroup::UpdateView() {
    if (isDestroyed() || !hasRendererTemplate()) {
        return;
    }
    std::vector<Row> released = std::exchange(_shown, {});
    std::vector<Row> rows;
    const Models models = _readModels();
    for (int index = 0; index < static_cast<int>(models.size()); ++index) {
        const Ref<Object>& model = models[index];
        if (!model) {
            continue;
        }
        // The index keeps the gaps: A, null, B gives two rows with indices 0 and 2.
        rows.push_back({model, nullptr, index});
        const auto kept =
            std::find_if(released.begin(), released.end(), [&](const Row& row) { return row.model == model; });
        // Erasing the claimed row keeps a model that is listed twice from getting the same
        // renderer twice.
        if (kept != released.end()) {
            rows.back().renderer = kept->renderer;
            released.erase(kept);
        }
    }
    // A second pass, so that models that stay claim their renderers first. Going from A, B to C,
    // B, a single pass would give C the renderer of B; here B keeps its own and C takes that of A.
    for (Row& row : rows) {
        if (!row.renderer && !released.empty()) {
            row.renderer = released.back().renderer;
            released.pop_back();
        } else if (!row.renderer) {
            row.renderer = TakeUnusedRenderer();
        }
    }
    _shown = rows;
    // Walks the local copy, because SetData runs renderer code that may cause another update and
    // replace _shown.
    for (const Row& row : rows) {
        row.renderer->setOrderIndex(row.index);
        row.renderer->SetData(row.model);
    }
    for (const Row& row : released) {
        Retire(row.renderer);
    }
}

Ref<DataRendererBase> DataGroup::MakeRenderer() {
    if (!_dataRendererFactory) {
        // From here on SetDataRendererFactory throws for a different factory, so a custom one has
        // to be set before the first renderer is made.
        _dataRendererFactory = Make<DefaultDataRendererFactory>(Make<EngineObjectManager>());
    }
    const Ref<DataRendererBase> renderer = _dataRendererFactory->CreateRenderer(_dataRenderer, object());
    SetupRenderer(*renderer);
    renderer->SetContext(_context.Lock());
    return renderer;
}

Ref<DataRendererBase> DataGroup::TakeUnusedRenderer() {
    if (_spare.empty()) {
        _spare.push_back(MakeRenderer());
    }
    const Ref<DataRendererBase> renderer = _spare.back();
    _spare.pop_back();
    renderer->SetActive(true);
    // Listeners get the renderer active, but before UpdateView has given it an index and a model.
    rendererAdded.Raise(*this, *renderer);
    return renderer;
}

void DataGroup::Retire(const Ref<DataRendererBase>& renderer) {
    // Dropping the model also ends the observing of it, so a hidden renderer is not redrawn by its
    // changes.
    renderer->SetData(nullptr);
    renderer->SetActive(false);
    _spare.push_back(renderer);
    rendererRemoved.Raise(*this, *renderer);
}

}  // namespace calverin
