#include "platform/nrbf/graph.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "base/text.h"

namespace platform::nrbf {
namespace {

std::string EveryName(std::string_view, std::string_view className) {
    return std::string(className);
}

/// Records of one class, each holding the next in its one member: nested in place when `isValueType`, and otherwise
/// referred to.
Graph Chain(int length, bool isValueType) {
    Graph graph;
    graph.classes.push_back(
        {.name = "Link",
         .library = "Links",
         .members = {{"next", {.kind = Type::Kind::Class, .className = "Link", .library = "Links"}}},
         .isValueType = isValueType});
    Value next;
    for (int i = 0; i < length; ++i) {
        next = graph.Add({.kind = Node::Kind::Record, .values = {next}});
    }
    graph.root = std::get<NodeId>(next);
    return graph;
}

int LengthOf(const Graph& graph) {
    int length = 0;
    for (Value link = graph.root; std::holds_alternative<NodeId>(link);
         link = graph[std::get<NodeId>(link)].values[0]) {
        ++length;
    }
    return length;
}

TEST(ObjectGraph, BoundsTheNestingButNotTheLengthOfAChain) {
    EXPECT_EQ(LengthOf(Read(Write(Chain(30, true)), &EveryName)), 30);
    EXPECT_THROW(Read(Write(Chain(40, true)), &EveryName), FormatException);
    // Each record refers forward to the next, which follows it at the top level.
    EXPECT_EQ(LengthOf(Read(Write(Chain(5000, false)), &EveryName)), 5000);
}

TEST(ObjectGraph, RefusesCountsThatTheDataCannotHold) {
    Graph graph;
    graph.classes.push_back({.name = "Holder",
                             .library = "Holders",
                             .members = {{"items", {.kind = Type::Kind::PrimitiveArray}},
                                         {"first", {.kind = Type::Kind::Object}},
                                         {"second", {.kind = Type::Kind::Object}}}});
    const NodeId items = graph.Add({.kind = Node::Kind::Array,
                                    .itemType = {.kind = Type::Kind::Primitive},
                                    .values = {Scalar{Primitive::Int32, 3}, Scalar{Primitive::Int32, 4}}});
    graph.root = graph.Add({.kind = Node::Kind::Record, .values = {items, Value(), Value()}});
    const std::string bytes = Write(graph);
    ASSERT_EQ(Read(bytes + std::string(8, '\0'), &EveryName).nodes.size(), 2u);

    // The array's length is followed by the type of its items; the two nulls are written one by one.
    const std::string twoItems("\x02\x00\x00\x00\x08", 5);
    const std::string twoNulls("\x0a\x0a", 2);
    ASSERT_NE(bytes.find(twoItems), std::string::npos);
    ASSERT_NE(bytes.find(twoNulls), std::string::npos);
    for (const std::string& bad : {
             ReplaceAll(bytes, twoItems, std::string("\xff\xff\xff\x7f\x08", 5)),
             ReplaceAll(bytes, twoItems, std::string("\xff\xff\xff\xff\x08", 5)),
             ReplaceAll(bytes, twoNulls, std::string("\x0d\x03", 2)),
             ReplaceAll(bytes, twoNulls, std::string("\x0e\x00\x00\x00\x80", 5)),
             bytes + '\x01',
         }) {
        EXPECT_THROW(Read(bad, &EveryName), FormatException);
    }
}

}  // namespace
}  // namespace platform::nrbf
