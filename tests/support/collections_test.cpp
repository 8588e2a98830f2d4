#include <gmock/gmock.h>

#include "game_harness/log_capture.h"
#include "support/collections/buffer.h"
#include "support/collections/lists.h"
#include "support/collections/safe_storage.h"

namespace calverin {
namespace {

TEST(SafeStorage, AWalkSurvivesWhatItsActionDoes) {
    using Storage = SafeStorage<char>;
    const struct {
        char at;
        void (*change)(Storage&);
        const char* visited;
        const char* left;
        std::size_t errors = 0;
    } cases[] = {
        {'a', [](Storage& s) { s.Add('d'); }, "abc", "abcd"},
        {'a', [](Storage& s) { s.Remove('a'); }, "abc", "bc"},
        {'a', [](Storage& s) { s.Remove('b'); }, "ac", "ac"},
        {'b', [](Storage& s) { s.Remove('a'), s.Remove('b'); }, "abc", "c"},
        {'a', [](Storage& s) { s.Clear(); }, "a", ""},
        {'a', [](Storage& s) { s.Clear(), s.Add('b'), s.Remove('b'); }, "a", ""},
        {'b', [](Storage& s) { s.RemoveAt(3); }, "abc", "abc", 1},
        {'b', [](Storage& s) { s.ForEach([](char) {}); }, "abc", "abc", 1},
    };
    for (const auto& test : cases) {
        LogCapture log;
        Storage storage;
        for (const char item : {'a', 'b', 'c'}) {
            storage.Add(item);
        }
        std::string visited;
        storage.ForEach([&](char item) {
            visited += item;
            if (item == test.at) {
                test.change(storage);
            }
        });
        std::string left;
        storage.ForEach([&](char item) { left += item; });

        EXPECT_EQ(visited, test.visited);
        EXPECT_EQ(left, test.left);
        EXPECT_EQ(log.errors.size(), test.errors);
    }
}

TEST(Buffer, StartsEmptyOnTheMemoryOfTheLastOneReturned) {
    const int* memory = nullptr;
    {
        Buffer<int> first;
        first.assign(100, 7);
        memory = first.data();
    }
    const Buffer<int> second;
    const Buffer<int> third;
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(second.data(), memory);
    EXPECT_NE(third.data(), memory);
}

TEST(Lists, WhatIsNotThereReadsAsEmpty) {
    std::vector<std::string> list = {"a", "b", "c"};
    EXPECT_EQ(GetStringRepresentation(list), "[a, b, c]");
    EXPECT_EQ(ElementAt(list, -1) + ElementAt(list, 1) + ElementAt(list, 3), "b");
    EXPECT_EQ(Pop(list), "c");
    EXPECT_EQ(Shift(list), "a");
    list.clear();
    EXPECT_EQ(Pop(list) + Shift(list), "");
}

}  // namespace
}  // namespace calverin
