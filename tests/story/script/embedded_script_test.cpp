/*
 * Checks that an embedded script keeps its text until disposal and that an empty text is refused.
 */
#include <gtest/gtest.h>

#include "story/script/runner/embedded_script.h"

namespace calverin {
namespace {

TEST(EmbeddedScriptModel, HoldsItsTextUntilReleased) {
    const Ref<IEmbeddedScript> script = Make<EmbeddedScriptFactory>()->CreateEmbeddedScript("Delay(1)");
    EXPECT_EQ(script->code(), "Delay(1)");
    EXPECT_EQ(script->ToString(), "EmbeddedScript{code=Delay(1)}");

    script->Dispose();
    EXPECT_EQ(script->code(), "");
    // After disposal the text is absent, not empty: it prints as null although code() gives an
    // empty string.
    EXPECT_EQ(script->ToString(), "EmbeddedScript{code=null}");
}

TEST(EmbeddedScriptModel, AnEmptyTextIsRefusedByTheModelAndTheFactory) {
    // Returns the refused parameter's name; an exception of another type escapes and fails the
    // test.
    const auto refusalOf = [](const Action& make) -> std::string {
        try {
            make();
        } catch (const ArgumentNullOrEmptyException& error) {
            return error.paramName();
        }
        return "nothing refused";
    };
    EXPECT_EQ(refusalOf([] { Make<EmbeddedScript>(""); }), "code");
    EXPECT_EQ(refusalOf([] { Make<EmbeddedScriptFactory>()->CreateEmbeddedScript(""); }), "code");
}

}  // namespace
}  // namespace calverin
