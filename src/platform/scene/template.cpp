/*
 * Makes templates from parsed JSON or an asset file by way of a SubtreeBuilder, and dismantles
 * their objects at the end.
 */
#include "platform/scene/template.h"

#include "platform/scene/subtree_builder.h"
#include "platform/scene/template_reader.h"

namespace platform {

Ref<Template> Template::FromJson(const Json& json, std::string_view source) {
    return FromJson(json, LogProblemsOf(source));
}

Ref<Template> Template::FromJson(const Json& json, const TemplateInspector& inspector) {
    // Owns the objects while they are read, and discards them if reading throws.
    SubtreeBuilder builder;
    ReadObjects(json, inspector, builder);
    return Make<Template>(builder.FinishAsTemplate());
}

Ref<Template> Template::Decode(const AssetFile& file) {
    return FromJson(Json::Parse(file.Read()), file.path());
}

Template::~Template() {
    SubtreeBuilder::Discard(*_root);
}

}  // namespace platform
