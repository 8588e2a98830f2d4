/*
 * Pins down how InvokeAndClear answers a stored callback or a list of them: each hears one answer,
 * and the place is empty again afterwards unless the callback has filled it itself.
 */
#include "core/callback_util.h"

#include <gmock/gmock.h>

namespace calverin {
namespace {

TEST(CallbackUtil, ACallbackIsAnsweredOnceAndMayStoreItsSuccessor) {
    std::vector<Ref<Error>> answers;
    DidComplete place;
    place = [&](const Result& first) {
        answers.push_back(first.error());
        // Stored while the first answer is still running, so the successor would be lost if the
        // place were emptied after the call instead of before it.
        place = [&](const Result& second) { answers.push_back(second.error()); };
    };
    const auto error = Make<Error>("Test", 3);

    InvokeAndClear(place, error);
    EXPECT_EQ(answers.size(), 1u);
    InvokeAndClear(place);
    // Finds the place empty and adds no answer, hence two entries.
    InvokeAndClear(place);
    EXPECT_EQ(answers, (std::vector<Ref<Error>>{error, nullptr}));
}

TEST(CallbackUtil, ADataCallbackGetsDataOrAnError) {
    std::vector<std::pair<int, bool>> answers;
    const DidCompleteWith<int> record = [&](const ResultOf<int>& r) { answers.emplace_back(r.value(), !r.error()); };

    auto place = record;
    InvokeAndClear(place, 7);
    place = record;
    InvokeAndClear(place, Make<Error>("Test", 1));
    EXPECT_EQ(answers, (decltype(answers){{7, true}, {0, false}}));
}

TEST(CallbackUtil, AListIsAnsweredAndEmptied) {
    int calls = 0;
    InvocationList<const Result&> list;
    list.Add([&] { calls += 1; });
    list.Add([&] { calls += 10; });

    InvokeAndClear(list);
    InvokeAndClear(list);
    EXPECT_EQ(calls, 11);
}

}  // namespace
}  // namespace calverin
