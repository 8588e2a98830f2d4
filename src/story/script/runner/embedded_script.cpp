/*
 * Keeps a script's text from its check for emptiness until the model is released, so an empty text
 * marks a released model.
 */
#include "story/script/runner/embedded_script.h"

#include "base/format.h"

namespace calverin {

EmbeddedScript::EmbeddedScript(std::string code) : _code(RequireNotEmpty(std::move(code), "code")) {}

std::string EmbeddedScript::ToString() const {
    // Only a released model has no text.
    return Concat("EmbeddedScript{code=", _code.empty() ? std::string("null") : _code, "}");
}

void EmbeddedScript::DoManagedDispose() {
    _code.clear();
    // Clearing alone keeps the buffer; this asks for its memory back.
    _code.shrink_to_fit();
}

Ref<IEmbeddedScript> EmbeddedScriptFactory::CreateEmbeddedScript(std::string code) {
    return Make<EmbeddedScript>(RequireNotEmpty(std::move(code), "code"));
}

}  // namespace calverin
